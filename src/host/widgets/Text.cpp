/*
 * Setters store a value and mark the mesh and the layout dirty only when it really changed. A
 * rebuild then enters OnPopulateMesh, where Generate lays the text out in canvas pixels and the
 * glyph quads are scaled back to units. Generate also records the atlas generation and the scale
 * it used. A layout pass shared by all enabled texts compares those records with the current
 * values and marks outdated texts for a rebuild. The preferred sizes are measured separately and
 * leave the stored layout alone.
 */
#include "host/widgets/Text.h"

#include "host/render/Camera.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/text/Font.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Holds plain pointers that own nothing, so a text has to be taken out before it dies; OnDisable
// and the destructor both do so.
std::vector<Text*>& Enabled() {
    static std::vector<Text*> texts;
    return texts;
}

}  // namespace

Text::Text() : font_(Font::Default()) {}

// What the setters change can alter both the glyph quads and the preferred size, so the two are
// marked together.
void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::setText(const std::string& text) {
    if (text_ != text) {
        text_ = text;
        Changed();
    }
}

// Compares pointers, not contents: a second Font object counts as a change even if it was loaded
// from the same data.
void Text::setFont(std::shared_ptr<Font> font) {
    if (font_ != font) {
        font_ = std::move(font);
        Changed();
    }
}

// Setters for values that need no range check. Each one skips Changed when the value stays the
// same, which spares a rebuild.
#define VOSSEL_TEXT_SETTER(name, field, type) \
    void Text::name(type value) {             \
        if (field != value) {                 \
            field = value;                    \
            Changed();                        \
        }                                     \
    }
VOSSEL_TEXT_SETTER(setFontStyle, fontStyle_, FontStyle)
VOSSEL_TEXT_SETTER(setSupportRichText, supportRichText_, bool)
VOSSEL_TEXT_SETTER(setAlignment, alignment_, TextAnchor)
VOSSEL_TEXT_SETTER(setHorizontalOverflow, horizontalOverflow_, HorizontalWrapMode)
VOSSEL_TEXT_SETTER(setVerticalOverflow, verticalOverflow_, VerticalWrapMode)
VOSSEL_TEXT_SETTER(setResizeTextForBestFit, resizeTextForBestFit_, bool)
#undef VOSSEL_TEXT_SETTER

void Text::setFontSize(int32_t size) {
    // Clamping comes before the comparison, so an out-of-range value that lands on the current one
    // causes no rebuild: -3 on a text of size 0 becomes 0 and changes nothing.
    size = std::clamp(size, 0, Font::kMaxPixelSize);
    if (fontSize_ != size) {
        fontSize_ = size;
        Changed();
    }
}

void Text::setLineSpacing(float spacing) {
    // NaN differs even from itself, so storing it would make every later call look like a change.
    // NaN and the infinities become 1.
    spacing = std::isfinite(spacing) ? spacing : 1.0f;
    if (lineSpacing_ != spacing) {
        lineSpacing_ = spacing;
        Changed();
    }
}

void Text::setResizeTextMinSize(int32_t size) {
    size = std::clamp(size, 0, Font::kMaxPixelSize);
    if (resizeTextMinSize_ != size) {
        resizeTextMinSize_ = size;
        Changed();
    }
}

void Text::setResizeTextMaxSize(int32_t size) {
    size = std::clamp(size, 0, Font::kMaxPixelSize);
    if (resizeTextMaxSize_ != size) {
        resizeTextMaxSize_ = size;
        Changed();
    }
}

