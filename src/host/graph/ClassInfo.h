#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace host {

namespace script {
template <typename T>
class Class;
}

class Object;
class Component;
class GameObject;
class LoadContext;
class RemapContext;

// A C function as the script engine calls it. The state stays opaque outside host/script.
using ScriptThunk = int (*)(lua_State*);

// One overload of a bound method, constructor or static function.
struct Overload {
    int minArgs = 0;  // arguments the script must give (after self)
    int maxArgs = 0;  // with trailing defaults
    bool (*matches)(lua_State*, int firstArg, int count) = nullptr;
    ScriptThunk call = nullptr;         // reads `data` from its first upvalue
    ScriptThunk callCounted = nullptr;  // the same, refusing more arguments than it takes; the owning class second
    // The same call with `data` and the index of the last argument passed in, for overload dispatch; the matched
    // form follows a `matches` that accepted the arguments, and does not test numbers again.
    int (*invoke)(lua_State*, const void* data, int top) = nullptr;
    int (*invokeMatched)(lua_State*, const void* data, int top) = nullptr;
    const void* data = nullptr;  // the member pointer or callable the thunk reaches
};

struct MethodInfo {
    std::string name;
    bool isStatic = false;
    std::vector<Overload> overloads;
};

struct PropertyInfo {
    std::string name;
    bool isStatic = false;
    ScriptThunk get = nullptr;  // pushes the value; argument 1 is self unless static
    ScriptThunk set = nullptr;  // argument 1 is self (unless static), the value is the last argument
    const void* getData = nullptr;
    const void* setData = nullptr;
};

// A field that templates set and clones copy. Scripts do not see it unless it is also a property.
struct SavedField {
    std::string name;
    void (*load)(Object& target, const nlohmann::json& value, LoadContext& context, const void* data) = nullptr;
    void (*copy)(Object& target, const Object& source, const void* data) = nullptr;
    void (*remap)(Object& target, RemapContext& context, const void* data) = nullptr;
    const void* data = nullptr;
};

// The description of one class: what scripts, templates, cloning and native messages know of it. Built once at
// start-up from the class's Describe function and never changed after the registry is sealed.
class ClassInfo {
public:
    ClassInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

    // Lua path: "Vossel.Util" for Vossel::Util, "Transform" for a class of the global namespace.
    const std::string& name() const { return name_; }
    const std::string& shortName() const { return shortName_; }
    std::type_index type() const { return type_; }
    const ClassInfo* base() const { return base_; }
    bool IsA(const ClassInfo& other) const;

    // False for a class that templates and cloning know but scripts do not see (a marker component).
    bool scriptVisible() const { return scriptVisible_; }
    bool isObject() const { return isObject_; }
    bool isComponent() const { return isComponent_; }
    bool isValue() const { return valueSize_ != 0; }

    const std::vector<MethodInfo>& methods() const { return methods_; }
    const std::vector<PropertyInfo>& properties() const { return properties_; }
    const std::vector<SavedField>& savedFields() const { return saved_; }
    const std::vector<std::pair<std::string, int64_t>>& enumValues() const { return enumValues_; }
    const MethodInfo* constructor() const { return constructor_.overloads.empty() ? nullptr : &constructor_; }

    // Finds a member here or in a base class.
    const SavedField* FindSaved(std::string_view name) const;

    // Makes a detached instance of a component class (nothing for abstract classes and non-components).
    std::unique_ptr<Component> Create() const;
    bool canCreate() const { return static_cast<bool>(create_); }

    // Native messages: a method of one text argument (or none) called by name.
    using MessageHandler = std::function<void(Object&, const std::string&)>;
    const MessageHandler* FindMessage(std::string_view name) const;

    // Value classes live inside script userdata.
    size_t valueSize() const { return valueSize_; }
    void (*valueCopy)(void* dst, const void* src) = nullptr;
    void (*valueDestroy)(void* value) = nullptr;

    // Keeps member data that thunks reach for as long as the description lives.
    template <typename T>
    const T* Own(T value) {
        auto held = std::make_shared<T>(std::move(value));
        owned_.push_back(held);
        return held.get();
    }

private:
    template <typename T>
    friend class script::Class;
    friend class ClassRegistry;

    MethodInfo& MethodSlot(std::string_view name, bool isStatic);

    std::string name_;
    std::string shortName_;
    std::type_index type_;
    const ClassInfo* base_ = nullptr;
    bool scriptVisible_ = true;
    bool isObject_ = false;
    bool isComponent_ = false;
    size_t valueSize_ = 0;
    std::vector<MethodInfo> methods_;
    std::vector<PropertyInfo> properties_;
    std::vector<SavedField> saved_;
    std::vector<std::pair<std::string, int64_t>> enumValues_;
    std::unordered_map<std::string, MessageHandler> messages_;
    MethodInfo constructor_;
    std::vector<std::shared_ptr<const void>> owned_;
    std::function<std::unique_ptr<Component>()> create_;
};

// Every described class, by Lua name and by C++ type.
class ClassRegistry {
public:
    static ClassRegistry& Instance();

    ClassInfo& Add(std::string name, std::type_index type);
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <typename T>
    const ClassInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The class or its name without namespace ("Image" for "UI.Image"), for templates and AddComponent by name.
    const ClassInfo* FindLoose(std::string_view name) const;
    const std::vector<ClassInfo*>& all() const { return order_; }

private:
    std::vector<ClassInfo*> order_;
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

// Thrown type name for errors: the Lua name when the type is described, the C++ name otherwise.
std::string TypeName(std::type_index type);

}  // namespace host
