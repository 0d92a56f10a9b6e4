/*
 * Turns font bytes into FreeType faces and serves measured and drawn glyphs from them. GetGlyph
 * maps a code to a face and glyph index, records layout metrics at the first lookup and draws into
 * the atlas only when asked. Two maps keep the results, so that codes sharing one glyph also share
 * its entry. A full atlas is replaced and its generation goes up, after which texture coordinates
 * taken earlier no longer apply. A face has a single current size, so measuring, loading and
 * kerning each set it first.
 */
#include "host/text/Font.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/render/Texture.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace host {

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Started once, on first use. A failure is kept as null and not tried again, so Decode gives null
// from then on.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            LogError("cannot start the font rasteriser");
        }
        return l;
    }();
    return library;
}

// FreeType measures in 26.6 fixed point, 64 units to the pixel: 96 gives 1.5.
float FromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

// Packs bold into bit 0, pixels from bit 1, index from bit 32 and face from bit 56. Face 1, index
// 5, 32 pixels, bold gives (1 << 56) | (5 << 32) | 65.
uint64_t GlyphKey(int32_t face, uint32_t index, int32_t pixels, bool bold) {
    return (static_cast<uint64_t>(face & 0xFF) << 56) | (static_cast<uint64_t>(index & 0xFFFFFF) << 32) |
           (static_cast<uint64_t>(pixels & 0xFFFF) << 1) | (bold ? 1u : 0u);
}

}  // namespace

struct Font::Impl {
    // FreeType reads the face from this buffer without copying it, so it must stay unchanged until
    // FT_Done_Face, which the destructor calls before the members go.
    std::vector<uint8_t> bytes;
    FT_Face face = nullptr;
    std::vector<std::shared_ptr<Font>> fallbacks;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::unordered_map<uint64_t, uint64_t> byCode;  // (code, pixels, bold) -> glyph key
    std::shared_ptr<Texture> atlas;
    uint32_t generation = 1;
    int32_t penX = kPadding;
    int32_t penY = kPadding;
    int32_t rowHeight = 0;

    ~Impl() {
        if (face) {
            FT_Done_Face(face);
        }
    }

    // Slot 0 is this font and slot n is fallbacks[n - 1]. A fallback's own fallbacks are not
    // searched.
    FT_Face FaceAt(int32_t slot) const {
        return slot == 0 ? face : fallbacks[static_cast<size_t>(slot - 1)]->impl_->face;
    }

