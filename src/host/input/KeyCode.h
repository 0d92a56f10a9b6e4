#pragma once

#include <cstdint>

namespace host {

// Keys the client reads. Printable keys carry their ASCII code; Escape is also the device's back key.
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha9 = 57,
    A = 97,
    Z = 122,
    Delete = 127,
    // Keys without a character follow.
    UpArrow = 256,
    DownArrow,
    RightArrow,
    LeftArrow,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
};

}  // namespace host
