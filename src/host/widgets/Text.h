#pragma once

#include "host/text/TextGenerator.h"
#include "host/widgets/Graphic.h"

#include <memory>
#include <string>

namespace host {

class Font;

// A text in its rectangle, laid out by the text generator at the canvas's pixel size. Subclasses may change
// what the setter stores and how the mesh is built; the generator's last result (glyph quads with their
// source positions) stays readable for them.
class Text : public Graphic {
public:
    ~Text() override;
    Text();

    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font);
    int32_t fontSize() const { return fontSize_; }
    void setFontSize(int32_t size);
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    bool supportRichText() const { return supportRichText_; }
    void setSupportRichText(bool rich);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void setResizeTextForBestFit(bool fit);
    int32_t resizeTextMinSize() const { return resizeTextMinSize_; }
    void setResizeTextMinSize(int32_t size);
    int32_t resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void setResizeTextMaxSize(int32_t size);

    // Pixels per unit: the canvas's scale factor.
    float pixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(const glm::vec2& extents) const;
    const TextGenerator& cachedTextGenerator() const { return generator_; }
    // Where a point would land after pixel snapping; this toolkit does not snap.
    glm::vec2 PixelAdjustPoint(const glm::vec2& point) const { return point; }

    std::shared_ptr<Texture> mainTexture() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<Text>& c);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // Lays the text out into the generator for the rectangle's size (pixels); the default mesh build uses it.
    void Generate(std::string_view text);

    std::string text_;
    std::shared_ptr<Font> font_;
    int32_t fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int32_t resizeTextMinSize_ = 10;
    int32_t resizeTextMaxSize_ = 40;
    TextGenerator generator_;

private:
    void Changed();
    uint32_t builtGeneration_ = 0;
    float builtScale_ = 0.0f;
};

}  // namespace host
