/*
 * Turns a tap on a text into the address of the link under it and opens that address. The source
 * string is scanned for link spans, the laid-out glyph boxes are searched for the tapped one, and
 * the glyph's source index picks the span. Nothing is kept between taps, so a changed text needs
 * no refresh here.
 */
#include "puzzle/screens/LinkOpener.h"

#include "framework/CommonUtils.h"
#include "host/graph/GameObject.h"
#include "host/input/PointerEventData.h"
#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

#include <utf8.h>

#include <algorithm>
#include <vector>

namespace minigame_6 {

namespace {

constexpr std::string_view kOpen = "<alink=";
constexpr std::string_view kClose = "</a>";

struct LinkSpan {
    int32_t begin = 0;  // 16-bit units of the source text, as the text generator counts them
    int32_t end = 0;
    std::string address;
};

// Byte offsets and 16-bit units differ outside ASCII: "é" is two bytes but one unit. The cut must
// fall between whole characters, which holds here because both callers cut next to an ASCII
// bracket.
int32_t Units(const std::string& text, size_t bytes) {
    std::u16string units;
    utf8::utf8to16(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bytes), std::back_inserter(units));
    return static_cast<int32_t>(units.size());
}

// In "a<alink=x>hi</a>" the tag starts at 1 and its '>' is at 9, giving begin 10, end 12 and
// address "x".
std::vector<LinkSpan> Links(const std::string& text) {
    std::vector<LinkSpan> spans;
    size_t at = 0;
    while ((at = text.find(kOpen, at)) != std::string::npos) {
        const size_t nameEnd = text.find('>', at);
        const size_t close = nameEnd == std::string::npos ? nameEnd : text.find(kClose, nameEnd);
        if (close == std::string::npos) {
            // A tag that is never closed ends the scan; the links found before it still count.
            break;
        }
        spans.push_back({Units(text, nameEnd + 1), Units(text, close),
                         text.substr(at + kOpen.size(), nameEnd - at - kOpen.size())});
        at = close + kClose.size();
    }
    return spans;
}

}  // namespace

std::optional<std::string> LinkOpener::LinkAt(const glm::vec2& screenPoint, const host::Camera* camera) const {
    const auto* text = gameObject().GetComponent<host::Text>();
    const auto* rect = dynamic_cast<const host::RectTransform*>(&transform());
    glm::vec2 local;
    if (!text || !rect || !host::RectTransform::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local)) {
        return std::nullopt;
    }
    const std::vector<LinkSpan> spans = Links(text->text());
    const host::TextGenerator& layout = text->cachedTextGenerator();
    const auto& verts = layout.verts();
    const auto& sources = layout.quadSources();
    // Brings the tap to the scale of the generated vertices before the two are compared.
    const glm::vec2 pixel = local * text->pixelsPerUnit();
    // Four vertices make one glyph box; the second test stops before a quad whose corners are not
    // all there.
    for (size_t quad = 0; quad < sources.size() && quad * 4 + 3 < verts.size(); ++quad) {
        glm::vec2 low(verts[quad * 4].position);
        glm::vec2 high = low;
        for (size_t corner = 1; corner < 4; ++corner) {
            low = glm::min(low, glm::vec2(verts[quad * 4 + corner].position));
            high = glm::max(high, glm::vec2(verts[quad * 4 + corner].position));
        }
        if (pixel.x < low.x || pixel.x > high.x || pixel.y < low.y || pixel.y > high.y) {
            continue;
        }
        const int32_t source = sources[quad];
        for (const LinkSpan& span : spans) {
            // The end is exclusive, since it is the unit where the closing tag starts.
            if (source >= span.begin && source < span.end) {
                return span.address;
            }
        }
    }
    return std::nullopt;
}

void LinkOpener::OnPointerClick(host::PointerEventData& eventData) {
    if (auto address = LinkAt(eventData.position, eventData.pressEventCamera())) {
        CommonUtils::OpenURL(*address);
    }
}

void LinkOpener::Describe(host::script::Class<LinkOpener>& c) {
    c.Extends<host::Component>();
}

}  // namespace minigame_6
