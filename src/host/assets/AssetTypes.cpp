/*
 * Keeps the registered asset types in one list and matches them by C++ type or by file extension.
 * Registration goes through Add; ForFile builds on ExtensionOf.
 */
#include "host/assets/AssetTypes.h"

namespace host {

namespace {

std::vector<AssetType>& Types() {
    static std::vector<AssetType> types;
    return types;
}

}  // namespace

void AssetTypes::Add(AssetType type) {
    for (auto& existing : Types()) {
        if (existing.type == type.type) {
            existing = std::move(type);
            return;
        }
    }
    // Growing the list may move its entries, so pointers from Find and ForFile hold only until the
    // next Add.
    Types().push_back(std::move(type));
}

const AssetType* AssetTypes::Find(std::type_index type) {
    for (const auto& existing : Types()) {
        if (existing.type == type) {
            return &existing;
        }
    }
    return nullptr;
}

std::optional<std::string_view> AssetTypes::ExtensionOf(const AssetType& type, std::string_view file) {
    std::optional<std::string_view> best;
    for (const auto& extension : type.extensions) {
        // A file that is nothing but the extension does not match, so the name left over is never
        // empty. For "x.atlas.json", ".atlas.json" wins over ".json". The result views the type's
        // string, not `file`.
        if (file.size() > extension.size() && file.ends_with(extension) && (!best || extension.size() > best->size())) {
            best = extension;
        }
    }
    return best;
}

const AssetType* AssetTypes::ForFile(std::string_view file) {
    const AssetType* best = nullptr;
    size_t bestLength = 0;
    for (const auto& type : Types()) {
        // On equal lengths the type registered first wins.
        if (auto extension = ExtensionOf(type, file); extension && extension->size() > bestLength) {
            best = &type;
            bestLength = extension->size();
        }
    }
    return best;
}

}  // namespace host
