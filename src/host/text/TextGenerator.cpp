/*
 * Turns a UTF-8 string into positioned glyph quads in three passes: rich tags are resolved into
 * styled items, the items are broken greedily into lines, and the lines are aligned in the
 * rectangle and written out as vertices. Lines refer to characters by index into the item list, so
 * a layout is only meaningful together with the items filled by the same LayOut call. Measuring
 * asks the font for glyphs without drawing them; only the last pass puts them in the atlas. If the
 * atlas begins again during that pass, Populate runs everything a second time so that the texture
 * coordinates agree.
 */
#include "host/text/TextGenerator.h"

#include "host/text/Font.h"
#include "host/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace host {

namespace {

// Characters searched for the closing '>' after a '<', which bounds the work done on text full of
// stray '<'.
constexpr size_t kLongestTag = 128;
// A size tag grows text to at most this many times its base size: a short line from a stranger must not ask for
// glyphs so large that the glyph atlas fills and begins again over and over.
constexpr int32_t kLargestSizeTag = 4;
// Share of a quad's height by which its top edge moves right: a glyph 20 pixels tall leans by 4.
constexpr float kItalicSlant = 0.2f;
constexpr float kQuadDescent = 0.2f;  // share of an inline box below the baseline

// One character (or inline box) with its style.
struct Item {
    char32_t code = 0;
    int32_t source = 0;
    // Final size in pixels, with the scale factor already applied; for an inline box this is its
    // height.
    int32_t pixels = 0;
    Color32 color;
    bool bold = false;
    bool italic = false;
    bool quad = false;
    float quadWidth = 0;  // pixels
};

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// Packed with red in the top byte and alpha in the lowest. Names are compared exactly, so only
// these lower-case spellings match.
constexpr NamedColor kColors[] = {
    {"black", 0x000000FF},  {"white", 0xFFFFFFFF},   {"red", 0xFF0000FF},    {"green", 0x008000FF},
    {"lime", 0x00FF00FF},   {"blue", 0x0000FFFF},    {"yellow", 0xFFFF00FF}, {"cyan", 0x00FFFFFF},
    {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF}, {"grey", 0x808080FF},   {"gray", 0x808080FF},
    {"orange", 0xFFA500FF}, {"purple", 0x800080FF},  {"brown", 0xA52A2AFF},  {"navy", 0x000080FF},
    {"teal", 0x008080FF},   {"silver", 0xC0C0C0FF},  {"maroon", 0x800000FF}, {"olive", 0x808000FF},
};

// Accepts #RRGGBB, #RRGGBBAA or a name from the table, with or without double quotes around it. A
// '#' value of another length falls through to the names, matches none and gives nothing.
std::optional<Color32> ParseColor(std::string_view v) {
    // The length check matters for a lone quote mark, which is both front and back; without it the
    // subtraction below would wrap around.
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) {
        v = v.substr(1, v.size() - 2);
    }
    if (!v.empty() && v.front() == '#' && (v.size() == 7 || v.size() == 9)) {
        uint32_t value = 0;
        const auto [end, error] = std::from_chars(v.data() + 1, v.data() + v.size(), value, 16);
        // from_chars stops quietly at the first character that is no hex digit, so "#12G456" is
        // only refused because the end is compared too.
        if (error != std::errc() || end != v.data() + v.size()) {
            return std::nullopt;
        }
        if (v.size() == 7) {
            // Six digits carry no alpha, so they move up one byte and become opaque: 0xFF8000
            // turns into 0xFF8000FF.
            value = (value << 8) | 0xFFu;
        }
        return Color32{static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                       static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    }
    for (const NamedColor& c : kColors) {
        if (c.name == v) {
            return Color32{static_cast<uint8_t>(c.rgba >> 24), static_cast<uint8_t>(c.rgba >> 16),
                           static_cast<uint8_t>(c.rgba >> 8), static_cast<uint8_t>(c.rgba)};
        }
    }
    return std::nullopt;
}

// Reads a finite number of zero or more, optionally quoted. The whole string must be used up, so
// "12px" is refused.
std::optional<float> ParseNumber(std::string_view v) {
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) {
        v = v.substr(1, v.size() - 2);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
    // from_chars also accepts "inf" and "nan", which would spoil the later clamping and rounding.
    if (error != std::errc() || end != v.data() + v.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The value of `key=` among space-separated attributes.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view key) {
    size_t at = 0;
    while (at < attributes.size()) {
        // For the last attribute find gives npos, which the minimum turns into the end of the
        // string; the step to end + 1 then ends the loop.
        const size_t end = std::min(attributes.find(' ', at), attributes.size());
        const std::string_view part = attributes.substr(at, end - at);
        // The '=' must follow the key directly, so "sizes=3" does not answer for "size". The
        // strict length comparison keeps the index in range.
        if (part.size() > key.size() && part.substr(0, key.size()) == key && part[key.size()] == '=') {
            return part.substr(key.size() + 1);
        }
        at = end + 1;
    }
    return std::nullopt;
}

// Splits the text into styled items, applying the rich tags it understands.
class RichTextParser {
public:
    // The base size is in pixels. It caps size tags at four times itself or the font's limit,
    // whichever is less: base 14 gives 56, base 200 gives 512. The font style starts the bold and
    // italic counters at 1, as if a tag were already open.
    RichTextParser(const TextGenerationSettings& s, int32_t basePixels)
        : settings_(s),
          scale_(s.scaleFactor),
          largest_(std::min(basePixels * kLargestSizeTag, Font::kMaxPixelSize)),
          sizes_{basePixels},
          colors_{Color32::From(s.color)} {
        bold_ = (s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
        italic_ = (s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    }

    // `raw` must be the very string `chars` was decoded from, because tags are cut out of it by
    // the byte offsets stored in the characters.
    std::vector<Item> Parse(const std::vector<text::DecodedChar>& chars, std::string_view raw) {
        std::vector<Item> items;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (settings_.richText && chars[i].code == '<') {
                const size_t close = FindClose(chars, i);
                // Zero can stand for "no tag" because a real closing position lies at least two
                // past the '<'.
                if (close != 0) {
                    const uint32_t from = chars[i + 1].byte;
                    const std::string_view tag = raw.substr(from, chars[close].byte - from);
                    if (Apply(tag, static_cast<int32_t>(chars[i].unit16), items)) {
                        // The loop's own increment then steps over the '>'. A tag that was not
                        // understood falls through instead, and its '<' becomes an ordinary
                        // character, followed by the rest one by one.
                        i = close;
                        continue;
                    }
                }
            }
            Item item = Styled(chars[i].code, static_cast<int32_t>(chars[i].unit16));
            items.push_back(item);
        }
        return items;
    }

private:
    // Gives the index of the matching '>', or 0 for an empty "<>", a line break or another '<'
    // before it, or a tag that is too long. Stopping at a second '<' lets "a < b <b>c</b>" keep
    // the first as text and still find the real tag.
    static size_t FindClose(const std::vector<text::DecodedChar>& chars, size_t open) {
        for (size_t k = open + 1; k < chars.size() && k <= open + kLongestTag; ++k) {
            if (chars[k].code == '>') {
                return k > open + 1 ? k : 0;
            }
            if (chars[k].code == '<' || chars[k].code == '\n') {
                return 0;
            }
        }
        return 0;
    }

    // Takes the style in force from the top of the size and color stacks and from the counters.
    // Since bold is a count, the y in "<b><b>x</b>y</b>" is still bold.
    Item Styled(char32_t code, int32_t source) const {
        Item item;
        item.code = code;
        item.source = source;
        item.pixels = sizes_.back();
        item.color = colors_.back();
        item.bold = bold_ > 0;
        item.italic = italic_ > 0;
        return item;
    }

    // Answers whether the tag was understood (and so draws nothing itself).
    bool Apply(std::string_view tag, int32_t source, std::vector<Item>& items) {
        if (tag == "b") {
            ++bold_;
            ++opened_[0];
        } else if (tag == "/b") {
            // The counter is lowered through Close, so it changes only if a tag of this kind is
            // open.
            return Close(0, [&] { --bold_; });
        } else if (tag == "i") {
            ++italic_;
            ++opened_[1];
        } else if (tag == "/i") {
            return Close(1, [&] { --italic_; });
        } else if (tag.starts_with("size=")) {
            const auto size = ParseNumber(tag.substr(5));
            if (!size) {
                return false;
            }
            // The tag's size is in text units, hence the scale. Clamping comes before rounding so
            // that a huge number cannot overflow the integer: with base 14 and scale 1, <size=100>
            // gives 56 and <size=0> gives 1.
            const float pixels = std::clamp(*size * scale_, 1.0f, static_cast<float>(largest_));
            sizes_.push_back(static_cast<int32_t>(std::lround(pixels)));
        } else if (tag == "/size") {
            // Pops and answers true only when a tag has pushed something. The bottom entry is the
            // base size and must remain, because Styled reads the top without checking.
            return sizes_.size() > 1 && (sizes_.pop_back(), true);
        } else if (tag.starts_with("color=")) {
            const auto color = ParseColor(tag.substr(6));
            if (!color) {
                return false;
            }
            colors_.push_back(*color);
        } else if (tag == "/color") {
            // As with sizes, the bottom entry is the text's own color and is not popped.
            return colors_.size() > 1 && (colors_.pop_back(), true);
        } else if (tag.starts_with("quad")) {
            const std::string_view attributes = tag.substr(4);
            const auto size = Attribute(attributes, "size");
            const auto width = Attribute(attributes, "width");
            // Without a size the box takes the current one, divided by the scale here because it
            // is multiplied by it again below.
            const auto sizeValue = size ? ParseNumber(*size) : std::optional<float>(sizes_.back() / scale_);
            const auto widthValue = width ? ParseNumber(*width) : std::optional<float>(1.0f);
            // The tag was matched by prefix alone, so this also turns away words such as
            // "quadrant", where no space follows.
            if (!sizeValue || !widthValue || (!attributes.empty() && attributes.front() != ' ')) {
                return false;
            }
            // U+FFFC is Unicode's object replacement character. It does not count as blank, so the
            // box gets a quad and its width counts at a line's end.
            Item box = Styled(U'\uFFFC', source);
            box.quad = true;
            box.pixels = std::max(1, static_cast<int32_t>(std::lround(*sizeValue * scale_)));
            // The width attribute is a multiple of the height: size 20 and width 1.5 at scale 2
            // give a box 40 pixels high and 60 wide.
            box.quadWidth = static_cast<float>(box.pixels) * *widthValue;
            items.push_back(box);
        } else if (tag == "a" || tag.starts_with("alink=") || tag.starts_with("a ")) {
            // Links change no style; they are counted only so that a closing tag can be told from
            // a stray one.
            ++opened_[2];
        } else if (tag == "/a") {
            return Close(2, [] {});
        } else {
            return false;
        }
        return true;
    }

    // `kind` is 0 for bold, 1 for italic and 2 for links. Tags are counted apart from the style
    // counters, so with a bold font style a stray "</b>" shows as text and cannot switch the bold
    // off. Each kind has its own count, so crossed tags such as "<b><i></b></i>" close too.
    template <typename Fn>
    bool Close(int kind, Fn undo) {
        if (opened_[kind] == 0) {
            return false;
        }
        --opened_[kind];
        undo();
        return true;
    }

    const TextGenerationSettings& settings_;
    float scale_;
    int32_t largest_;  // pixels
    // Stacks for nested size and color tags; never empty, since the constructor puts the base
    // value in.
    std::vector<int32_t> sizes_;
    std::vector<Color32> colors_;
    int32_t bold_ = 0;
    int32_t italic_ = 0;
    int32_t opened_[3] = {0, 0, 0};
};

// Blanks get a caret position but no quad, do not start a new line by themselves, and are where
// Wrap prefers to break.
bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000 || c == 0xA0;
}

// One item put on a line; `item` is an index into the item list, not a source position.
struct Placed {
    size_t item = 0;
    float x = 0;  // pen position within the line
    float advance = 0;
};

struct Line {
    std::vector<Placed> glyphs;
    // While the line is being filled this is the pen position, trailing blanks included; Finish
    // replaces it with the visible width.
    float width = 0;
    float ascender = 0;
    float height = 0;
    int32_t start = 0;
};

// The width is that of the widest line and the height is the sum of the line heights, line spacing
// included.
struct Layout {
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
};

// Fills each line until the next visible character would pass the limit. It keeps references to
// the font and the items, so both must outlive it.
class LineBreaker {
public:
    LineBreaker(Font& font, const std::vector<Item>& items, float maxWidth, float lineSpacing, int32_t basePixels)
        : font_(font), items_(items), maxWidth_(maxWidth), spacing_(lineSpacing), base_(basePixels) {}

    Layout Run() {
        Layout layout;
        Line line;
        for (size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (line.glyphs.empty()) {
                line.start = item.source;
            }
            if (item.code == '\n') {
                Finish(layout, line);
                // Set here in case the next line stays empty: after "a\n" the second line has no
                // item to take its start from and gets the position just past the break.
                line.start = i + 1 < items_.size() ? items_[i + 1].source : item.source + 1;
                continue;
            }
            const float advance = Advance(item, line);
            const float end = line.width + advance;
            // The small allowance absorbs float rounding. Blanks may run past the edge, and an
            // empty line takes its first character however wide, so a narrow rectangle still makes
            // progress.
            if (end > maxWidth_ + 0.01f && !line.glyphs.empty() && !IsBlank(item.code)) {
                Wrap(layout, line);
            }
            line.glyphs.push_back({i, line.width, advance});
            line.width += advance;
        }
        // The last line is finished even when empty, so an empty text still has one line with a
        // height.
        Finish(layout, line);
        return layout;
    }

private:
    float Advance(const Item& item, const Line& line) {
        if (item.quad) {
            return item.quadWidth;
        }
        // Passing false only measures, so the many trial layouts of a best fit do not fill the
        // atlas.
        const Font::Glyph& g = font_.GetGlyph(item.code, item.pixels, item.bold, false);
        float advance = g.advance;
        if (!line.glyphs.empty()) {
            const Item& previous = items_[line.glyphs.back().item];
            // The kerning call takes a single pixel size, so only neighbours of equal size and
            // weight are kerned, and boxes not at all.
            if (!previous.quad && previous.pixels == item.pixels && previous.bold == item.bold) {
                const Font::Glyph& left = font_.GetGlyph(previous.code, previous.pixels, previous.bold, false);
                advance += font_.Kerning(left, font_.GetGlyph(item.code, item.pixels, item.bold, false), item.pixels);
            }
        }
        return advance;
    }

    // Breaks after the last blank of the line when there is one, else before the current character.
    void Wrap(Layout& layout, Line& line) {
        // With no blank to break at, the whole line is finished and the current character opens
        // the next one. For "ab cd" overflowing at the d, the cut falls after the blank: "ab " is
        // finished and the c moves down.
        size_t cut = line.glyphs.size();
        for (size_t k = line.glyphs.size(); k > 0; --k) {
            if (IsBlank(items_[line.glyphs[k - 1].item].code)) {
                cut = k;
                break;
            }
        }
        // Copied out first, because Finish moves the line away and leaves a fresh one behind.
        std::vector<Placed> rest(line.glyphs.begin() + static_cast<std::ptrdiff_t>(cut), line.glyphs.end());
        line.glyphs.resize(cut);
        Finish(layout, line);
        float x = 0;
        // Positions are counted from the line's start, so the moved characters are placed again
        // from zero.
        for (Placed& p : rest) {
            p.x = x;
            x += p.advance;
        }
        if (!rest.empty()) {
            line.start = items_[rest.front().item].source;
        }
        line.glyphs = std::move(rest);
        line.width = x;
    }

    // Measures the line, adds it to the layout and resets `line` for the caller to fill again.
    void Finish(Layout& layout, Line& line) {
        // Trailing blanks take no width.
        float width = 0;
        float ascender = 0;
        float lineHeight = 0;
        for (const Placed& p : line.glyphs) {
            const Item& item = items_[p.item];
            if (!IsBlank(item.code)) {
                // Blanks are skipped, but a later visible character's position already includes
                // them, so only trailing ones drop out.
                width = p.x + p.advance;
            }
            const Font::Metrics m = font_.MetricsAt(item.pixels);
            // A box stands on the line with 0.8 of its height above the baseline: 40 pixels give
            // 32 above and 8 below.
            ascender = std::max(ascender, item.quad ? item.pixels * (1.0f - kQuadDescent) : m.ascender);
            lineHeight = std::max(lineHeight, item.quad ? std::max(m.lineHeight, float(item.pixels)) : m.lineHeight);
        }
        // An empty line has no characters to measure and takes the base size, whatever size tag is
        // open.
        if (line.glyphs.empty()) {
            const Font::Metrics m = font_.MetricsAt(base_);
            ascender = m.ascender;
            lineHeight = m.lineHeight;
        }
        line.width = width;
        line.ascender = ascender;
        line.height = lineHeight * spacing_;
        layout.width = std::max(layout.width, width);
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
        line = Line{};
    }

    Font& font_;
    const std::vector<Item>& items_;
    float maxWidth_;
    float spacing_;
    int32_t base_;
};

// Keeps the size within the range the font accepts: 14 at scale 1.5 gives 21, and 0 becomes 1.
int32_t BasePixels(const TextGenerationSettings& s, int32_t fontSize) {
    return std::clamp(static_cast<int32_t>(std::lround(fontSize * s.scaleFactor)), 1, Font::kMaxPixelSize);
}

// Fills `items` along with the layout that indexes it; the two must be kept together. The settings
// must have a font, which the callers check beforehand.
Layout LayOut(std::string_view text, const TextGenerationSettings& s, int32_t fontSize, bool wrap,
              std::vector<Item>& items) {
    const std::vector<text::DecodedChar> chars = text::DecodeUtf8(text);
    const int32_t base = BasePixels(s, fontSize);
    items = RichTextParser(s, base).Parse(chars, text);
    // Without wrapping the limit is out of reach, so only line breaks in the text end a line.
    const float maxWidth = wrap ? s.generationExtents.x : std::numeric_limits<float>::max();
    return LineBreaker(*s.font, items, maxWidth, s.lineSpacing, base).Run();
}

// Half a pixel of tolerance on both sides. The width is tested even for wrapped text, because a
// single character or box may be wider than the rectangle.
bool Fits(const Layout& layout, const TextGenerationSettings& s) {
    return layout.height <= s.generationExtents.y + 0.5f && layout.width <= s.generationExtents.x + 0.5f;
}

}  // namespace

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    // A full atlas begins again midway through a layout and moves the glyphs placed before; once more then
    // places them all in the fresh atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint32_t generation = s.font ? s.font->atlasGeneration() : 0;
        if (!PopulateOnce(text, s)) {
            return false;
        }
        // An unchanged generation means that all texture coordinates written by this pass belong
        // to the same atlas.
        if (s.font->atlasGeneration() == generation) {
            break;
        }
    }
    return true;
}

