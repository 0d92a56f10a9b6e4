/*
 * Forwards command calls to the shared controller and keeps a registry of managers by name. The
 * registry and the cached scene object are function-local statics shared by all facades, while the
 * controller pointer belongs to each facade. InitFramework has to run before the command calls,
 * which use that pointer without checking it. Entries hold host::Ref, so a manager that has gone
 * reads as null and its name can be filled again.
 */
#include "framework/Facade.h"

#include "host/graph/World.h"

namespace {
constexpr const char* kGameManagerObject = "GameManager";
host::Ref<host::GameObject>& CachedGameManager() {
    static host::Ref<host::GameObject> object;
    return object;
}
}  // namespace

std::map<std::string, host::Ref<host::Object>>& Facade::Managers() {
    static std::map<std::string, host::Ref<host::Object>> managers;
    return managers;
}

void Facade::ResetRegistry() {
    Managers().clear();
    CachedGameManager() = nullptr;
}

host::Object* Facade::Registered(const std::string& name) {
    auto& managers = Managers();
    auto it = managers.find(name);
    // Null means either an unknown name or a registered object that has gone.
    return it == managers.end() ? nullptr : it->second.get();
}

void Facade::InitFramework() {
    if (!m_controller) {
        m_controller = &Controller::Instance();
    }
}

void Facade::RegisterCommand(const std::string& name, CommandFactory command) {
    m_controller->RegisterCommand(name, std::move(command));
}

void Facade::RemoveCommand(const std::string& name) {
    m_controller->RemoveCommand(name);
}

bool Facade::HasCommand(const std::string& name) {
    return m_controller->HasCommand(name);
}

void Facade::RegisterMultiCommand(const CommandFactory& command, std::initializer_list<std::string> names) {
    for (const auto& name : names) {
        RegisterCommand(name, command);
    }
}

void Facade::RemoveMultiCommand(std::initializer_list<std::string> names) {
    for (const auto& name : names) {
        RemoveCommand(name);
    }
}

void Facade::SendMessageCommand(const std::string& name, std::any body) {
    m_controller->ExecuteCommand(Message(name, std::move(body)));
}

host::Component* Facade::AddManager(const std::string& name,
                                    const std::function<host::Component*(host::GameObject&)>& make) {
    if (host::Object* existing = Registered(name)) {
        // The name is taken: make is not called, and the result is null if the registered object
        // is not a component.
        return dynamic_cast<host::Component*>(existing);
    }
    host::GameObject* object = GameManagerObject();
    if (!object) {
        host::Fail("there is no scene object named '{}' for the manager '{}'", kGameManagerObject, name);
    }
    // The component is made before its name is registered, so a lookup of the name during make
    // does not find it yet.
    host::Component* component = make(*object);
    Managers()[name] = component;
    return component;
}

void Facade::AddManager(const std::string& name, host::Object* object) {
    auto& managers = Managers();
    // A live entry is kept and the new object ignored; only a missing or gone one is filled.
    if (auto it = managers.find(name); it == managers.end() || !it->second) {
        managers[name] = object;
    }
}

void Facade::RemoveManager(const std::string& name) {
    auto& managers = Managers();
    auto it = managers.find(name);
    if (it == managers.end()) {
        return;
    }
    // Only components are destroyed; another kind of object just loses its entry.
    if (auto* component = dynamic_cast<host::Component*>(it->second.get())) {
        host::World::Instance().Destroy(component);
    }
    managers.erase(it);
}

host::GameObject* Facade::GameManagerObject() {
    auto& cached = CachedGameManager();
    if (!cached) {
        cached = host::World::Instance().Find(kGameManagerObject);
    }
    return cached.get();
}
