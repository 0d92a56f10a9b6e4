/*
 * Offers pattern helpers for rich text and a walk over the laid-out glyph quads. FindAll,
 * ReplaceEach and MatchWhole all rest on MatchAt and work in byte offsets. Layout counts
 * characters in UTF-16 units instead, so UnitsOfBytes bridges the two. BoxSources uses it to find
 * where placeholder tags start, and WalkQuads takes that set to tell placeholder quads from
 * ordinary glyphs.
 */
#include "ui/effects/RichTextPatterns.h"

#include "host/render/UIVertex.h"
#include "host/text/TextGenerator.h"
#include "host/text/Utf8.h"

#include <re2/re2.h>

#include <glm/geometric.hpp>

namespace ui::richtext {

namespace {

bool MatchAt(const re2::RE2& pattern, std::string_view text, size_t from, RE2::Anchor anchor, Match& out) {
    // Group 0, the whole match, is not included in RE2's count, hence the extra one.
    const int groups = pattern.NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> pieces(static_cast<size_t>(groups));
    const re2::StringPiece input(text.data(), text.size());
    if (!pattern.Match(input, from, text.size(), anchor, pieces.data(), groups)) {
        return false;
    }
    out.start = static_cast<size_t>(pieces[0].data() - text.data());
    out.length = pieces[0].size();
    out.groups.clear();
    for (const re2::StringPiece& piece : pieces) {
        // A group that took no part in the match has a null pointer and is stored as an empty
        // string, so groups keep their numbering.
        out.groups.emplace_back(piece.data() ? std::string(piece.data(), piece.size()) : std::string());
    }
    return true;
}

}  // namespace

std::vector<Match> FindAll(const re2::RE2& pattern, std::string_view text) {
    std::vector<Match> found;
    size_t at = 0;
    Match m;
    while (at <= text.size() && MatchAt(pattern, text, at, RE2::UNANCHORED, m)) {
        // Stepping at least one byte gets past empty matches, and the loop condition still allows
        // one at the very end. For "[0-9]+" on "a12b3" the matches are (1, 2) and (4, 1).
        at = m.start + std::max<size_t>(m.length, 1);
        found.push_back(std::move(m));
    }
    return found;
}

std::string ReplaceEach(const re2::RE2& pattern, std::string_view text,
                        const std::function<std::string(const Match&)>& replace) {
    std::string out;
    size_t copied = 0;
    // Matches are collected before the first replacement, so inserted text is not searched again.
    for (const Match& m : FindAll(pattern, text)) {
        out.append(text.substr(copied, m.start - copied));
        out += replace(m);
        copied = m.start + m.length;
    }
    out.append(text.substr(copied));
    return out;
}

bool MatchWhole(const re2::RE2& pattern, std::string_view text, Match& out) {
    return MatchAt(pattern, text, 0, RE2::ANCHOR_BOTH, out);
}

// Every byte of a character gets that character's UTF-16 index, and one extra entry holds the
// total. A two-byte letter, a four-byte emoji and "a" give 0 0 1 1 1 1 3 4, as the emoji takes two
// units.
std::vector<int32_t> UnitsOfBytes(std::string_view text) {
    std::vector<int32_t> units(text.size() + 1, 0);
    const std::vector<host::text::DecodedChar> chars = host::text::DecodeUtf8(text);
    for (size_t i = 0; i < chars.size(); ++i) {
        const size_t end = i + 1 < chars.size() ? chars[i + 1].byte : text.size();
        for (size_t b = chars[i].byte; b < end; ++b) {
            units[b] = static_cast<int32_t>(chars[i].unit16);
        }
    }
    if (!chars.empty()) {
        units.back() = static_cast<int32_t>(chars.back().unit16) + (chars.back().code > 0xFFFF ? 2 : 1);
    }
    return units;
}

std::set<int32_t> BoxSources(std::string_view display) {
    // The lazy ".*?" ends each tag at its first ">", so neighbouring tags stay separate.
    static const re2::RE2 placeHolder("<quad.*?>");
    const std::vector<int32_t> units = UnitsOfBytes(display);
    std::set<int32_t> sources;
    for (const Match& m : FindAll(placeHolder, display)) {
        sources.insert(units[m.start]);
    }
    return sources;
}

void WalkQuads(const host::TextGenerator& layout, float unitsPerPixel, const std::set<int32_t>& boxSources,
               const QuadVisitor& each) {
    constexpr float kSame = 1e-10f;
    auto same = [](const glm::vec3& a, const glm::vec3& b) { return glm::dot(a - b, a - b) < kSame; };
    const auto& verts = layout.verts();
    const auto& sources = layout.quadSources();
    for (size_t i = 0; i + 3 < verts.size(); i += 4) {
        // The visitor gets a scaled copy, so its changes do not reach the layout.
        host::UIVertex quad[4] = {verts[i], verts[i + 1], verts[i + 2], verts[i + 3]};
        for (host::UIVertex& v : quad) {
            v.position *= unitsPerPixel;
        }
        // Quads whose opposite corners coincide have no area and are skipped, but they still count
        // in q, which keeps it aligned with quadSources.
        if (same(quad[0].position, quad[2].position) && same(quad[1].position, quad[3].position)) {
            continue;
        }
        const size_t q = i / 4;
        if (q < sources.size() && boxSources.contains(sources[q])) {
            glm::vec3 centre(0.0f);
            for (host::UIVertex& v : quad) {
                v.uv0 = glm::vec4(0.0f);
                centre += v.position / 4.0f;
            }
            // The centre is the mean of the four corners and lives only for this call, so a
            // visitor must copy it to keep it.
            each(q, quad, &centre);
        } else {
            each(q, quad, nullptr);
        }
    }
}

}  // namespace ui::richtext
