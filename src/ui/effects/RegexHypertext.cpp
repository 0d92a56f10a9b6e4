/*
 * Finds the clickable parts of a text and ties each to a colour and a callback. OnClick only
 * records an entry; GetListeners later matches the entries against the text and fills four
 * parallel lists, which AddListeners hands to the base class as ranges. Matching runs on the text
 * as set, with its markers, whereas ranges refer to the shown text without them, so offsets are
 * converted in between. Web addresses take a hand-written linear scan, and other patterns go
 * through RE2.
 */
#include "ui/effects/RegexHypertext.h"

#include "host/core/Log.h"
#include "host/platform/Device.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <re2/re2.h>

#include <algorithm>

namespace ui {

namespace {

constexpr host::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

bool Printable(char c) {
    return c >= '!' && c <= '~';
}

// Byte positions of every marker in the text, in order, with their lengths.
std::vector<std::pair<size_t, size_t>> Markers(std::string_view text) {
    std::vector<std::pair<size_t, size_t>> found;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        for (std::string_view marker : {host::ClickableText::kOpenMarker, host::ClickableText::kCloseMarker}) {
            if (text.compare(at, marker.size(), marker) == 0) {
                found.emplace_back(at, marker.size());
                // Leaves the position on the marker's last byte, so the search from at + 1 resumes
                // right behind it.
                at += marker.size() - 1;
                break;
            }
        }
    }
    return found;
}

}  // namespace

// Applies the address rule of RegexUrl to a bare address without markers. After the scheme, "a.b"
// is the shortest form that passes; ".ab" fails because its only dot has nothing before it.
bool RegexHypertext::IsAddress(std::string_view text) {
    std::string_view rest;
    if (text.starts_with(kHttps)) {
        rest = text.substr(kHttps.size());
    } else if (text.starts_with(kHttp)) {
        rest = text.substr(kHttp.size());
    } else {
        return false;
    }
    if (rest.size() < 3 || !std::all_of(rest.begin(), rest.end(), Printable)) {
        return false;
    }
    // Runs ending in dots, then one more run: some dot with a character on either side.
    return rest.substr(1, rest.size() - 2).find('.') != std::string_view::npos;
}

std::vector<std::pair<size_t, size_t>> RegexHypertext::FindAddresses(std::string_view text) {
    std::vector<std::pair<size_t, size_t>> found;
    // Prefix counts make each candidate's check constant-time: characters outside the printable range and dots.
    std::vector<uint32_t> blanks(text.size() + 1, 0), dots(text.size() + 1, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        blanks[i + 1] = blanks[i] + (Printable(text[i]) ? 0 : 1);
        dots[i + 1] = dots[i] + (text[i] == '.' ? 1 : 0);
    }
    // Both positions only move forward, which keeps the scan linear. A closing marker that lies
    // before the current body is skipped for good, since later bodies start even further on.
    size_t close = text.find(kCloseMarker);
    size_t open = text.find(kOpenMarker);
    while (open != std::string_view::npos && close != std::string_view::npos) {
        const size_t body = open + kOpenMarker.size();
        while (close != std::string_view::npos && close < body) {
            close = text.find(kCloseMarker, close + 1);
        }
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view address = text.substr(body, close - body);
        const size_t scheme = address.starts_with(kHttps)  ? kHttps.size()
                              : address.starts_with(kHttp) ? kHttp.size()
                                                           : 0;
        const size_t rest = body + scheme;
        const bool valid =
            scheme > 0 && close >= rest + 3 && blanks[close] == blanks[rest] && dots[close - 1] > dots[rest + 1];
        if (valid) {
            const size_t end = close + kCloseMarker.size();
            found.emplace_back(open, end - open);
            open = text.find(kOpenMarker, end);
            close = text.find(kCloseMarker, end);
        } else {
            open = text.find(kOpenMarker, open + 1);
        }
    }
    return found;
}

void RegexHypertext::OnClick() {
    // A second call would open every address twice.
    if (std::exchange(urlRegistered_, true)) {
        return;
    }
    OnClick(std::string(RegexUrl), kCyan, [](const std::string& address) { host::Device::OpenUrl(address); });
}

