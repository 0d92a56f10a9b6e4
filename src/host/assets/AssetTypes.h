#pragma once

#include "host/graph/Asset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace host {

// What a loader gets: the bytes of one file, and a reader for other files of the same place (a bundle or the
// content folder), for assets made of several files such as an atlas and its picture.
struct AssetData {
    std::string name;  // the name it was asked for, without extension
    std::string file;  // the file read, with its extension
    std::span<const uint8_t> bytes;
    std::function<std::optional<std::vector<uint8_t>>(std::string_view file)> readSibling;
};

// Turns bytes into an asset; throws (host::Error or any std::exception) on bytes it cannot read.
using AssetLoader = std::function<std::shared_ptr<Asset>(const AssetData& data)>;
// Picks a member of a loaded container asset: the sprite "btn" of an atlas.
using MemberFinder = std::function<std::shared_ptr<Asset>(Asset& container, std::string_view member)>;

struct AssetType {
    std::string name;  // "texture", "sprite atlas", ...
    std::type_index type;
    std::vector<std::string> extensions;  // with the point; tried in order
    AssetLoader load;
    // Set for assets that live inside another: "art/ui/btn" is the member "btn" of the container "art/ui".
    std::optional<std::type_index> container;
    MemberFinder member;
};

// Asset types by C++ type. Each host folder registers the types it can load; registering a type again replaces
// its entry. Registration happens at start-up, on the main thread.
class AssetTypes {
public:
    template <typename T>
    static void Register(std::string name, std::vector<std::string> extensions, AssetLoader load) {
        Add(AssetType{std::move(name), typeid(T), std::move(extensions), std::move(load), std::nullopt, {}});
    }
    template <typename T, typename Container>
    static void RegisterMember(std::string name, MemberFinder member) {
        Add(AssetType{std::move(name), typeid(T), {}, {}, std::type_index(typeid(Container)), std::move(member)});
    }

    static const AssetType* Find(std::type_index type);
    // The loadable type with the longest extension that ends `file` ("x.atlas.json" before "x.json").
    static const AssetType* ForFile(std::string_view file);
    // The extension of `file` that `type` claims, or nothing.
    static std::optional<std::string_view> ExtensionOf(const AssetType& type, std::string_view file);

private:
    static void Add(AssetType type);
};

}  // namespace host
