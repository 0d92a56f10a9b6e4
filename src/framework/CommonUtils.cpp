/*
 * Provides the text clean-up and child handling that UI code shares. Rich text is stripped in two
 * passes over one tag matcher, sizes and then colours. The child helpers suit lists that reuse
 * their entries: NewObjectI takes an existing child or makes one, and HideChildren and
 * ActiveChildren switch ranges of them on or off.
 */
#include "framework/CommonUtils.h"

#include "host/core/Log.h"
#include "host/core/Split.h"
#include "host/graph/Transform.h"
#include "host/graph/World.h"

#include <re2/re2.h>

#include <algorithm>
#include <charconv>

namespace {

// Bounds the opening and the closing tags collected in a pass, separately.
constexpr int kMaxTags = 10;

void RemoveAll(std::string& text, const std::string& what) {
    // An empty search text would be found at every position and erase nothing, so the loop would
    // never end.
    if (what.empty()) {
        return;
    }
    // The search resumes where the text was cut and does not look back, so a match formed across
    // the cut stays: removing "ab" from "aabb" leaves "ab".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
}

// The children of [start, end) of a range given by a start and a count (negative: to the last child).
std::pair<int32_t, int32_t> Range(const host::Transform& t, int32_t start, int32_t count) {
    // A negative start is raised to 0, but the end is still counted from the original value: start
    // -1 with count 3 covers children 0 and 1. If the end lies before the first child, the
    // callers' range is empty.
    const int32_t first = std::max(0, start);
    const int32_t end = count < 0 ? t.childCount() : std::min(t.childCount(), start + count);
    return {first, end};
}

}  // namespace

std::string CommonUtils::_trim_rich_string(const std::string& text, const std::string& openingPattern,
                                           const std::string& openingPrefix, const std::string& closingTag) {
    const RE2 pattern(openingPattern);
    std::vector<rich_setting> opening;
    size_t from = 0;
    re2::StringPiece groups[2];
    while (static_cast<int>(opening.size()) < kMaxTags &&
           pattern.Match(text, from, text.size(), RE2::UNANCHORED, groups, 2)) {
        rich_setting tag;
        tag.pIdx = static_cast<int32_t>(groups[0].data() - text.data());
        tag.settingParam = std::string(groups[1]);
        // The prefix, the parameter and the closing ">": for "<size=20>" that is 6 + 2 + 1 = 9.
        tag.pLength = static_cast<int32_t>(openingPrefix.size() + groups[1].size() + 1);
        // The pattern's last group swallows the text after the tag, so the search resumes right
        // behind the tag itself. Otherwise nested and later tags would be skipped.
        from = static_cast<size_t>(tag.pIdx + tag.pLength);
        opening.push_back(std::move(tag));
    }
    std::vector<int32_t> closing;
    for (size_t at = text.find(closingTag); at != std::string::npos && static_cast<int>(closing.size()) < kMaxTags;
         at = text.find(closingTag, at + closingTag.size())) {
        closing.push_back(static_cast<int32_t>(at + closingTag.size()));
    }
    for (int32_t end : closing) {
        // Pairs like brackets: a closing tag claims the nearest free opening before it, and sIdx
        // is 0 while an opening is free. In "<size=20>a<size=30>b</size></size>" the first closing
        // tag claims the opening at 10 and the second the one at 0. A closing tag that finds none
        // returns the text unchanged.
        auto it = std::find_if(opening.rbegin(), opening.rend(),
                               [&](const rich_setting& tag) { return tag.sIdx <= 0 && tag.pIdx < end; });
        if (it == opening.rend()) {
            return text;
        }
        it->sIdx = end;
    }
    std::stable_sort(opening.begin(), opening.end(),
                     [](const rich_setting& a, const rich_setting& b) { return a.pIdx < b.pIdx; });
    std::string result = text;
    for (const auto& tag : opening) {
        // Removal goes by the tag's text, not its recorded position, so earlier cuts cannot make
        // it miss. Openings with the same parameter all go at once.
        RemoveAll(result, openingPrefix + tag.settingParam + ">");
    }
    RemoveAll(result, closingTag);
    return result;
}

std::string CommonUtils::trim_rich_string(const std::string& text) {
    // The colour pass works on the result of the size pass:
    // "<size=20><color=#ff0000>Hi</color></size>" becomes "<color=#ff0000>Hi</color>" and then
    // "Hi".
    const std::string sized = _trim_rich_string(text, R"(<size=(\d+)>(.+))", "<size=", "</size>");
    return _trim_rich_string(sized, R"(<color=(#[a-f0-9]{6}|#[a-f0-9]{4})>(.+))", "<color=", "</color>");
}

float CommonUtils::trim_convert_float(const std::string& text) {
    std::string number = text;
    for (char& c : number) {
        if (c < '0' || c > '9') {
            c = '.';
        }
    }
    float value = 0;
    // Looked up in the original text, because the loop has already turned a minus into a point and
    // "-5" would parse as 0.5.
    const bool negative = text.find('-') != std::string::npos;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be consumed: "1.2.3" stops at the second point and is rejected.
    if (negative || number.empty() || error != std::errc() || end != number.data() + number.size()) {
        host::LogError("Cannot Parse Float: {}", text);
        return 0;
    }
    return value;
}

host::GameObject* CommonUtils::NewObjectI(const host::GameObject* templateObject, host::Transform* parent,
                                          int32_t index) {
    host::GameObject* child = nullptr;
    // An index within the parent's children reuses that child and ignores the template. With three
    // children, index 1 reuses one, while index 3 or -1 makes a new object. Without a template
    // there is then nothing to make and the result is null.
    if (parent && index >= 0 && index < parent->childCount()) {
        child = &parent->GetChild(index)->gameObject();
    } else if (templateObject) {
        child = host::World::Instance().Instantiate(*templateObject);
        child->transform().setPosition(glm::vec3(0.0f));
        child->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (parent) {
            child->transform().SetParent(parent, true);
        }
    }
    if (child) {
        // A reused child may have been switched off by HideChildren or ActiveChildren.
        child->SetActive(true);
    }
    return child;
}

void CommonUtils::HideChildren(host::Transform* transform, int32_t start, int32_t count) {
    if (!transform) {
        return;
    }
    // Children outside the range keep their state, unlike in ActiveChildren.
    const auto [first, end] = Range(*transform, start, count);
    for (int32_t i = first; i < end; ++i) {
        transform->GetChild(i)->gameObject().SetActive(false);
    }
}

void CommonUtils::ActiveChildren(host::Transform* transform, int32_t start, int32_t count) {
    if (!transform) {
        return;
    }
    const auto [first, end] = Range(*transform, start, count);
    // Runs past the range to the last child, so surplus entries are switched off. With five
    // children, start 1 and count 2, children 1 and 2 go on, 3 and 4 go off, and 0 is left as it
    // is.
    for (int32_t i = first; i < transform->childCount(); ++i) {
        transform->GetChild(i)->gameObject().SetActive(i < end);
    }
}

std::vector<std::string> CommonUtils::SplitKeepingEmpty(const std::string& text, char separator) {
    const std::vector<std::string_view> views = host::SplitKeepingEmpty(text, separator);
    // Copies the views into strings of their own, so the result does not depend on the lifetime of
    // the text.
    return std::vector<std::string>(views.begin(), views.end());
}
