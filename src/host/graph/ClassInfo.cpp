/*
 * Keeps one table of described classes and answers lookups by name, by C++ type and along the
 * chain of bases. The registry owns what Add creates through byName_, while byType_ and order_
 * hold plain pointers to the same objects, so an entry must not leave byName_ while the others
 * refer to it. Searches that begin at a class walk up base_, so the description nearest to that
 * class wins.
 */
#include "host/graph/ClassInfo.h"

#include "host/core/Error.h"
#include "host/graph/Component.h"

#include <cxxabi.h>

#include <cstdlib>

namespace host {

bool ClassInfo::IsA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        // Identity is the address of the description, and a class counts as being itself.
        if (c == &other) {
            return true;
        }
    }
    return false;
}

const SavedField* ClassInfo::FindSaved(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        for (const auto& f : c->saved_) {
            if (f.name == name) {
                return &f;
            }
        }
    }
    return nullptr;
}

const ClassInfo::MessageHandler* ClassInfo::FindMessage(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->messages_.find(std::string(name));
        if (it != c->messages_.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

std::unique_ptr<Component> ClassInfo::Create() const {
    // Null for a class described without a create function, so callers have to check the result.
    return create_ ? create_() : nullptr;
}

MethodInfo& ClassInfo::MethodSlot(std::string_view name, bool isStatic) {
    for (auto& m : methods_) {
        // A static and an instance method of one name get separate slots. Asking again for the
        // same pair returns the existing slot.
        if (m.name == name && m.isStatic == isStatic) {
            return m;
        }
    }
    methods_.push_back(MethodInfo{std::string(name), isStatic, {}});
    return methods_.back();
}

ClassRegistry& ClassRegistry::Instance() {
    static ClassRegistry registry;
    return registry;
}

ClassInfo& ClassRegistry::Add(std::string name, std::type_index type) {
    // Both keys are checked before anything is stored, so a refused class leaves the three
    // containers as they were.
    if (byName_.count(name) || byType_.count(type)) {
        Fail("class {} is described twice", name);
    }
    auto info = std::make_unique<ClassInfo>(name, type);
    const auto dot = name.rfind('.');
    // A name such as "a.b.C" gets the short name "C"; one without a dot is its own short name.
    info->shortName_ = dot == std::string::npos ? name : name.substr(dot + 1);
    ClassInfo* raw = info.get();
    byName_[name] = std::move(info);
    byType_[type] = raw;
    order_.push_back(raw);
    return *raw;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::FindLoose(std::string_view name) const {
    if (const ClassInfo* exact = Find(name)) {
        return exact;
    }
    // Several classes may share a short name; the one added first wins, which is why this goes
    // through order_.
    for (const ClassInfo* c : order_) {
        if (c->shortName() == name) {
            return c;
        }
    }
    return nullptr;
}

std::string TypeName(std::type_index type) {
    if (const ClassInfo* info = ClassRegistry::Instance().Find(type)) {
        return info->name();
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used instead.
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free, after name has
    // copied it. Freeing null does nothing.
    std::free(demangled);
    return name;
}

}  // namespace host
