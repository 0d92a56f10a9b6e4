#include "host/assets/Register.h"

#include "host/assets/AssetBundle.h"
#include "host/assets/AssetManifest.h"
#include "host/assets/AssetTypes.h"
#include "host/assets/BuiltinAssets.h"
#include "host/assets/TextAsset.h"
#include "host/core/Error.h"
#include "host/graph/Template.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {

std::string_view AsText(const AssetData& data) {
    return {reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()};
}

std::shared_ptr<Asset> LoadTemplate(const AssetData& data) {
    auto parsed = nlohmann::json::parse(AsText(data), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Fail("template '{}' is not a JSON object", data.file);
    }
    return std::make_shared<Template>(data.name, std::move(parsed));
}

std::shared_ptr<Asset> FindAnywhere(std::type_index type, std::string_view name) {
    if (auto found = BuiltinAssets::Instance().Load(type, name)) {
        return found;
    }
    for (const auto& bundle : AssetBundle::AllLoaded()) {
        if (auto found = bundle->Load(type, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void RegisterAssetTypes() {
    AssetTypes::Register<TextAsset>("text", {".txt", ".bytes", ".csv"},
                                    [](const AssetData& data) { return std::make_shared<TextAsset>(data.bytes); });
    AssetTypes::Register<ScriptAsset>("script", {".lua", ".lua.bytes"},
                                      [](const AssetData& data) { return std::make_shared<ScriptAsset>(data.bytes); });
    AssetTypes::Register<Template>("template", {".json"}, LoadTemplate);
    AssetTypes::Register<AssetManifest>(
        "manifest", {".manifest"}, [](const AssetData& data) { return AssetManifest::Parse(data.file, AsText(data)); });
    AssetLookup::Install(FindAnywhere);
}

}  // namespace host
