/*
 * Filters typed units through a list of patterns. Awake adds the default patterns and installs a
 * validation callback, which replaces a unit by the ballot box when BEmoji finds a match.
 */
#include "ui/lists/UIInputFieldFilterEmoji.h"

#include "host/script/Class.h"

#include <re2/re2.h>
#include <utf8.h>

#include <iterator>

namespace ui {

namespace {

const char* const kSurrogates = "\\p{Cs}";
const char* const kDingbats = "[\\x{2702}-\\x{27B0}]";
constexpr int32_t kFirstSurrogate = 0xD800;
constexpr int32_t kLastSurrogate = 0xDFFF;

}  // namespace

void UIInputFieldFilterEmoji::Awake() {
    InputField::Awake();
    // The defaults are appended, so patterns added before waking stay in the list.
    patterns.emplace_back(kSurrogates);
    patterns.emplace_back(kDingbats);
    // The callback holds a Ref instead of a bare pointer; once the field is gone, units pass
    // unchanged.
    onValidateInput = [self = host::Ref<UIInputFieldFilterEmoji>(this)](const std::string& text, int32_t index,
                                                                        int32_t unit) {
        return self ? self->MyOnValidateInput(text, index, unit) : unit;
    };
}

bool UIInputFieldFilterEmoji::BEmoji(int32_t unit) const {
    const bool surrogate = unit >= kFirstSurrogate && unit <= kLastSurrogate;
    std::string typed;
    if (!surrogate) {
        utf8::append(static_cast<char32_t>(unit), std::back_inserter(typed));
    }
    // The first match decides. 0x2702 is written as UTF-8 and matches the dingbats, while 0xD83D
    // matches by its range alone and is not tried against the other patterns.
    for (const std::string& pattern : patterns) {
        // A lone surrogate cannot be written in UTF-8, where the patterns run: its class is tested on the unit.
        if (pattern == kSurrogates ? surrogate : (!surrogate && RE2::PartialMatch(typed, RE2(pattern)))) {
            return true;
        }
    }
    return false;
}

int32_t UIInputFieldFilterEmoji::MyOnValidateInput(const std::string& /*text*/, int32_t /*charIndex*/,
                                                   int32_t addedChar) const {
    // Clearing the patterns turns the filter off.
    if (patterns.empty()) {
        return addedChar;
    }
    return BEmoji(addedChar) ? kBallotBox : addedChar;
}

void UIInputFieldFilterEmoji::Describe(host::script::Class<UIInputFieldFilterEmoji>& c) {
    c.Extends<host::InputField>();
}

}  // namespace ui
