/*
 * Builds object trees from template data and copies existing trees. Loading and cloning both
 * create the whole detached tree before they touch a saved field, so that a reference can point to
 * any object in it, and place the root in the world afterwards. LoadContext carries the root, the
 * current field name and the postponed fixups of one load, while RemapContext pairs originals with
 * copies for one clone. A Template holds its tree either as JSON or as MessagePack bytes;
 * Instantiate and InstantiateScene read it through Tree, which unpacks it when needed.
 */
#include "host/graph/Template.h"

#include "host/assets/LoadQueue.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/graph/ClassInfo.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"

#include <memory>
#include <utility>
#include <vector>

namespace host {

namespace {

using json = nlohmann::json;

// Keeps trouble to the field it occurs in: an unknown name or a loader that throws a standard
// exception is logged, and the next field is still tried. Fields that are not a JSON object are
// passed over silently.
void LoadFields(Object& target, const ClassInfo& type, const json& fields, LoadContext& context) {
    if (!fields.is_object()) {
        return;
    }
    for (const auto& [name, value] : fields.items()) {
        const SavedField* field = type.FindSaved(name);
        if (!field) {
            context.Error(fmt::format("{} has no saved field '{}'", type.name(), name));
            continue;
        }
        context.SetField(type.name() + "." + name);
        try {
            field->load(target, value, context, field->data);
        } catch (const std::exception& e) {
            context.Error(e.what());
        }
    }
}

// Creates the objects and components of a node and its descendants without loading their fields.
// Those are queued in pending as pointers into the JSON, so the tree must stay unchanged until
// InstantiateNode has walked that list.
GameObject* Build(const json& node, LoadContext& context, std::vector<std::pair<Object*, const json*>>& pending) {
    const bool rect = node.value("rect", false);
    GameObject* object = World::Instance().CreateDetached(node.value("name", std::string("GameObject")), rect);
    // The outermost call gets here before it builds children, so root is the top object, and the
    // calls for children leave it alone.
    if (!context.root) {
        context.root = object;
    }
    object->SetActive(node.value("active", true));
    object->setTag(node.value("tag", std::string("Untagged")));
    object->setLayer(node.value("layer", 0));
    if (auto it = node.find("transform"); it != node.end()) {
        pending.emplace_back(&object->transform(), &*it);
    }
    if (auto it = node.find("components"); it != node.end()) {
        for (const auto& entry : *it) {
            const std::string typeName = entry.value("type", std::string());
            const ClassInfo* type = ClassRegistry::Instance().FindLoose(typeName);
            // An unknown component is left out together with its fields, and the rest of the
            // object is still built.
            if (!type || !type->canCreate()) {
                context.Error(fmt::format("unknown component '{}' on {}", typeName, object->name()));
                continue;
            }
            Component* c = object->Attach(type->Create());
            if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
                c->setEnabled(enabled->get<bool>());
            }
            if (auto fields = entry.find("fields"); fields != entry.end()) {
                pending.emplace_back(c, &*fields);
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        for (const auto& child : *it) {
            GameObject* built = Build(child, context, pending);
            World::Instance().Place(*built, &object->transform());
        }
    }
    return object;
}

GameObject* InstantiateNode(const std::string& name, const json& node, Transform* parent) {
    LoadContext context(name);
    std::vector<std::pair<Object*, const json*>> pending;
    GameObject* root = Build(node, context, pending);
    // Build queued each object's transform before its components, and those before its children,
    // so fields load from the top down.
    for (auto& [target, fields] : pending) {
        LoadFields(*target, target->GetClass(), *fields, context);
        if (auto* transform = dynamic_cast<Transform*>(target)) {
            transform->FieldsLoaded();
        }
    }
    // Fixups wait until the fields of the whole tree are loaded, and run before the root gets its
    // place under the parent.
    context.RunFixups();
    World::Instance().Place(*root, parent);
    return root;
}

// "Name/below": below the object of the world of that name.
Transform* FromWorld(std::string_view path) {
    // For "Panel/btn_ok" the slash is at 5: the world looks up "Panel", and its transform then
    // finds "btn_ok". Without a slash, substr takes the whole path as the name.
    const size_t slash = path.find('/');
    GameObject* start = World::Instance().Find(path.substr(0, slash));
    if (!start || slash == std::string_view::npos) {
        return start ? &start->transform() : nullptr;
    }
    return start->transform().Find(path.substr(slash + 1));
}

}  // namespace

Object* LoadContext::FindObject(std::string_view path, std::string_view component) const {
    if (!root) {
        return nullptr;
    }
    // A leading slash starts the search in the world, an empty path means the template root, and
    // other paths are relative to that root.
    Transform* t = path.starts_with('/') ? FromWorld(path.substr(1))
                   : path.empty()        ? &root->transform()
                                         : root->transform().Find(path);
    if (!t) {
        return nullptr;
    }
    if (component.empty()) {
        return &t->gameObject();
    }
    // Both names give the object's one transform, whichever of the two kinds it is.
    if (component == "Transform" || component == "RectTransform") {
        return &t->gameObject().transform();
    }
    const ClassInfo* type = ClassRegistry::Instance().FindLoose(component);
    return type ? t->gameObject().GetComponent(*type) : nullptr;
}

void LoadContext::RunFixups() {
    for (size_t i = 0; i < fixups_.size(); ++i) {
        // Each fixup has its own try, so one that throws a standard exception does not keep the
        // others from running.
        try {
            fixups_[i]();
        } catch (const std::exception& e) {
            Error(e.what());
        }
    }
    fixups_.clear();
}

void LoadContext::Error(std::string_view what) const {
    LogError("template {}: {}{}", templateName_, field_.empty() ? "" : field_ + ": ", what);
}

Template::Template(std::string name, nlohmann::json data) : data_(std::move(data)) {
    setName(std::move(name));
}

void Template::Pack() const {
    // A second instantiation before the queued call makes the count 2, and the tree then stays as
    // it is. As the count never goes down and only the first instantiation queues this, a template
    // is packed at most once.
    if (instantiations_ == 1 && !unloaded() && packed_.empty()) {
        packed_ = json::to_msgpack(data_);
        data_ = json();
    }
}

const json& Template::Tree() const {
    // Bytes in packed_ mean that data_ was emptied by Pack. Emptying packed_ again marks the tree
    // as unpacked.
    if (!packed_.empty()) {
        data_ = json::from_msgpack(packed_);
        packed_ = {};
    }
    // The reference is to data_ itself, so nodes reached through it last only until Pack or
    // OnUnload replaces the tree.
    return data_;
}

void Template::OnUnload() {
    data_ = json();
    packed_ = {};
}

GameObject* Template::Instantiate(Transform* parent) const {
    if (unloaded()) {
        Fail("template {} was unloaded with its bundle", name());
    }
    const json& tree = Tree();
    if (tree.contains("objects")) {
        Fail("template {} is a scene; it has no single root", name());
    }
    // Counted before the objects wake, as one may instantiate this template again.
    const bool first = instantiations_++ == 0;
    GameObject* made = InstantiateNode(name(), tree, parent);
    // The count is read again because the new objects may have instantiated this template
    // meanwhile; then no packing is queued.
    if (first && instantiations_ == 1) {
        // The call may run after the template is gone. alive_ is destroyed with the template, so
        // the expired weak pointer keeps the call from touching this.
        LoadQueue::Post([this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) {
                Pack();
            }
        });
    }
    return made;
}

void Template::InstantiateScene() const {
    if (unloaded()) {
        Fail("template {} was unloaded with its bundle", name());
    }
    const json& tree = Tree();
    if (auto it = tree.find("objects"); it != tree.end()) {
        for (const auto& node : *it) {
            InstantiateNode(name(), node, nullptr);
        }
    } else {
        // Data without an "objects" list is itself the single root. Neither branch counts as an
        // instantiation, so building a scene does not lead to packing.
        InstantiateNode(name(), tree, nullptr);
    }
}

GameObject* CloneTree(const GameObject& original, Transform* parent, bool worldPositionStays) {
    World& world = World::Instance();
    RemapContext remap;
    std::vector<std::pair<Component*, const Component*>> copies;
    std::function<GameObject*(const GameObject&)> copy = [&](const GameObject& source) {
        const bool rect = &source.transform().GetClass() != ClassRegistry::Instance().Find("Transform");
        GameObject* object = world.CreateDetached(source.name(), rect);
        object->SetActive(source.activeSelf());
        object->setTag(source.tag());
        object->setLayer(source.layer());
        remap.Add(&source, object);
        remap.Add(&source.transform(), &object->transform());
        copies.emplace_back(&object->transform(), &source.transform());
        for (const auto& c : source.components()) {
            // CreateDetached has already given the copy its transform, and components about to be
            // destroyed are not carried over.
            if (c.get() == &source.transform() || c->destroyPending()) {
                continue;
            }
            auto made = c->GetClass().Create();
            if (!made) {
                LogError("cannot clone a {} on {}", c->GetClass().name(), source.name());
                continue;
            }
            made->setEnabled(c->enabled());
            Component* added = object->Attach(std::move(made));
            remap.Add(c.get(), added);
            copies.emplace_back(added, c.get());
        }
        for (Transform* child : source.transform().children()) {
            if (!child->gameObject().destroyPending()) {
                world.Place(*copy(child->gameObject()), &object->transform());
            }
        }
        return object;
    };
    // The copy is complete before it is placed, so a parent inside the original does not make the
    // clone copy itself.
    GameObject* root = copy(original);
    for (auto& [target, source] : copies) {
        // Saved fields are listed per class, so the walk goes on through the bases to reach
        // inherited ones. The remap follows the copy because it works on the value just copied,
        // and by now every copied object is in the map.
        for (const ClassInfo* type = &source->GetClass(); type; type = type->base()) {
            for (const auto& field : type->savedFields()) {
                field.copy(*target, *source, field.data);
                if (field.remap) {
                    field.remap(*target, remap, field.data);
                }
            }
        }
    }
    // A separate loop, so that a component's OnCloned finds the fields of the whole tree already
    // copied, not just its own.
    for (const auto& [target, source] : copies) {
        Guarded(target->GetClass().name() + ".OnCloned",
                [target = target, source = source] { target->OnCloned(*source); });
    }
    if (worldPositionStays && parent) {
        // The root takes the original's world position while it has no parent; SetParent then
        // works out the local values that keep it there.
        world.Place(*root, nullptr);
        root->transform().setPosition(original.transform().position());
        root->transform().SetParent(parent, true);
    } else {
        world.Place(*root, parent);
    }
    return root;
}

}  // namespace host
