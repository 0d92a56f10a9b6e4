#pragma once

#include "puzzle/services/BoardPos.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace minigame_6 {

// Thrown by the readers of level and save texts when a text breaks its grammar; the public readers catch
// it and answer "malformed" or "nothing saved", so that no half-read record is ever handed out.
class MalformedText : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The field syntax shared by the level text and the saves: separators are single characters, and a
// number is a decimal int that may carry a sign and white space around it.
class TextFields {
public:
    TextFields() = delete;

    using Fields = std::vector<std::string_view>;

    // Every piece between separators, the empty ones included: "" is one empty field, "a=" two fields.
    static Fields Split(std::string_view text, char separator);

    static std::optional<int32_t> TryInt(std::string_view field);
    // Two numbers separated by one ",".
    static std::optional<BoardPos> TryPair(std::string_view field);

    // The throwing forms name what they were reading in the message.
    static std::string_view At(const Fields& fields, size_t index, std::string_view entry);
    static int32_t Int(const Fields& fields, size_t index, std::string_view entry);
    // A position field that must lie on the board.
    static BoardPos Cell(std::string_view field, std::string_view entry);
    static BoardPos Cell(BoardPos pos, std::string_view entry);
    // A value of an enumeration with values 0 to count - 1.
    static int32_t Kind(const Fields& fields, size_t index, int32_t count, std::string_view entry);

    [[noreturn]] static void Malformed(std::string_view what, std::string_view entry);
};

}  // namespace minigame_6
