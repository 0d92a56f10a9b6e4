#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace host {

// Base of loaded resources (pictures, sprites, sounds, texts, templates, materials). Assets are shared by
// reference; a bundle or the built-in store owns the first reference.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Frees what the asset holds when the bundle that made it is unloaded together with its objects. Holders
    // keep a valid object that reads as unloaded and draws, plays or instantiates nothing.
    void Unload() {
        if (!unloaded_) {
            unloaded_ = true;
            OnUnload();
        }
    }
    bool unloaded() const { return unloaded_; }

    // The place the asset was read from closes: what the asset would read from it again later is kept in memory
    // from now on.
    virtual void KeepWithoutSource() {}

protected:
    virtual void OnUnload() {}

private:
    std::string name_;
    bool unloaded_ = false;
};

// How templates find the assets they name: by type and path. Installed by the asset layer.
class AssetLookup {
public:
    using Resolver = std::function<std::shared_ptr<Asset>(std::type_index type, std::string_view path)>;
    static void Install(Resolver resolver) { Current() = std::move(resolver); }
    static std::shared_ptr<Asset> Find(std::type_index type, std::string_view path) {
        return Current() ? Current()(type, path) : nullptr;
    }

private:
    static Resolver& Current() {
        static Resolver resolver;
        return resolver;
    }
};

}  // namespace host
