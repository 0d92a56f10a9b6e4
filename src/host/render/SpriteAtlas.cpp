#include "host/render/SpriteAtlas.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {

glm::vec4 Four(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end()) {
        return glm::vec4(0.0f);
    }
    return {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>(), it->at(3).get<float>()};
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(std::string name, std::span<const uint8_t> png, std::string_view json,
                                                 Texture::Reread reread) {
    auto texture =
        reread ? Texture::DecodeWhenRead(png, name + ".png", std::move(reread)) : Texture::Decode(png, name + ".png");
    if (!texture) {
        return nullptr;
    }
    const nlohmann::json description = nlohmann::json::parse(json, nullptr, false);
    if (description.is_discarded() || !description.contains("sprites") || !description["sprites"].is_array()) {
        LogError("atlas {}: the description is not a sprite list", name);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->setName(name);
    atlas->texture_ = texture;
    const auto height = static_cast<float>(texture->height());
    for (const auto& entry : description["sprites"]) {
        try {
            const float x = entry.at("x").get<float>();
            const float y = entry.at("y").get<float>();
            const float w = entry.at("w").get<float>();
            const float h = entry.at("h").get<float>();
            if (!(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= static_cast<float>(texture->width()) &&
                  y + h <= height)) {
                LogError("atlas {}: sprite {} lies outside the picture", name, entry.value("name", std::string()));
                continue;
            }
            glm::vec2 pivot(0.5f);
            if (auto p = entry.find("pivot"); p != entry.end()) {
                pivot = {p->at(0).get<float>(), p->at(1).get<float>()};
            }
            const float ppu = entry.value("pixelsPerUnit", Sprite::kDefaultPixelsPerUnit);
            auto sprite = std::make_shared<Sprite>(texture, Rect{x, height - y - h, w, h}, Four(entry, "border"), pivot,
                                                   ppu > 0.0f ? ppu : Sprite::kDefaultPixelsPerUnit);
            sprite->setPadding(Four(entry, "trim"));
            sprite->setName(entry.at("name").get<std::string>());
            atlas->sprites_.push_back(std::move(sprite));
        } catch (const std::exception& e) {
            LogError("atlas {}: a sprite entry is broken: {}", name, e.what());
        }
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    const auto png = files::ReadBytes(path + ".png");
    const auto json = files::ReadText(path + ".atlas.json");
    if (!png || !json) {
        LogError("atlas {}: cannot read {}", path, png ? path + ".atlas.json" : path + ".png");
        return nullptr;
    }
    return Decode(path, *png, *json);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& s : sprites_) {
        if (s->name() == name) {
            return s;
        }
    }
    return nullptr;
}

}  // namespace host
