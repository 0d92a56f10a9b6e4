/*
 * Encodes and decodes the binary message one field at a time. Writers append to the data, and
 * readers take from a position that moves forward, so fields must be read in the order and with
 * the types they were written. Each operation first checks that the buffer is open and made for
 * its direction. The Put and Take templates do the byte work for the public methods.
 */
#include "framework/ByteBuffer.h"

#include "host/core/Error.h"

#include <bit>
#include <cmath>
#include <limits>

namespace Vossel {

namespace {

// Numbers from scripts are truncated toward zero before their low bits are taken.
uint64_t LowBits(double value) {
    // Converting NaN, an infinity or an out-of-range double to an integer is undefined in C++, so
    // such values become 0 here and in the range checks below.
    if (!std::isfinite(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    if (truncated >= 0) {
        return truncated >= 18446744073709551616.0 ? 0 : static_cast<uint64_t>(truncated);
    }
    if (truncated < -9223372036854775808.0) {
        return 0;
    }
    // A negative value goes through the signed type, since converting it straight to unsigned
    // would be undefined. The result is its two's complement: -1.9 truncates to -1 and WriteByte
    // stores 255, while 300 keeps its low eight bits and stores 44.
    return static_cast<uint64_t>(static_cast<int64_t>(truncated));
}

}  // namespace

void ByteBuffer::CheckWriting() const {
    if (closed_) {
        host::Fail("the buffer is closed");
    }
    if (!writing_) {
        host::Fail("the buffer was made for reading");
    }
}

void ByteBuffer::CheckReading(size_t count) const {
    if (closed_) {
        host::Fail("the buffer is closed");
    }
    if (writing_) {
        host::Fail("the buffer was made for writing");
    }
    // The position never passes the end of the data while the buffer is open, so this subtraction
    // cannot wrap. Adding the count to the position instead could overflow.
    if (count > data_.size() - position_) {
        host::Fail("Unable to read beyond the end of the stream.");
    }
}

template <typename U>
void ByteBuffer::PutLittle(U value) {
    CheckWriting();
    for (size_t i = 0; i < sizeof(U); ++i) {
        // Lowest byte first: the 16-bit value 0x1234 is stored as 34 12.
        data_ += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xff);
    }
}

template <typename U>
U ByteBuffer::TakeLittle() {
    CheckReading(sizeof(U));
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(U); ++i) {
        // The step through uint8_t stops a byte of 0x80 or more from being sign-extended and
        // filling the higher bits.
        value |= static_cast<uint64_t>(static_cast<uint8_t>(data_[position_ + i])) << (8 * i);
    }
    position_ += sizeof(U);
    return static_cast<U>(value);
}

template <typename U>
void ByteBuffer::PutBig(U bits) {
    CheckWriting();
    // The test comes before the decrement, so the unsigned index runs from the top byte down to 0
    // and stops. The float 1.0, with bits 0x3F800000, is stored as 3F 80 00 00.
    for (size_t i = sizeof(U); i-- > 0;) {
        data_ += static_cast<char>((bits >> (8 * i)) & 0xff);
    }
}

template <typename U>
U ByteBuffer::TakeBig() {
    CheckReading(sizeof(U));
    U value = 0;
    for (size_t i = 0; i < sizeof(U); ++i) {
        value = static_cast<U>((value << 8) | static_cast<uint8_t>(data_[position_ + i]));
    }
    position_ += sizeof(U);
    return value;
}

void ByteBuffer::WriteByte(double value) {
    PutLittle<uint8_t>(static_cast<uint8_t>(LowBits(value)));
}
void ByteBuffer::WriteShort(double value) {
    PutLittle<uint16_t>(static_cast<uint16_t>(LowBits(value)));
}
void ByteBuffer::WriteInt(double value) {
    PutLittle<uint32_t>(static_cast<uint32_t>(LowBits(value)));
}
void ByteBuffer::WriteLong(double value) {
    PutLittle<uint64_t>(LowBits(value));
}
void ByteBuffer::WriteFloat(float value) {
    PutBig<uint32_t>(std::bit_cast<uint32_t>(value));
}
void ByteBuffer::WriteDouble(double value) {
    PutBig<uint64_t>(std::bit_cast<uint64_t>(value));
}

void ByteBuffer::WriteString(const std::string& text) {
    CheckWriting();
    // The length is checked before anything is appended, because the count in front has just 16
    // bits. "ab" is stored as 02 00 61 62.
    if (text.size() > kMaxStringBytes) {
        host::Fail("WriteString takes at most {} bytes, not {}", kMaxStringBytes, text.size());
    }
    PutLittle<uint16_t>(static_cast<uint16_t>(text.size()));
    data_ += text;
}

void ByteBuffer::WriteBytes(const std::string& bytes) {
    CheckWriting();
    // The limit is that of a signed 32-bit count, since ReadBytes refuses a count that turns out
    // negative.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        host::Fail("WriteBytes takes at most 2 GB");
    }
    PutLittle<uint32_t>(static_cast<uint32_t>(bytes.size()));
    data_ += bytes;
}

int32_t ByteBuffer::ReadByte() {
    // Bytes and shorts come back unsigned: -1 written as a byte reads as 255 and as a short 65535.
    // ReadInt and ReadLong restore the sign.
    return TakeLittle<uint8_t>();
}
int32_t ByteBuffer::ReadShort() {
    return TakeLittle<uint16_t>();
}
int32_t ByteBuffer::ReadInt() {
    return static_cast<int32_t>(TakeLittle<uint32_t>());
}
int64_t ByteBuffer::ReadLong() {
    return static_cast<int64_t>(TakeLittle<uint64_t>());
}
float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(TakeBig<uint32_t>());
}
double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(TakeBig<uint64_t>());
}

std::string ByteBuffer::ReadString() {
    const size_t count = TakeLittle<uint16_t>();
    CheckReading(count);
    std::string text = data_.substr(position_, count);
    position_ += count;
    return text;
}

std::string ByteBuffer::ReadBytes() {
    const auto count = static_cast<int32_t>(TakeLittle<uint32_t>());
    if (count < 0) {
        host::Fail("ReadBytes: negative count {}", count);
    }
    // A count beyond the data is refused before anything is allocated.
    CheckReading(static_cast<size_t>(count));
    std::string bytes = data_.substr(position_, static_cast<size_t>(count));
    position_ += static_cast<size_t>(count);
    return bytes;
}

std::string ByteBuffer::ToBytes() {
    // Returns a copy, so writing can go on afterwards. It fails on a closed buffer, whose data is
    // gone.
    CheckWriting();
    return data_;
}

void ByteBuffer::Flush() {
    // The data is held in memory, so there is nothing to push out; the call still fails on a
    // closed or reading buffer.
    CheckWriting();
}

}  // namespace Vossel
