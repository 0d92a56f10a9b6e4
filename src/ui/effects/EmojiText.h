#pragma once

#include "host/widgets/Text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// A text that draws still emoji from an atlas: the box of each "<quad name=NAME ...>" whose name the emoji table
// knows is made square and given the emoji's cell through uv1, which the "UI/EmojiText" shader draws from.
class EmojiText : public host::Text {
public:
    struct EmojiInfo {
        float x = 0;
        float y = 0;
        float size = 0;
        int32_t len = 0;
    };

    // Insets a cell by a 64th of its side, so that neighbouring cells never bleed in.
    static constexpr float kInset = 0.03125f * 0.5f;
    static constexpr const char* kTable = "emoji";

    // The table, loaded by the first mesh build of any emoji text.
    static const std::map<std::string, EmojiInfo, std::less<>>& EmojiIndex();
    // Reads a table text: a header line, then tab-separated fields with the name in 1 and x, y, size in 3 to 5.
    // A line that cannot be read stops the reading there, with an error; what was read before stays.
    static std::map<std::string, EmojiInfo, std::less<>> ReadTable(std::string_view text);
    // Forgets the loaded table (tests).
    static void ForgetIndex();

    void Start() override;
    static void Describe(host::script::Class<EmojiText>& c);

protected:
    void OnPopulateMesh(host::VertexHelper& vh) override;

private:
    static std::optional<std::map<std::string, EmojiInfo, std::less<>>>& Index();
};

}  // namespace ui