void RegexHypertext::OnClick(const std::string& regexPattern, const host::Color& color, Callback onClick) {
    // An empty pattern would match at every position, so it is dropped along with entries that
    // have no callback.
    if (!onClick || regexPattern.empty()) {
        return;
    }
    entries.push_back({regexPattern, color, std::move(onClick)});
}

// Clearing the flag as well lets the parameterless OnClick register the address entry again
// afterwards.
void RegexHypertext::RemoveListeners() {
    ClearRanges();
    entries.clear();
    urlRegistered_ = false;
}

void RegexHypertext::GetListeners() {
    startList.clear();
    lengthList.clear();
    ColorList.clear();
    CallList.clear();
    const std::vector<std::pair<size_t, size_t>> markers = Markers(text_);
    std::vector<size_t> removedBefore(markers.size() + 1, 0);  // marker bytes before marker i
    for (size_t i = 0; i < markers.size(); ++i) {
        removedBefore[i + 1] = removedBefore[i] + markers[i].second;
    }
    // Where a byte of the text as set lands in the shown text: its offset less the marker bytes before it.
    auto shownAt = [&](size_t at) {
        const auto after = std::lower_bound(markers.begin(), markers.end(), at,
                                            [](const auto& marker, size_t value) { return marker.first < value; });
        const auto count = static_cast<size_t>(after - markers.begin());
        size_t removed = removedBefore[count];
        if (count > 0) {
            const auto& [position, length] = markers[count - 1];
            removed -= length - std::min(length, at - position);
        }
        return static_cast<int32_t>(at - removed);
    };
    for (const Entry& entry : entries) {
        std::vector<std::pair<size_t, size_t>> matches;
        // The choice is made by comparing the pattern's text, so a script that registers this same
        // pattern also gets the linear scan.
        if (entry.RegexPattern == RegexUrl) {
            matches = FindAddresses(text_);
        } else {
            const RE2 pattern(entry.RegexPattern, RE2::Quiet);
            if (!pattern.ok()) {
                host::LogWarning("{}: the pattern {} does not parse", name(), entry.RegexPattern);
                // A pattern that does not parse costs only its own entry; the others still get
                // their ranges.
                continue;
            }
            re2::StringPiece input(text_), match;
            size_t at = 0;
            // The whole text is passed with a start offset, so "^" keeps meaning the start of the
            // text and the match pointer can be turned into an offset into text_.
            while (at <= text_.size() && pattern.Match(input, at, text_.size(), RE2::UNANCHORED, &match, 1)) {
                const auto start = static_cast<size_t>(match.data() - text_.data());
                matches.emplace_back(start, match.size());
                // An empty match still moves on by one byte, otherwise the loop would find it
                // again forever.
                at = start + std::max<size_t>(match.size(), 1);
            }
        }
        for (const auto& [start, length] : matches) {
            const int32_t shownStart = shownAt(start);
            startList.push_back(shownStart);
            // Both ends are converted separately, so markers within the match do not count towards
            // the length.
            lengthList.push_back(shownAt(start + length) - shownStart);
            ColorList.push_back(entry.Color);
            CallList.push_back(entry.Callback);
        }
    }
}

void RegexHypertext::AddListeners() {
    for (size_t i = 0; i < startList.size(); ++i) {
        AddRange(startList[i], lengthList[i], ColorList[i], CallList[i]);
    }
}

void RegexHypertext::Describe(host::script::Class<RegexHypertext>& c) {
    c.Extends<host::ClickableText>();
    c.Method("OnClick", [](RegexHypertext& t) { t.OnClick(); });
    c.Method("OnClick", [](RegexHypertext& t, const std::string& pattern, host::Color color,
                           std::function<void(std::string)> onClick) {
        // The test has to be made here: the lambda wrapped around an empty function would itself
        // count as a valid callback and get past the check in OnClick.
        if (onClick) {
            t.OnClick(pattern, color, [onClick](const std::string& text) { onClick(text); });
        }
    });
    c.Method("RemoveListeners", &RegexHypertext::RemoveListeners);
}

}  // namespace ui
