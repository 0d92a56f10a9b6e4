/*
 * Draws text with clickable byte ranges and finds which of them a click hits. Each mesh build
 * strips the markers, lays out the text, lets the subclass register its ranges, then colours their
 * glyphs and records the glyph boxes. Clicks are tested against those recorded boxes, so they
 * follow the last build.
 */
#include "host/widgets/ClickableText.h"

#include "host/core/Log.h"
#include "host/input/PointerEventData.h"
#include "host/script/Class.h"
#include "host/text/Utf8.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/VertexHelper.h"

#include <algorithm>

namespace host {

// One pass over the bytes, with no pairing of markers: "a<href>b" gives "ab". Text that only forms
// a marker once another is removed stays in.
std::string ClickableText::RemoveMarkers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, kOpenMarker.size(), kOpenMarker) == 0) {
            at += kOpenMarker.size();
        } else if (text.compare(at, kCloseMarker.size(), kCloseMarker) == 0) {
            at += kCloseMarker.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

bool ClickableText::AddRange(int32_t start, int32_t length, const Color& color, Callback callback) {
    const auto size = static_cast<int64_t>(shown_.size());
    // The end is summed in 64 bits, so a huge length cannot wrap round and pass the check.
    if (!callback || start < 0 || start >= size || length <= 0 || int64_t{start} + length > size) {
        LogWarning("{}: refused the clickable range {} + {} of a {}-byte text", name(), start, length, size);
        return false;
    }
    ranges_.push_back({start, length, color, std::move(callback), {}});
    return true;
}

void ClickableText::OnPopulateMesh(VertexHelper& vh) {
    GetListeners();
    shown_ = RemoveMarkers(text_);
    if (!font_) {
        return;
    }
    Generate(shown_);
    // Ranges are registered after `shown_` is set, because AddRange checks against it, and before
    // the glyph loop, which fills their boxes.
    ClearRanges();
    AddListeners();

    // Glyphs name their source in 16-bit units; ranges count bytes.
    std::vector<uint32_t> byteOfUnit;
    for (const text::DecodedChar& c : text::DecodeUtf8(shown_)) {
        // A character of two units leaves a gap, filled with its own first byte: a four-byte emoji
        // followed by "a" gives 0, 0, 4.
        byteOfUnit.resize(c.unit16, byteOfUnit.empty() ? 0 : byteOfUnit.back());
        byteOfUnit.push_back(c.byte);
    }
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const auto& verts = generator_.verts();
    const auto& sources = generator_.quadSources();
    for (size_t i = 0; i + 3 < verts.size(); i += 4) {
        UIVertex quad[4] = {verts[i], verts[i + 1], verts[i + 2], verts[i + 3]};
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (UIVertex& v : quad) {
            v.position *= unitsPerPixel;
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
        }
        const size_t q = i / 4;
        // A quad without a source gets an index past the table, so it is drawn but joins no range.
        const auto unit = q < sources.size() ? static_cast<size_t>(sources[q]) : byteOfUnit.size();
        if (unit < byteOfUnit.size()) {
            const auto byte = static_cast<int32_t>(byteOfUnit[unit]);
            for (Range& r : ranges_) {
                if (byte >= r.start && byte < r.start + r.length) {
                    const Color32 c = Color32::From(r.color);
                    for (UIVertex& v : quad) {
                        // The range's colour replaces the text's, but the alphas multiply, so a
                        // faded text keeps its ranges faded. Where ranges overlap, the last one's
                        // colour wins.
                        v.color = {c.r, c.g, c.b, static_cast<uint8_t>(c.a * v.color.a / 255)};
                    }
                    r.boxes.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
                }
            }
        }
        vh.AddUIVertexQuad(quad);
    }
}

int32_t ClickableText::ClickAt(const glm::vec2& p) {
    // Callbacks may change the text and so the ranges: call from a copy.
    std::vector<std::pair<Callback, std::string>> hits;
    for (const Range& r : ranges_) {
        // A range has one box per glyph but is called at most once per click. Box edges count as
        // inside, so a point on a shared edge can hit two neighbouring ranges.
        const bool hit = std::any_of(r.boxes.begin(), r.boxes.end(), [&](const Rect& b) {
            return p.x >= b.x && p.x <= b.x + b.width && p.y >= b.y && p.y <= b.y + b.height;
        });
        if (hit) {
            hits.emplace_back(r.callback, shown_.substr(static_cast<size_t>(r.start), static_cast<size_t>(r.length)));
        }
    }
    for (const auto& [callback, text] : hits) {
        callback(text);
    }
    return static_cast<int32_t>(hits.size());
}

void ClickableText::OnPointerClick(PointerEventData& eventData) {
    glm::vec2 local;
    if (RectTransform::ScreenPointToLocalPointInRectangle(rectTransform(), eventData.position,
                                                          eventData.pressEventCamera(), local)) {
        ClickAt(local);
    }
}

void ClickableText::Describe(script::Class<ClickableText>& c) {
    c.Extends<Text>();
}

}  // namespace host
