#include "entries/Entries.h"

#include "framework/ByteBuffer.h"
#include "host/core/Error.h"

#include <cmath>

namespace vossel::fuzz {

namespace {

// A script reads a message the server sent in some order of its own; each read that succeeds is written back
// into a second buffer, which must come out as the bytes that were read.
constexpr size_t kMaxReads = 64;
constexpr double kExactLongs = 9007199254740992.0;  // 2^53: longs up to here survive the trip through a number

bool ReadOne(uint8_t op, Vossel::ByteBuffer& in, Vossel::ByteBuffer& out) {
    switch (op % 8) {
        case 0:
            out.WriteByte(in.ReadByte());
            return true;
        case 1:
            out.WriteShort(in.ReadShort());
            return true;
        case 2:
            out.WriteInt(in.ReadInt());
            return true;
        case 3: {
            const auto value = static_cast<double>(in.ReadLong());
            if (std::fabs(value) >= kExactLongs) {
                return false;
            }
            out.WriteLong(value);
            return true;
        }
        case 4:
            out.WriteFloat(in.ReadFloat());
            return true;
        case 5:
            out.WriteDouble(in.ReadDouble());
            return true;
        case 6:
            out.WriteString(in.ReadString());
            return true;
        default:
            out.WriteBytes(in.ReadBytes());
            return true;
    }
}

}  // namespace

// The first byte counts the reads, the next ones choose them, the rest is the message.
void ByteBufferReads(Input input) {
    if (input.empty()) {
        return;
    }
    const size_t reads = std::min<size_t>(input[0] % kMaxReads, input.size() - 1);
    const Input ops = input.subspan(1, reads);
    const std::string message(AsText(input.subspan(1 + reads)));
    Vossel::ByteBuffer in{message};
    Vossel::ByteBuffer out;
    for (const uint8_t op : ops) {
        try {
            if (!ReadOne(op, in, out)) {
                return;
            }
        } catch (const host::Error&) {
            break;  // read past the end: the buffer stays usable and unchanged
        }
    }
    const std::string written = out.ToBytes();
    Require(message.compare(0, written.size(), written) == 0, "bytes read back are not the bytes of the message");
    in.Close();
    try {
        in.ReadByte();
        Require(false, "a closed buffer still reads");
    } catch (const host::Error&) {
    }
}

}  // namespace vossel::fuzz
