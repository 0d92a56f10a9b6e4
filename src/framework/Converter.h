/*
 * Reverses the bytes of 2-, 4- or 8-byte values through an unsigned integer of the same size, so
 * floats are handled as bit patterns.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace Vossel {

// Byte-order conversions of single numbers; this platform is little-endian.
class Converter {
public:
    template <typename T>
    static T swapByteOrder(T value) {
        using U = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
        U bits = std::bit_cast<U>(value);
        U swapped = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            // Takes the lowest byte of bits and pushes it in from the right: 0x1234 gives 0x34,
            // then 0x3412.
            swapped = static_cast<U>((swapped << 8) | (bits & 0xff));
            bits = static_cast<U>(bits >> 8);
        }
        return std::bit_cast<T>(swapped);
    }
    template <typename T>
    static T GetBigEndian(T value) {
        // The swap is its own inverse, so this also turns a big-endian value back into a native
        // one.
        return swapByteOrder(value);
    }
    template <typename T>
    static T GetLittleEndian(T value) {
        return value;
    }
};

// Event codes of the socket connection.
struct Protocal {
    static constexpr int32_t Connect = 101;
    static constexpr int32_t Exception = 102;
    static constexpr int32_t Disconnect = 103;
};

}  // namespace Vossel
