#pragma once

#include "host/core/Math.h"
#include "host/render/UIVertex.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Font;

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };
enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// How to lay a text out. Sizes are in the text's units; `scaleFactor` is pixels per unit, the size glyphs are
// drawn at; extents and all results are in pixels, relative to the rectangle's pivot.
struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    Color color;
    int32_t fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    int32_t resizeTextMinSize = 10;
    int32_t resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    glm::vec2 generationExtents{0.0f};
    glm::vec2 pivot{0.5f};

    bool operator==(const TextGenerationSettings&) const = default;
};

// Where a laid-out character stands: its source position, the pen position on its line's top edge and its
// advance, in pixels. Blanks have one too (a caret can stand before them); line breaks do not.
struct UICharInfo {
    int32_t source = 0;
    glm::vec2 cursorPos{0.0f};
    float charWidth = 0;
};

struct UILineInfo {
    int32_t startCharIdx = 0;  // source position (16-bit units) of the line's first character
    float height = 0;
    float topY = 0;
};

// Lays out text into glyph quads: four vertices a glyph, top left, top right, bottom right, bottom left. Spaces
// and line breaks make no quad; a rich-text quad tag makes one empty box. Each quad records the position of its
// source character (16-bit units of the original text, tags included). Rich tags: <b>, <i>, <size=N>,
// <color=#RRGGBB[AA]> or a colour name, <quad size=N width=W>; <a> and <alink=NAME> mark spans and draw
// nothing. A tag that is malformed or closes nothing shows as text.
class TextGenerator {
public:
    // Answers false (with an empty result) when there is no font.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& verts() const { return verts_; }
    const std::vector<int32_t>& quadSources() const { return quadSources_; }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    const std::vector<UICharInfo>& characters() const { return characters_; }
    int32_t vertexCount() const { return static_cast<int32_t>(verts_.size()); }
    int32_t fontSizeUsedForBestFit() const { return fontSizeUsed_; }
    // The laid-out block's size in pixels, before truncation.
    glm::vec2 contentSize() const { return contentSize_; }

    // The size the text needs: unwrapped width, and height when wrapped at the settings' width.
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

private:
    bool PopulateOnce(std::string_view text, const TextGenerationSettings& settings);

    std::vector<UIVertex> verts_;
    std::vector<int32_t> quadSources_;
    std::vector<UILineInfo> lines_;
    std::vector<UICharInfo> characters_;
    int32_t fontSizeUsed_ = 0;
    glm::vec2 contentSize_{0.0f};
};

}  // namespace host
