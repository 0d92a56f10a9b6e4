#pragma once

#include "framework/Controller.h"
#include "host/core/Error.h"
#include "host/graph/GameObject.h"

#include <any>
#include <initializer_list>
#include <map>
#include <string>

// The facade: the command controller and the registry of manager components by name. Main thread only.
class Facade {
public:
    virtual ~Facade() = default;

    virtual void InitFramework();
    virtual void RegisterCommand(const std::string& name, CommandFactory command);
    virtual void RemoveCommand(const std::string& name);
    virtual bool HasCommand(const std::string& name);

    void RegisterMultiCommand(const CommandFactory& command, std::initializer_list<std::string> names);
    void RemoveMultiCommand(std::initializer_list<std::string> names);
    void SendMessageCommand(const std::string& name, std::any body = {});

    // Adds a T to the scene object "GameManager" under the name, once; the T wakes before it is registered.
    template <typename T>
    T* AddManager(const std::string& name);
    // Adds what the factory makes, under the name, once.
    host::Component* AddManager(const std::string& name,
                                const std::function<host::Component*(host::GameObject&)>& make);
    // The registered manager as T, or null; a manager of another type is an error.
    template <typename T>
    T* GetManager(const std::string& name) const;
    void AddManager(const std::string& name, host::Object* object);
    void RemoveManager(const std::string& name);

    // The scene object named "GameManager", looked up again once the cached one has gone.
    static host::GameObject* GameManagerObject();
    // Forgets the registry (tests).
    static void ResetRegistry();

protected:
    IController* m_controller = nullptr;

private:
    static host::Object* Registered(const std::string& name);
    static std::map<std::string, host::Ref<host::Object>>& Managers();
};

template <typename T>
T* Facade::AddManager(const std::string& name) {
    if (host::Object* existing = Registered(name)) {
        T* typed = dynamic_cast<T*>(existing);
        if (!typed) {
            host::Fail("the manager '{}' is of another type", name);
        }
        return typed;
    }
    AddManager(name, [](host::GameObject& object) -> host::Component* { return object.AddComponent<T>(); });
    return nullptr;
}

template <typename T>
T* Facade::GetManager(const std::string& name) const {
    host::Object* existing = Registered(name);
    if (!existing) {
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(existing);
    if (!typed) {
        host::Fail("the manager '{}' is of another type", name);
    }
    return typed;
}
