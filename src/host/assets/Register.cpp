/*
 * Connects loaders, name lookup and script bindings for the asset types handled here. Each loader
 * turns the raw AssetData of one file into a typed asset, and a bad template throws instead of
 * yielding null. FindAnywhere, installed as the asset lookup, answers by type and name. The script
 * bindings work on shared_ptr handles, so equality in scripts means the same object, not the same
 * content.
 */
#include "host/assets/Register.h"

#include "host/assets/AssetBundle.h"
#include "host/assets/AssetManifest.h"
#include "host/assets/AssetTypes.h"
#include "host/assets/BuiltinAssets.h"
#include "host/assets/TextAsset.h"
#include "host/core/Error.h"
#include "host/graph/GameObject.h"
#include "host/graph/Template.h"
#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {

// The view points into data.bytes without copying, so it must not outlive that AssetData.
std::string_view AsText(const AssetData& data) {
    return {reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()};
}

std::shared_ptr<Asset> LoadTemplate(const AssetData& data) {
    // With exceptions turned off, broken JSON comes back as a discarded value, so one check covers
    // it and valid JSON of another shape, such as [1, 2].
    auto parsed = nlohmann::json::parse(AsText(data), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Fail("template '{}' is not a JSON object", data.file);
    }
    return std::make_shared<Template>(data.name, std::move(parsed));
}

std::shared_ptr<Asset> FindAnywhere(std::type_index type, std::string_view name) {
    // The early return gives BuiltinAssets precedence; among the bundles, the first hit in
    // AllLoaded order wins.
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

using TemplateRef = std::shared_ptr<Template>;
using TextRef = std::shared_ptr<TextAsset>;

void DescribeTemplate(script::Class<TemplateRef>& c) {
    c.Property("name", [](TemplateRef& t) { return t->name(); });
    c.Method(
        "Instantiate", [](TemplateRef& t, Transform* parent) { return t->Instantiate(parent); },
        script::Defaults(static_cast<Transform*>(nullptr)));
    c.Method("__eq", [](TemplateRef& a, TemplateRef b) { return a == b; });
}

void DescribeText(script::Class<TextRef>& c) {
    c.Property("name", [](TextRef& t) { return t->name(); });
    c.Property("text", [](TextRef& t) { return std::string(t->text()); });
    // Same content as "text": the string is built with its length, so zero bytes inside the file
    // survive.
    c.Property("bytes", [](TextRef& t) { return std::string(t->text()); });
    c.Method("__eq", [](TextRef& a, TextRef b) { return a == b; });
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
    static bool described = false;
    // Only the first call describes the classes; the registrations above run on every call.
    if (!std::exchange(described, true)) {
        script::Describe<TemplateRef>("Template", DescribeTemplate);
        script::Describe<TextRef>("TextAsset", DescribeText);
    }
}

}  // namespace host
