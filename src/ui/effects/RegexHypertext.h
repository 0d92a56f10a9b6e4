#pragma once

#include "host/widgets/ClickableText.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

// A text whose web addresses, written between "<href>" and "</href>", show in cyan without the markers and open
// when clicked; scripts may add patterns of their own with a colour and a function that gets the clicked text.
class RegexHypertext : public host::ClickableText {
public:
    static constexpr std::string_view RegexUrl = "<href>https?://(?:[!-~]+\\.)+[!-~]+</href>";

    struct Entry {
        std::string RegexPattern;
        host::Color Color;
        host::ClickableText::Callback Callback;
    };

    std::vector<Entry> entries;
    std::vector<int32_t> startList;
    std::vector<int32_t> lengthList;
    std::vector<host::Color> ColorList;
    std::vector<Callback> CallList;

    void OnClick();
    void OnClick(const std::string& regexPattern, const host::Color& color, Callback onClick);
    void RemoveListeners();

    // Addresses between the markers, each ending at the first "</href>" after its start: byte offset and length
    // of every match, markers included. Linear in the text's length.
    static std::vector<std::pair<size_t, size_t>> FindAddresses(std::string_view text);
    static bool IsAddress(std::string_view text);

    static void Describe(host::script::Class<RegexHypertext>& c);

protected:
    void GetListeners() override;
    void AddListeners() override;

private:
    bool urlRegistered_ = false;
};

}  // namespace ui
