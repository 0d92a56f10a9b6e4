/*
 * Declares a message buffer whose direction is fixed at construction. A writer collects fields and
 * hands them over with ToBytes before Close; a reader starts with the received bytes and consumes
 * them from the front. Using the wrong direction, or a closed buffer, is an error.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vossel {

// A binary message for scripts, made either for writing or for reading. Integers are little-endian, floats and
// doubles big-endian; texts and byte strings carry a count first.
class ByteBuffer {
public:
    ByteBuffer() : writing_(true) {}
    // Without a value the buffer is for writing. An empty string still counts as a value and gives
    // a reading buffer with nothing in it.
    explicit ByteBuffer(std::optional<std::string> bytes)
        : writing_(!bytes), data_(bytes ? std::move(*bytes) : std::string()) {}

    // Final: the checks test the closed flag first, so every later read or write fails. Closing
    // again does no harm.
    void Close() {
        closed_ = true;
        data_.clear();
    }

    void WriteByte(double value);
    void WriteShort(double value);
    void WriteInt(double value);
    void WriteLong(double value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(const std::string& text);
    void WriteBytes(const std::string& bytes);
    void WriteBuffer(const std::string& bytes) { WriteBytes(bytes); }

    int32_t ReadByte();
    int32_t ReadShort();
    int32_t ReadInt();
    int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    std::string ReadBytes();
    std::string ReadBuffer() { return ReadBytes(); }

    std::string ToBytes();
    void Flush();

private:
    // The largest length that the two-byte count can hold.
    static constexpr size_t kMaxStringBytes = 65535;
    void CheckWriting() const;
    void CheckReading(size_t count) const;
    template <typename U>
    void PutLittle(U value);
    template <typename U>
    U TakeLittle();
    template <typename U>
    void PutBig(U bits);
    template <typename U>
    U TakeBig();

    bool writing_;
    bool closed_ = false;
    std::string data_;
    // Index of the next byte to read; writing appends to the data and leaves it alone.
    size_t position_ = 0;
};

}  // namespace Vossel
