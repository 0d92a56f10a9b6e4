/*
 * Exposes the render types to scripts and tells the asset system how to load textures, sprite
 * atlases, materials and the sprites inside an atlas. RegisterRenderClasses drives it: graph
 * classes first, then the asset loaders, then one Describe per type with a function that lists
 * that type's members. Materials, shaders, textures, sprites and atlases are described as shared
 * pointers, and the small lambdas forward to the object behind the pointer. The loaders are
 * callbacks that take a file's bytes and name; the material one also looks up its textures through
 * AssetLookup while it decodes.
 */
#include "host/render/Register.h"

#include "host/assets/AssetTypes.h"
#include "host/core/Error.h"
#include "host/graph/Register.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/ParticleSystem.h"
#include "host/render/Renderer.h"
#include "host/render/Screen.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteAtlas.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/Texture.h"
#include "host/render/Tilemap.h"
#include "host/render/UIVertex.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace host {

using script::Class;
using script::Describe;

namespace {

using MaterialRef = std::shared_ptr<Material>;
using ShaderRef = std::shared_ptr<Shader>;
using SpriteRef = std::shared_ptr<Sprite>;
using TextureRef = std::shared_ptr<Texture>;

// Shared by the five asset describers below, each of which calls it before adding its own members.
// The name has a getter and no setter.
template <typename A>
void DescribeAssetBase(Class<std::shared_ptr<A>>& c) {
    c.Property("name", [](std::shared_ptr<A>& a) { return a->name(); });
    // Compares pointers, not contents: two separately made materials with the same values are
    // unequal, while two references to one material are equal.
    c.Method("__eq", [](std::shared_ptr<A>& a, std::shared_ptr<A> b) { return a == b; });
}

void DescribeMaterial(Class<MaterialRef>& c) {
    DescribeAssetBase(c);
    c.Constructor([](ShaderRef shader) { return std::make_shared<Material>(std::move(shader)); });
    // Copies an existing material into a new object. A null source gives a null reference back,
    // since dereferencing it for the copy would be undefined.
    c.Constructor([](MaterialRef source) { return source ? std::make_shared<Material>(*source) : MaterialRef(); });
    c.Property(
        "shader", [](MaterialRef& m) { return m->shader(); },
        [](MaterialRef& m, ShaderRef shader) { m->setShader(std::move(shader)); });
    c.Method("SetFloat", [](MaterialRef& m, const std::string& name, float v) { m->SetFloat(name, v); });
    c.Method("SetInt", [](MaterialRef& m, const std::string& name, int32_t v) { m->SetInt(name, v); });
    c.Method("GetFloat", [](MaterialRef& m, const std::string& name) { return m->GetFloat(name); });
    c.Method("SetVector", [](MaterialRef& m, const std::string& name, glm::vec4 v) { m->SetVector(name, v); });
    c.Method("GetVector", [](MaterialRef& m, const std::string& name) { return m->GetVector(name); });
    c.Method("SetColor", [](MaterialRef& m, const std::string& name, Color v) { m->SetColor(name, v); });
    c.Method("SetTexture", [](MaterialRef& m, const std::string& name, TextureRef t) { m->SetTexture(name, t); });
    // The array comes in by value so that it can be moved on into the material without another
    // copy.
    c.Method("SetVectorArray", [](MaterialRef& m, const std::string& name, std::vector<glm::vec4> values) {
        m->SetVectorArray(name, std::move(values));
    });
    c.Method("SetStencil", [](MaterialRef& m, float id, float compare, float pass, float fail, float read,
                              float write) { m->SetStencil(id, compare, pass, fail, read, write); });
    c.Method("HasProperty", [](MaterialRef& m, const std::string& name) { return m->HasProperty(name); });
}

void DescribeShader(Class<ShaderRef>& c) {
    DescribeAssetBase(c);
    // An unknown name still yields a shader: Shader::Find logs it and answers with the default
    // one.
    c.Static("Find", [](const std::string& name) { return Shader::Find(name); });
}

// Unpacks a pixel with red in the top byte and alpha in the lowest: 0xFF8000FF gives red 1, green
// 128/255 (about 0.502), blue 0 and alpha 1.
Color ToColor(uint32_t rgba) {
    return Color{static_cast<float>(rgba >> 24) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

// The reverse of ToColor, with the same byte order: bytes 255, 128, 0, 255 pack to 0xFF8000FF.
// Each channel is widened to uint32_t before its shift, because a byte would otherwise be promoted
// to a signed int and a red of 128 or more would reach the sign bit.
uint32_t ToRgba(const Color& c) {
    const Color32 b = Color32::From(c);
    return (uint32_t{b.r} << 24) | (uint32_t{b.g} << 16) | (uint32_t{b.b} << 8) | uint32_t{b.a};
}

// Carries encoded picture bytes to scripts in a string. The length comes from the iterators, so
// zero bytes inside the picture do not cut it short.
std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

void DescribeTexture(Class<TextureRef>& c) {
    DescribeAssetBase(c);
    c.Constructor([](int32_t w, int32_t h) { return std::make_shared<Texture>(w, h); });
    // Pixels are set in memory and reach the graphics card at the next draw after Apply.
    c.Method("GetPixel", [](TextureRef& t, int32_t x, int32_t y) { return ToColor(t->GetPixel(x, y)); });
    // The colour is reduced to 8 bits a channel here, so GetPixel may return a slightly different
    // one: 0.5 falls between 127/255 and 128/255 and cannot come back exactly.
    c.Method("SetPixel", [](TextureRef& t, int32_t x, int32_t y, Color color) { t->SetPixel(x, y, ToRgba(color)); });
    c.Method("Apply", [](TextureRef& t) { t->Changed(); });
    c.Method("EncodeToPNG", [](TextureRef& t) { return AsText(t->Encode(Texture::Encoding::Png)); });
    c.Method(
        "EncodeToJPG",
        [](TextureRef& t, int32_t quality) { return AsText(t->Encode(Texture::Encoding::Jpeg, quality)); },
        script::Defaults(75));
    c.Property("width", [](TextureRef& t) { return t->width(); });
    c.Property("height", [](TextureRef& t) { return t->height(); });
}

void DescribeSprite(Class<SpriteRef>& c) {
    DescribeAssetBase(c);
    c.Property("texture", [](SpriteRef& s) { return s->texture(); });
    c.Property("rect", [](SpriteRef& s) { return s->rect(); });
    c.Property("border", [](SpriteRef& s) { return s->border(); });
    c.Property("pivot", [](SpriteRef& s) { return s->pivot(); });
    c.Property("pixelsPerUnit", [](SpriteRef& s) { return s->pixelsPerUnit(); });
}

using AtlasRef = std::shared_ptr<SpriteAtlas>;

void DescribeAtlas(Class<AtlasRef>& c) {
    DescribeAssetBase(c);
    c.Property("spriteCount", [](AtlasRef& a) { return static_cast<int32_t>(a->sprites().size()); });
    c.Property("texture", [](AtlasRef& a) { return a->texture(); });
    c.Method("GetSprite", [](AtlasRef& a, const std::string& name) { return a->GetSprite(name); });
    c.Method("GetSprites", [](AtlasRef& a) { return a->sprites(); });
}

void DescribeScreen(Class<Screen>& c) {
    c.StaticProperty("width", &Screen::width);
    c.StaticProperty("height", &Screen::height);
    c.StaticProperty("dpi", &Screen::dpi);
}

// The members of one object of a description, or nothing when it is absent.
const nlohmann::json& Section(const nlohmann::json& description, const char* key) {
    // Static because the function returns a reference: an absent section must still refer to
    // something that outlives the call. Looping over this empty object does nothing, so callers
    // need no test for absence.
    static const nlohmann::json empty = nlohmann::json::object();
    const auto it = description.find(key);
    if (it == description.end()) {
        return empty;
    }
    // A section that is present with another type, null included, is an error and is not treated
    // as absent.
    if (!it->is_object()) {
        Fail("the material's \"{}\" is not an object", key);
    }
    return *it;
}

// A material as content ships it ("NAME.mat.json"): {"shader": "UI/EmojiText", "textures": {"_EmojiTex":
// "art/temoji"}, "floats": {"_Stencil": 1}, "vectors": {"_Origin": [0, 0, 1, 1]}}. Textures are assets found by
// name. Throws on a description it cannot read or a texture that is not there.
std::shared_ptr<Material> DecodeMaterial(std::string_view json, std::string_view name) {
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is no object, so it ends in the same failure as a missing shader. The contains test has to
    // come before the index, as indexing a const object with an absent key is undefined.
    const nlohmann::json description = nlohmann::json::parse(json, nullptr, false);
    if (!description.is_object() || !description.contains("shader") || !description["shader"].is_string()) {
        Fail("the material {} names no shader", name);
    }
    auto material = Material::Create(description["shader"].get<std::string>());
    // The typed reads below throw the JSON library's own exceptions, for instance when a float is
    // given as a string. They are caught together so that the failure names the material.
    try {
        for (const auto& [property, texture] : Section(description, "textures").items()) {
            // The cast gives null both when nothing was found and when the asset found is not a
            // texture, so one test covers both.
            auto found =
                std::dynamic_pointer_cast<Texture>(AssetLookup::Find(typeid(Texture), texture.get<std::string>()));
            if (!found) {
                Fail("the material {} has no texture {}", name, texture.dump());
            }
            material->SetTexture(property, std::move(found));
        }
        for (const auto& [property, value] : Section(description, "floats").items()) {
            material->SetFloat(property, value.get<float>());
        }
        for (const auto& [property, value] : Section(description, "vectors").items()) {
            const auto v = value.get<std::vector<float>>();
            // Checked before the four elements are read by index. A vector "_Origin" of [0, 0, 1]
            // fails with "gives _Origin 3 numbers, not 4".
            if (v.size() != 4) {
                Fail("the material {} gives {} {} numbers, not 4", name, property, v.size());
            }
            material->SetVector(property, {v[0], v[1], v[2], v[3]});
        }
    } catch (const nlohmann::json::exception& e) {
        Fail("the material {} cannot be read: {}", name, e.what());
    }
    material->setName(std::string(name));
    return material;
}

// Pictures load as textures, material descriptions as materials; an atlas is its sprite list with the picture of the
// same name beside it, and "art/ui/btn" names the sprite "btn" of the atlas "art/ui".
void RegisterAssetTypes() {
    // A picture is decoded when it is first drawn, and its texels are given back once the graphics card holds
    // them: they are read again from its file when needed.
    AssetTypes::Register<Texture>("texture", {".png", ".jpg"}, [](const AssetData& data) -> std::shared_ptr<Asset> {
        // The closure holds its own copies of the reader and the file name, so it can be called
        // after this loader has returned and `data` is gone.
        return Texture::DecodeWhenRead(data.bytes, data.name,
                                       [read = data.readSibling, file = data.file] { return read(file); });
    });
    AssetTypes::Register<SpriteAtlas>(
        "sprite atlas", {".atlas.json"}, [](const AssetData& data) -> std::shared_ptr<Asset> {
            // Cuts the suffix to find the picture: "art/ui.atlas.json" becomes "art/ui", and the
            // picture is read from "art/ui.png". The subtraction relies on the file name being at
            // least as long as the suffix.
            const std::string stem = data.file.substr(0, data.file.size() - std::string_view(".atlas.json").size());
            const auto picture = data.readSibling(stem + ".png");
            if (!picture) {
                Fail("the atlas {} has no picture {}.png", data.name, stem);
            }
            // A view over the loaded bytes, without a copy; it is valid only as long as
            // `data.bytes` is.
            const std::string_view json(reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size());
            // The picture's bytes are passed now, and the closure can read the same file again
            // later. It copies the reader and the full picture name for the same reason as the
            // texture loader.
            return SpriteAtlas::Decode(data.name, *picture, json,
                                       [read = data.readSibling, file = stem + ".png"] { return read(file); });
        });
    AssetTypes::Register<Material>("material", {".mat.json"}, [](const AssetData& data) -> std::shared_ptr<Asset> {
        const std::string_view json(reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size());
        return DecodeMaterial(json, data.name);
    });
    // A sprite has no file of its own here: it is fetched by member name from its atlas. The
    // unchecked cast is sound only while the asset handed in is a SpriteAtlas, the type named in
    // this registration.
    AssetTypes::RegisterMember<Sprite, SpriteAtlas>("sprite", [](Asset& atlas, std::string_view member) {
        return std::static_pointer_cast<Asset>(static_cast<SpriteAtlas&>(atlas).GetSprite(member));
    });
}

}  // namespace

// May be called repeatedly: exchange sets the flag and returns its old value, so later calls leave
// at once and nothing is registered twice. The flag is set before the work starts, so a nested
// call would return too.
void RegisterRenderClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) {
        return;
    }
    RegisterGraphClasses();
    RegisterAssetTypes();
    Describe<MaterialRef>("Material", DescribeMaterial);
    Describe<ShaderRef>("Shader", DescribeShader);
    Describe<TextureRef>("Texture", DescribeTexture);
    Describe<SpriteRef>("Sprite", DescribeSprite);
    Describe<AtlasRef>("SpriteAtlas", DescribeAtlas);
    Describe<Screen>("Screen", DescribeScreen);
    Describe<Camera>("Camera", &Camera::Describe);
    // Described ahead of ParticleSystem, which derives from it; keep a base before its subclasses
    // when adding types.
    Describe<Renderer>("Renderer", &Renderer::Describe);
    Describe<ParticleSystem>("ParticleSystem", &ParticleSystem::Describe);
    Describe<SpriteRenderer>("SpriteRenderer", &SpriteRenderer::Describe);
    Describe<Tilemap>("Tilemap", &Tilemap::Describe);
}

}  // namespace host
