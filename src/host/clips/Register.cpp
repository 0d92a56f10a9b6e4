/*
 * Makes the clip classes and clip data known to scripts, and teaches the asset loader to build
 * clip data from JSON text. Scripts hold clip data through a shared pointer, so a script value
 * shares ownership of it.
 */
#include "host/clips/Register.h"

#include "host/assets/AssetTypes.h"
#include "host/clips/ClipGraphic.h"
#include "host/clips/ClipRenderer.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

namespace host::clips {

namespace {

using DataRef = std::shared_ptr<ClipData>;

void DescribeData(script::Class<DataRef>& c) {
    c.Property("name", [](DataRef& data) { return data->name(); });
    c.Method("HasClip", [](DataRef& data, const std::string& clip) { return data->Find(clip) != nullptr; });
    // Equality is identity: two separately loaded objects with the same content compare unequal.
    c.Method("__eq", [](DataRef& a, DataRef b) { return a == b; });
}

}  // namespace

void RegisterClipClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    script::Describe<DataRef>("ClipData", DescribeData);
    script::Describe<ClipGraphic>("ClipGraphic", &ClipGraphic::Describe);
    script::Describe<ClipRenderer>("ClipRenderer", &ClipRenderer::Describe);
    AssetTypes::Register<ClipData>("clip data", {".clip.json"}, [](const AssetData& data) {
        // The length travels with the view, so the bytes need no terminating zero.
        const std::string_view text(reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size());
        return ClipData::ReadJson(data.name, text);
    });
}

}  // namespace host::clips
