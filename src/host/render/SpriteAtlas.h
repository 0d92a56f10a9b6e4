#pragma once

#include "host/graph/Asset.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Sprites packed into one texture. On disk an atlas is NAME.png and NAME.atlas.json:
//   {"sprites": [{"name": "btn_green", "x": 0, "y": 0, "w": 96, "h": 64, "border": [l, b, r, t],
//                 "pivot": [0.5, 0.5], "trim": [l, b, r, t]}]}
// with rectangles in pixels from the picture's top-left corner; border and trim (the transparent margins cut
// away when packing) in pixels, pivot as fractions of the sprite from its lower-left corner. All but the
// rectangle may be left out. An atlas may be cut into regions, "regions": [{"x": 0, "y": 0, "w": 512, "h": 256}],
// each sprite naming its own ("region": 0): a region is a texture of its own, so that drawing a sprite decodes
// its region alone (see Texture::DecodeWhenRead).
class SpriteAtlas : public Asset {
public:
    // A broken picture or description logs an error and gives nothing; a bad entry is skipped with an error.
    // With `reread`, the picture is decoded only when first read, from `reread` (see Texture::DecodeWhenRead).
    static std::shared_ptr<SpriteAtlas> Decode(std::string name, std::span<const uint8_t> png, std::string_view json,
                                               Texture::Reread reread = {});
    // Reads PATH.png and PATH.atlas.json.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& path);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    void KeepWithoutSource() override {
        if (texture_) {
            texture_->KeepWithoutSource();
        }
    }

private:
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace host