// The result is always finite and above zero, because the mesh build and the preferred sizes
// divide by it. A detached text, one without a canvas, or a scale of zero, below zero or NaN gives
// 1.
float Text::pixelsPerUnit() const {
    Canvas* c = attached() ? canvas() : nullptr;
    const float scale = c ? c->rootCanvas()->scaleFactor : 1.0f;
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

// `extents` is in pixels, not units, so callers multiply by pixelsPerUnit first. A detached text
// uses the centre as its pivot.
TextGenerationSettings Text::GetGenerationSettings(const glm::vec2& extents) const {
    TextGenerationSettings s;
    s.font = font_;
    s.color = color_;
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    s.scaleFactor = pixelsPerUnit();
    s.fontStyle = fontStyle_;
    s.textAnchor = alignment_;
    s.resizeTextForBestFit = resizeTextForBestFit_;
    s.resizeTextMinSize = resizeTextMinSize_;
    s.resizeTextMaxSize = resizeTextMaxSize_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.generationExtents = extents;
    s.pivot = attached() ? rectTransform().pivot() : glm::vec2(0.5f);
    return s;
}

std::shared_ptr<Texture> Text::mainTexture() const {
    return font_ ? font_->texture() : Texture::White();
}

void Text::Generate(std::string_view text) {
    // Layout happens at the size shown on screen: a rectangle of 100 x 30 units at scale 2 is laid
    // out in 200 x 60 pixels.
    const Rect r = GetPixelAdjustedRect();
    const float ppu = pixelsPerUnit();
    generator_.Populate(text, GetGenerationSettings(glm::vec2(r.width, r.height) * ppu));
    // These two records are what the layout pass compares against. Without them the text would
    // look outdated on every pass, since builtScale_ starts at 0 and pixelsPerUnit never returns
    // 0.
    builtGeneration_ = font_ ? font_->atlasGeneration() : 0;
    builtScale_ = ppu;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    if (!font_) {
        return;
    }
    Generate(text_);
    // Generator positions are in pixels and the mesh is in units: at scale 2 a glyph 24 pixels
    // wide covers 12 units.
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const auto& verts = generator_.verts();
    // Four vertices make one glyph quad; the condition leaves out an incomplete group at the end
    // and also holds for an empty result.
    for (size_t i = 0; i + 3 < verts.size(); i += 4) {
        // Scales a copy, so the vertices that cachedTextGenerator exposes stay in pixels.
        UIVertex quad[4] = {verts[i], verts[i + 1], verts[i + 2], verts[i + 3]};
        for (UIVertex& v : quad) {
            v.position *= unitsPerPixel;
        }
        vh.AddUIVertexQuad(quad);
    }
}

// Measures in pixels with zero extents, then converts to units. It works on a temporary settings
// object and does not touch generator_.
float Text::preferredWidth() const {
    return TextGenerator::GetPreferredWidth(text_, GetGenerationSettings(glm::vec2(0.0f))) / pixelsPerUnit();
}

// The current width goes into the measurement, converted to pixels, so the answer belongs to that
// width and must be asked for again once the width changes.
float Text::preferredHeight() const {
    const Rect r = attached() ? GetPixelAdjustedRect() : Rect{};
    const float ppu = pixelsPerUnit();
    return TextGenerator::GetPreferredHeight(text_, GetGenerationSettings(glm::vec2(r.width * ppu, 0.0f))) / ppu;
}

// Leaves the enabled list even when destroyed without being disabled first.
Text::~Text() {
    // After an OnDisable this finds nothing and does nothing. Otherwise it keeps the layout pass
    // from reading a destroyed text.
    std::erase(Enabled(), this);
}

void Text::OnEnable() {
    static bool installed = false;
    // The flag is static, so the first text ever enabled installs one pass that serves all texts;
    // without it each enable would add another.
    if (!std::exchange(installed, true)) {
        // Texts rebuild when their font's atlas began again or their canvas changed scale (glyphs are drawn at
        // the pixel size they show at).
        CanvasUpdates::Instance().AddLayoutPass([] {
            // Walks the live list, so nothing called in this loop may enable or disable a text:
            // that would invalidate the iteration.
            for (Text* t : Enabled()) {
                const bool stale = t->font_ && t->font_->atlasGeneration() != t->builtGeneration_;
                // A text already marked is skipped, as its coming rebuild will record the new
                // generation and scale anyway.
                if ((stale || t->pixelsPerUnit() != t->builtScale_) && !t->verticesDirty()) {
                    t->SetVerticesDirty();
                }
            }
        });
    }
    Enabled().push_back(this);
    Graphic::OnEnable();
}

void Text::OnDisable() {
    // Erases every entry for this text, so the layout pass stops visiting it while it is disabled.
    std::erase(Enabled(), this);
    Graphic::OnDisable();
    // The layout goes with the mesh: showing the text again lays it out afresh.
    generator_ = TextGenerator{};
}

// Saved is given the fields themselves, while Property is given the getters and setters, so a
// property write gets the clamping and the call to Changed. The last three properties have no
// setter.
void Text::Describe(script::Class<Text>& c) {
    c.Extends<Graphic>();
    c.Saved("text", &Text::text_);
    c.Saved("font", &Text::font_);
    c.Saved("fontSize", &Text::fontSize_);
    c.Saved("fontStyle", &Text::fontStyle_);
    c.Saved("lineSpacing", &Text::lineSpacing_);
    c.Saved("supportRichText", &Text::supportRichText_);
    c.Saved("alignment", &Text::alignment_);
    c.Saved("horizontalOverflow", &Text::horizontalOverflow_);
    c.Saved("verticalOverflow", &Text::verticalOverflow_);
    c.Saved("resizeTextForBestFit", &Text::resizeTextForBestFit_);
    c.Saved("resizeTextMinSize", &Text::resizeTextMinSize_);
    c.Saved("resizeTextMaxSize", &Text::resizeTextMaxSize_);
    c.Property("text", &Text::text, [](Text& t, const std::string& value) { t.setText(value); });
    c.Property("font", &Text::font, &Text::setFont);
    c.Property("fontSize", &Text::fontSize, &Text::setFontSize);
    c.Property("fontStyle", &Text::fontStyle, &Text::setFontStyle);
    c.Property("lineSpacing", &Text::lineSpacing, &Text::setLineSpacing);
    c.Property("supportRichText", &Text::supportRichText, &Text::setSupportRichText);
    c.Property("alignment", &Text::alignment, &Text::setAlignment);
    c.Property("horizontalOverflow", &Text::horizontalOverflow, &Text::setHorizontalOverflow);
    c.Property("verticalOverflow", &Text::verticalOverflow, &Text::setVerticalOverflow);
    c.Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::setResizeTextForBestFit);
    c.Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::setResizeTextMinSize);
    c.Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::setResizeTextMaxSize);
    c.Property("preferredWidth", &Text::preferredWidth);
    c.Property("preferredHeight", &Text::preferredHeight);
    c.Property("pixelsPerUnit", &Text::pixelsPerUnit);
}

}  // namespace host
