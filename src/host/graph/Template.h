#pragma once

#include "host/graph/Asset.h"
#include "host/graph/Object.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class GameObject;
class Transform;
class Component;

// Reads saved fields from template data. References to objects and components inside the template are resolved
// once the whole tree exists; asset names through the installed asset lookup.
class LoadContext {
public:
    explicit LoadContext(std::string templateName) : templateName_(std::move(templateName)) {}

    // "Panel/btn_ok" relative to the template root ("" is the root itself).
    Object* FindObject(std::string_view path, std::string_view component) const;
    void Later(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups();
    void Error(std::string_view what) const;
    void SetField(std::string field) { field_ = std::move(field); }

    GameObject* root = nullptr;

private:
    std::string templateName_;
    std::string field_;
    std::vector<std::function<void()>> fixups_;
};

// Maps originals to copies while cloning, so references inside the copied tree point into the copy.
class RemapContext {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// An object tree (or a scene's root objects) as data. The content packer writes templates; a template is an
// asset, and instantiating it makes the objects, sets their saved fields, and then wakes them.
//
// Most templates are made once and their objects kept for reuse (screens, month maps), while the loader keeps the
// template: in the frame after its first instantiation a template packs its tree into a compact binary form, some
// ten times smaller. One instantiated again unpacks it and keeps the tree from then on, as it is made repeatedly.
class Template : public Asset {
public:
    Template(std::string name, nlohmann::json data);

    GameObject* Instantiate(Transform* parent = nullptr) const;
    // For a scene: each root object into the active scene.
    void InstantiateScene() const;
    const nlohmann::json& data() const { return Tree(); }
    // Whether the tree is packed now (it is unpacked when next read).
    bool packed() const { return !packed_.empty(); }

protected:
    void OnUnload() override;

private:
    const nlohmann::json& Tree() const;
    // Packs the tree of a template made once (packing a month map's takes milliseconds, so it waits for a
    // later frame rather than lengthen the one that made the objects).
    void Pack() const;

    mutable nlohmann::json data_;
    mutable std::vector<uint8_t> packed_;
    mutable int32_t instantiations_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the later packing's handle on this template
};

// Copies an object tree with saved fields, remapping references into the copy; the copy wakes under `parent`.
GameObject* CloneTree(const GameObject& original, Transform* parent, bool worldPositionStays);

}  // namespace host
