#pragma once

#include "host/core/Math.h"
#include "host/graph/Asset.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

class Texture;

// A TrueType or OpenType font with a glyph atlas. Glyphs are rasterised on demand at the pixel size they are
// shown at, so text is crisp at every size, and stored with a clear margin around each, so that outline
// shaders may sample outside a glyph's own box. Characters the font lacks come from its fallback fonts.
class Font : public Asset {
public:
    struct Metrics {
        float ascender = 0;    // pixels above the baseline
        float descender = 0;   // pixels below it (negative)
        float lineHeight = 0;  // baseline to baseline
    };

    struct Glyph {
        float advance = 0;     // pixels
        glm::vec2 bearing{0};  // left edge and top edge from the pen position, pixels (y up)
        glm::vec2 size{0};     // bitmap size, pixels
        Rect uv;               // in the atlas, 0..1 (only once rasterised)
        bool rasterised = false;
        int32_t face = 0;    // which font of the chain drew it
        uint32_t index = 0;  // the glyph's index in that font
    };

    static constexpr int32_t kPadding = 4;
    static constexpr int32_t kAtlasSize = 1024;
    static constexpr int32_t kMaxPixelSize = 512;

    // A broken font logs an error and gives nothing.
    static std::shared_ptr<Font> Decode(std::string name, std::vector<uint8_t> bytes);
    static std::shared_ptr<Font> Load(const std::string& path);
    // Quicksand Bold with DejaVu Sans Bold for other characters, from the system's fonts.
    static std::shared_ptr<Font> Default();

    ~Font() override;

    void AddFallback(std::shared_ptr<Font> font);

    Metrics MetricsAt(int32_t pixels);
    // The glyph for a character at a pixel size (clamped to 1..kMaxPixelSize). With `rasterise` it is also
    // drawn into the atlas. The reference stays valid until the atlas is reset.
    const Glyph& GetGlyph(char32_t code, int32_t pixels, bool bold, bool rasterise);
    float Kerning(const Glyph& left, const Glyph& right, int32_t pixels);

    const std::shared_ptr<Texture>& texture() const;
    // Bumped when the atlas was full and began again; texts built before must rebuild.
    uint32_t atlasGeneration() const;

private:
    struct Impl;
    Font();
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
