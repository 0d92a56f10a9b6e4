/*
 * Builds an atlas from an encoded picture and its JSON description. Decode first settles the
 * failures that void the whole atlas (description, picture, regions), then turns the entries into
 * sprites one by one, each in its own try block, so that a bad entry costs only itself. The JSON
 * measures from the top-left corner and Sprite from the lower-left, so each rectangle is flipped
 * on the way. Load takes the same path from two files, with no `reread`.
 */
#include "host/render/SpriteAtlas.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace host {

namespace {

// A missing key gives zeros. A value that is no array, is shorter than four or holds a non-number
// throws, and the catch in Decode then skips that sprite.
glm::vec4 Four(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end()) {
        return glm::vec4(0.0f);
    }
    return {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>(), it->at(3).get<float>()};
}

// The textures of the picture's regions, in order; nothing when one is broken.
std::optional<std::vector<std::shared_ptr<Texture>>> RegionTextures(const std::string& name,
                                                                    std::span<const uint8_t> png,
                                                                    const nlohmann::json& regions,
                                                                    const Texture::Reread& reread) {
    std::vector<std::shared_ptr<Texture>> textures;
    try {
        for (const auto& entry : regions) {
            const Texture::Region region{entry.at("x").get<int32_t>(), entry.at("y").get<int32_t>(),
                                         entry.at("w").get<int32_t>(), entry.at("h").get<int32_t>()};
            // The count so far is the region's index, so the third region of atlas "ui" is named
            // "ui.png#2".
            auto texture =
                Texture::DecodeWhenRead(png, fmt::format("{}.png#{}", name, textures.size()), reread, region);
            if (!texture) {
                // One bad region voids the whole list: sprites refer to regions by index, and
                // leaving one out would shift those after it.
                return std::nullopt;
            }
            textures.push_back(std::move(texture));
        }
    } catch (const std::exception& e) {
        LogError("atlas {}: a region is broken: {}", name, e.what());
        return std::nullopt;
    }
    return textures;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Decode(std::string name, std::span<const uint8_t> png, std::string_view json,
                                                 Texture::Reread reread) {
    const nlohmann::json description = nlohmann::json::parse(json, nullptr, false);
    // The parse is told not to throw and marks bad text as discarded. `contains` has to come
    // before the [] lookup, which on a const object needs the key to exist.
    if (description.is_discarded() || !description.contains("sprites") || !description["sprites"].is_array()) {
        LogError("atlas {}: the description is not a sprite list", name);
        return nullptr;
    }
    // An atlas cut into regions draws each sprite from its region's own texture: with `reread`, only the
    // regions drawn are ever decoded, and the picture never whole.
    const auto regionList = description.find("regions");
    const bool cut = regionList != description.end() && regionList->is_array();
    auto texture = reread ? Texture::DecodeWhenRead(png, name + ".png", reread) : Texture::Decode(png, name + ".png");
    if (!texture) {
        return nullptr;
    }
    const auto regions =
        cut ? RegionTextures(name, png, *regionList, reread) : std::optional<std::vector<std::shared_ptr<Texture>>>();
    if (cut && !regions) {
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->setName(name);
    atlas->texture_ = texture;
    for (const auto& entry : description["sprites"]) {
        try {
            float x = entry.at("x").get<float>();
            float y = entry.at("y").get<float>();
            const float w = entry.at("w").get<float>();
            const float h = entry.at("h").get<float>();
            std::shared_ptr<Texture> page = texture;
            if (regions) {
                // Its rectangle on the picture, made the region's own.
                const auto index = entry.at("region").get<size_t>();
                if (index >= regions->size()) {
                    LogError("atlas {}: sprite {} names no region", name, entry.value("name", std::string()));
                    continue;
                }
                page = (*regions)[index];
                // A sprite at (600, 300) whose region starts at (512, 256) sits at (88, 44) on the
                // region's own texture.
                x -= static_cast<float>(regionList->at(index).at("x").get<int32_t>());
                y -= static_cast<float>(regionList->at(index).at("y").get<int32_t>());
            }
            const auto height = static_cast<float>(page->height());
            if (!(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= static_cast<float>(page->width()) &&
                  y + h <= height)) {
                LogError("atlas {}: sprite {} lies outside the picture", name, entry.value("name", std::string()));
                continue;
            }
            glm::vec2 pivot(0.5f);
            if (auto p = entry.find("pivot"); p != entry.end()) {
                pivot = {p->at(0).get<float>(), p->at(1).get<float>()};
            }
            const float ppu = entry.value("pixelsPerUnit", Sprite::kDefaultPixelsPerUnit);
            // Flips y: on a page 128 high, a top of 44 and a height of 64 give a lower edge of 128
            // - 44 - 64 = 20. A scale of zero or less falls back to the default, since the Sprite
            // constructor refuses it.
            auto sprite = std::make_shared<Sprite>(page, Rect{x, height - y - h, w, h}, Four(entry, "border"), pivot,
                                                   ppu > 0.0f ? ppu : Sprite::kDefaultPixelsPerUnit);
            sprite->setPadding(Four(entry, "trim"));
            // A missing name throws here, before the sprite is added, so the entry is skipped.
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
        // Names the picture when it is missing, even if the description is missing too.
        LogError("atlas {}: cannot read {}", path, png ? path + ".atlas.json" : path + ".png");
        return nullptr;
    }
    return Decode(path, *png, *json);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // A linear search in the description's order: of two sprites with one name, the first is
    // found.
    for (const auto& s : sprites_) {
        if (s->name() == name) {
            return s;
        }
    }
    return nullptr;
}

}  // namespace host