    // A fallback's face is shared with other users of that font, so its size may have changed
    // since the last call here.
    void SetSize(FT_Face f, int32_t pixels) const {
        if (!f->size || f->size->metrics.y_ppem != pixels) {
            FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixels));
        }
    }

    // Makes a new texture instead of wiping the old one, so whoever still holds the old one keeps
    // its pixels. Glyph entries stay in the map and only lose their drawn mark.
    void ResetAtlas() {
        auto fresh = std::make_shared<Texture>(kAtlasSize, kAtlasSize);
        fresh->setName(atlas ? atlas->name() : std::string("glyphs"));
        // Clear, not black: the margins between glyphs must read as no coverage.
        for (size_t i = 0; i < fresh->mutablePixels().size(); i += 4) {
            std::memset(&fresh->mutablePixels()[i], 0xFF, 3);
        }
        fresh->Changed();
        atlas = fresh;
        for (auto& [key, glyph] : glyphs) {
            glyph.rasterised = false;
        }
        penX = kPadding;
        penY = kPadding;
        rowHeight = 0;
        ++generation;
    }

    // Places a w x h bitmap; false when the atlas is full.
    bool Allocate(int32_t w, int32_t h, int32_t& x, int32_t& y) {
        if (penX + w + kPadding > kAtlasSize) {
            penX = kPadding;
            // A row is as tall as its tallest glyph: after heights 12 and 9 the next row starts 12
            // + kPadding further on.
            penY += rowHeight + kPadding;
            rowHeight = 0;
        }
        if (penY + h + kPadding > kAtlasSize || w + 2 * kPadding > kAtlasSize) {
            return false;
        }
        x = penX;
        y = penY;
        penX += w + kPadding;
        rowHeight = std::max(rowHeight, h);
        return true;
    }

    void Rasterise(Glyph& glyph, int32_t pixels, bool bold) {
        FT_Face f = FaceAt(glyph.face);
        SetSize(f, pixels);
        if (FT_Load_Glyph(f, glyph.index, FT_LOAD_DEFAULT) != 0) {
            // Marked as done, with no size, so that a failing glyph is not tried again on each
            // call.
            glyph.rasterised = true;
            glyph.size = glm::vec2(0.0f);
            return;
        }
        if (bold) {
            FT_GlyphSlot_Embolden(f->glyph);
        }
        if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            glyph.rasterised = true;
            glyph.size = glm::vec2(0.0f);
            return;
        }
        const FT_Bitmap& bitmap = f->glyph->bitmap;
        const auto w = static_cast<int32_t>(bitmap.width);
        const auto h = static_cast<int32_t>(bitmap.rows);
        // Whole bitmap pixels replace the layout metrics that GetGlyph recorded; the advance stays
        // as it was.
        glyph.bearing = {static_cast<float>(f->glyph->bitmap_left), static_cast<float>(f->glyph->bitmap_top)};
        glyph.size = {static_cast<float>(w), static_cast<float>(h)};
        glyph.rasterised = true;
        // A blank glyph, such as a space, takes no room in the atlas.
        if (w == 0 || h == 0) {
            return;
        }
        int32_t x = 0;
        int32_t y = 0;
        if (!Allocate(w, h, x, y)) {
            ResetAtlas();
            if (!Allocate(w, h, x, y)) {
                glyph.size = glm::vec2(0.0f);
                return;
            }
        }
        // The atlas is stored bottom row first; the bitmap top row first.
        auto& pixelsOut = atlas->mutablePixels();
        for (int32_t row = 0; row < h; ++row) {
            const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            // With y = 10 and h = 3, bitmap rows 0, 1, 2 land on atlas rows 12, 11, 10. Only the
            // alpha byte is written, as the colour is already white.
            const int32_t ty = y + h - 1 - row;
            for (int32_t col = 0; col < w; ++col) {
                pixelsOut[(static_cast<size_t>(ty) * kAtlasSize + static_cast<size_t>(x + col)) * 4 + 3] = source[col];
            }
        }
        atlas->Changed();
        const float s = 1.0f / static_cast<float>(kAtlasSize);
        glyph.uv = Rect{x * s, y * s, w * s, h * s};
    }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Decode(std::string name, std::vector<uint8_t> bytes) {
    if (!Library()) {
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->setName(std::move(name));
    font->impl_->bytes = std::move(bytes);
    // Taken after the move, because the face keeps pointing into this very buffer.
    const auto& data = font->impl_->bytes;
    if (data.empty() ||
        FT_New_Memory_Face(Library(), data.data(), static_cast<FT_Long>(data.size()), 0, &font->impl_->face) != 0) {
        font->impl_->face = nullptr;
        LogError("cannot read font {}", font->name());
        return nullptr;
    }
    FT_Select_Charmap(font->impl_->face, FT_ENCODING_UNICODE);
    font->impl_->ResetAtlas();
    font->impl_->atlas->setName(font->name() + " glyphs");
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto bytes = files::ReadBytes(path);
    if (!bytes) {
        LogError("cannot read font {}", path);
        return nullptr;
    }
    return Decode(path, std::move(*bytes));
}

std::shared_ptr<Font> Font::Default() {
    // Loaded once and shared by all callers; null when neither file can be read.
    static const std::shared_ptr<Font> font = [] {
        auto primary = Load(kDefaultFont);
        auto fallback = Load(kFallbackFont);
        if (!primary) {
            return fallback;
        }
        if (fallback) {
            primary->AddFallback(fallback);
        }
        return primary;
    }();
    return font;
}

void Font::AddFallback(std::shared_ptr<Font> font) {
    // A font that held itself as a fallback would never be released.
    if (font && font.get() != this) {
        impl_->fallbacks.push_back(std::move(font));
    }
}

// Fetch this again whenever atlasGeneration changes, as the texture itself is replaced.
const std::shared_ptr<Texture>& Font::texture() const {
    return impl_->atlas;
}

uint32_t Font::atlasGeneration() const {
    return impl_->generation;
}

// Measures this font's own face only; fallbacks do not affect the line height.
Font::Metrics Font::MetricsAt(int32_t pixels) {
    pixels = std::clamp(pixels, 1, kMaxPixelSize);
    impl_->SetSize(impl_->face, pixels);
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    return {FromFixed(m.ascender), FromFixed(m.descender), FromFixed(m.height)};
}

const Font::Glyph& Font::GetGlyph(char32_t code, int32_t pixels, bool bold, bool rasterise) {
    pixels = std::clamp(pixels, 1, kMaxPixelSize);
    const uint64_t codeKey = (static_cast<uint64_t>(code) << 20) | (static_cast<uint64_t>(pixels) << 1) | bold;
    auto found = impl_->byCode.find(codeKey);
    if (found == impl_->byCode.end()) {
        int32_t slot = 0;
        FT_UInt index = FT_Get_Char_Index(impl_->face, code);
        // Index 0 means the face lacks the character. The first fallback that has it wins; if none
        // does, slot 0 and index 0 remain, which is this font's missing-glyph shape.
        for (size_t i = 0; index == 0 && i < impl_->fallbacks.size(); ++i) {
            if (FT_UInt other = FT_Get_Char_Index(impl_->fallbacks[i]->impl_->face, code)) {
                index = other;
                slot = static_cast<int32_t>(i + 1);
            }
        }
        const uint64_t key = GlyphKey(slot, index, pixels, bold);
        if (impl_->glyphs.find(key) == impl_->glyphs.end()) {
            Glyph glyph;
            glyph.face = slot;
            glyph.index = index;
            FT_Face f = impl_->FaceAt(slot);
            impl_->SetSize(f, pixels);
            if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) == 0) {
                // Emboldening also widens the advance, so it comes before the metrics are read.
                if (bold) {
                    FT_GlyphSlot_Embolden(f->glyph);
                }
                glyph.advance = FromFixed(f->glyph->advance.x);
                glyph.bearing = {FromFixed(f->glyph->metrics.horiBearingX), FromFixed(f->glyph->metrics.horiBearingY)};
                glyph.size = {FromFixed(f->glyph->metrics.width), FromFixed(f->glyph->metrics.height)};
            }
            impl_->glyphs.emplace(key, glyph);
        }
        found = impl_->byCode.emplace(codeKey, key).first;
    }
    // Entries are never erased and unordered_map keeps references valid when it grows, so the
    // returned reference lasts as long as the font, though later calls may change its fields.
    Glyph& glyph = impl_->glyphs.at(found->second);
    if (rasterise && !glyph.rasterised) {
        impl_->Rasterise(glyph, pixels, bold);
    }
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right, int32_t pixels) {
    // Glyph indices have meaning only within one face, so a pair from two faces has no kerning.
    if (left.face != right.face) {
        return 0.0f;
    }
    FT_Face f = impl_->FaceAt(left.face);
    if (!FT_HAS_KERNING(f)) {
        return 0.0f;
    }
    impl_->SetSize(f, std::clamp(pixels, 1, kMaxPixelSize));
    // Starts at zero, so a failed lookup gives no kerning. An x of -64 moves the right glyph one
    // pixel closer.
    FT_Vector delta{};
    FT_Get_Kerning(f, left.index, right.index, FT_KERNING_DEFAULT, &delta);
    return FromFixed(delta.x);
}

}  // namespace host