// Clears the results before checking the settings, so a refusal leaves no quads, lines or
// characters from an earlier text.
bool TextGenerator::PopulateOnce(std::string_view text, const TextGenerationSettings& s) {
    verts_.clear();
    quadSources_.clear();
    lines_.clear();
    characters_.clear();
    contentSize_ = glm::vec2(0.0f);
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!s.font || !(s.scaleFactor > 0.0f) || !std::isfinite(s.scaleFactor)) {
        return false;
    }
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    int32_t fontSize = std::max(0, s.fontSize);
    std::vector<Item> items;
    Layout layout = LayOut(text, s, fontSize, wrap, items);
    if (s.resizeTextForBestFit) {
        // The largest size between the bounds that fits the rectangle, else the smallest.
        int32_t low = std::max(1, s.resizeTextMinSize);
        int32_t high = std::max(low, s.resizeTextMaxSize);
        // Starts at the lower bound, which is therefore the answer when nothing fits.
        int32_t best = low;
        // Halves the range each time, taking it that a size above one that fails fails too. From
        // 10 to 40 it tries 25 first, then 33 if that fits or 17 if not, and needs five layouts at
        // most.
        while (low <= high) {
            const int32_t mid = (low + high) / 2;
            // Trials use their own list, so `items` is not replaced by those of a rejected size.
            std::vector<Item> trial;
            if (Fits(LayOut(text, s, mid, wrap, trial), s)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        fontSize = best;
        // Laid out again at the chosen size, since the last trial may have been another one; this
        // also brings `items` in step with the layout.
        layout = LayOut(text, s, fontSize, wrap, items);
    }
    fontSizeUsed_ = fontSize;
    contentSize_ = {layout.width, layout.height};

    const glm::vec2 extents = s.generationExtents;
    // The origin is the pivot and y points up: extents of 200 by 100 with the pivot in the middle
    // give left -100 and top 50.
    const float left = -s.pivot.x * extents.x;
    const float top = (1.0f - s.pivot.y) * extents.y;
    const auto anchor = static_cast<int32_t>(s.textAnchor);
    // The anchors are numbered row by row in threes: MiddleRight is 5, so column 2 and row 1.
    const int32_t column = anchor % 3;
    const int32_t row = std::clamp(anchor / 3, 0, 2);
    // Lines that do not fit a truncating rectangle are left out; the block is aligned as it remains.
    size_t shown = layout.lines.size();
    float shownHeight = layout.height;
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        float h = 0;
        shown = 0;
        for (const Line& line : layout.lines) {
            // Stops at the first line that does not fit, so a smaller line after it is dropped as
            // well; if the first is too tall, nothing shows.
            if (h + line.height > extents.y + 0.5f) {
                break;
            }
            h += line.height;
            ++shown;
        }
        shownHeight = h;
    }
    // With a height of 100 and 40 shown, the block moves down by 30 for the middle row and 60 for
    // the lower. A block taller than the rectangle gives a negative shift, so a centred one spills
    // out evenly above and below.
    float lineTop = top - (row == 0 ? 0.0f : (extents.y - shownHeight) * (row == 1 ? 0.5f : 1.0f));
    for (size_t l = 0; l < shown; ++l) {
        const Line& line = layout.lines[l];
        lines_.push_back({line.start, line.height, lineTop});
        const float slack = extents.x - line.width;
        // Line origin and baseline are rounded to whole pixels to keep glyph bitmaps from starting
        // between them.
        const float x0 = std::round(left + (column == 0 ? 0.0f : slack * (column == 1 ? 0.5f : 1.0f)));
        const float baseline = std::round(lineTop - line.ascender - (line.height - line.height / s.lineSpacing) * 0.5f);
        for (const Placed& p : line.glyphs) {
            const Item& item = items[p.item];
            // Recorded before the blank check, so that a caret can stand at spaces too.
            characters_.push_back({item.source, {x0 + p.x, lineTop}, p.advance});
            if (IsBlank(item.code)) {
                continue;
            }
            float gx0, gx1, gy0, gy1;
            Rect uv{0, 0, 0, 0};
            if (item.quad) {
                gx0 = x0 + p.x;
                gx1 = gx0 + item.quadWidth;
                gy0 = baseline - item.pixels * kQuadDescent;
                gy1 = gy0 + static_cast<float>(item.pixels);
            } else {
                // Here the glyph is drawn into the atlas, which may make it begin again; the
                // reference is therefore used at once and its values copied into the vertices.
                const Font::Glyph& g = s.font->GetGlyph(item.code, item.pixels, item.bold, true);
                gx0 = x0 + p.x + g.bearing.x;
                gx1 = gx0 + g.size.x;
                gy1 = baseline + g.bearing.y;
                gy0 = gy1 - g.size.y;
                uv = g.uv;
            }
            // Only the top edge is shifted; the bottom corners stay where they are.
            const float slant = item.italic ? (gy1 - gy0) * kItalicSlant : 0.0f;
            verts_.push_back(UIVertex::Make({gx0 + slant, gy1, 0}, item.color, {uv.xMin(), uv.yMax()}));
            verts_.push_back(UIVertex::Make({gx1 + slant, gy1, 0}, item.color, {uv.xMax(), uv.yMax()}));
            verts_.push_back(UIVertex::Make({gx1, gy0, 0}, item.color, {uv.xMax(), uv.yMin()}));
            verts_.push_back(UIVertex::Make({gx0, gy0, 0}, item.color, {uv.xMin(), uv.yMin()}));
            // One entry for every four vertices, so entry n belongs to vertices 4n to 4n + 3.
            quadSources_.push_back(item.source);
        }
        lineTop -= line.height;
    }
    return true;
}

// Measures at the plain font size, even when best fit is switched on, and draws nothing into the
// atlas.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) {
        return 0.0f;
    }
    std::vector<Item> items;
    return LayOut(text, settings, settings.fontSize, false, items).width;
}

// Wraps at the settings' width if wrapping is on, and counts every line, whether or not it would
// be truncated.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    if (!settings.font) {
        return 0.0f;
    }
    std::vector<Item> items;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    return LayOut(text, settings, settings.fontSize, wrap, items).height;
}

}  // namespace host
