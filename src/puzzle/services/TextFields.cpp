/*
 * Splits text into fields and turns them into numbers, pairs and board positions. The work is
 * layered: the `Try` forms answer nothing on bad input, and the others build on them and throw
 * through `Malformed`, quoting the whole entry so that the message shows where the text broke.
 * Fields are views into the caller's text, which must outlive them.
 */
#include "puzzle/services/TextFields.h"

#include "host/core/Split.h"

#include <fmt/format.h>

#include <charconv>

namespace minigame_6 {
namespace {

// The white space a number may carry: space, tab, line feed, vertical tab, form feed, carriage return.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

TextFields::Fields TextFields::Split(std::string_view text, char separator) {
    return host::SplitKeepingEmpty(text, separator);
}

std::optional<int32_t> TextFields::TryInt(std::string_view field) {
    field = TrimBlanks(field);
    // `from_chars` accepts a minus but no plus, so the plus is removed by hand. A minus right
    // after it is refused here, or "+-5" would read as -5.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
        if (!field.empty() && field.front() == '-') {
            return std::nullopt;
        }
    }
    int32_t value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, error] = std::from_chars(field.data(), end, value);
    // The number must fill the whole field and fit 32 bits: " +7 " gives 7, while "12a" stops
    // early and "2147483648" overflows, so both give nothing.
    if (field.empty() || error != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<BoardPos> TextFields::TryPair(std::string_view field) {
    const Fields parts = Split(field, ',');
    // An extra separator counts as a field, so "3,4," has three parts and is refused.
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto x = TryInt(parts[0]);
    const auto y = TryInt(parts[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return BoardPos{*x, *y};
}

std::string_view TextFields::At(const Fields& fields, size_t index, std::string_view entry) {
    if (index >= fields.size()) {
        Malformed("a missing field", entry);
    }
    return fields[index];
}

int32_t TextFields::Int(const Fields& fields, size_t index, std::string_view entry) {
    const auto value = TryInt(At(fields, index, entry));
    if (!value) {
        Malformed("a field that is not a number", entry);
    }
    return *value;
}

BoardPos TextFields::Cell(std::string_view field, std::string_view entry) {
    const auto pos = TryPair(field);
    if (!pos) {
        Malformed("a position that is not two numbers", entry);
    }
    return Cell(*pos, entry);
}

BoardPos TextFields::Cell(BoardPos pos, std::string_view entry) {
    if (!IsOnBoard(pos)) {
        Malformed("a position off the board", entry);
    }
    return pos;
}

int32_t TextFields::Kind(const Fields& fields, size_t index, int32_t count, std::string_view entry) {
    const int32_t value = Int(fields, index, entry);
    // With a count of 3, the values 0, 1 and 2 pass and 3 throws.
    if (value < 0 || value >= count) {
        Malformed("an unknown type", entry);
    }
    return value;
}

void TextFields::Malformed(std::string_view what, std::string_view entry) {
    throw MalformedText(fmt::format("{} in \"{}\"", what, entry));
}

}  // namespace minigame_6
