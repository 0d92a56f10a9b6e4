#pragma once

#include "host/widgets/InputField.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// An input field that types a ballot box (U+2610) for each 16-bit unit that matches one of its patterns: by
// default every surrogate (so a character beyond the Basic Multilingual Plane gives two) and the dingbats
// U+2702 to U+27B0.
class UIInputFieldFilterEmoji : public host::InputField {
public:
    static constexpr int32_t kBallotBox = 0x2610;

    std::vector<std::string> patterns;

    int32_t MyOnValidateInput(const std::string& text, int32_t charIndex, int32_t addedChar) const;
    bool BEmoji(int32_t unit) const;
    void AddPatterns(const std::string& s) { patterns.push_back(s); }
    void ClearPatterns(const std::string& /*s*/) { patterns.clear(); }

    void Awake() override;

    static void Describe(host::script::Class<UIInputFieldFilterEmoji>& c);
};

}  // namespace ui
