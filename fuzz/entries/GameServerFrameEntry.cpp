#include "entries/Entries.h"

#include "host/core/Error.h"
#include "host/gameserver/WireFormat.h"

namespace vossel::fuzz {

using namespace host::gameserver;

// Bytes off the game-server socket: a header, then the body it announces. A decoded frame encodes to a frame
// that decodes to the same bytes again.
void GameServerFrame(Input input) {
    const std::string_view bytes = AsText(input);
    const auto length = DecodeFrameLength(bytes.substr(0, kFrameHeaderSize));
    if (length) {
        Require(*length > 0 && *length <= kMaxFrameSize, "a frame length out of bounds");
    }
    if (bytes.size() < kFrameHeaderSize) {
        return;
    }
    const auto frame = DecodeFrameBody(bytes.substr(kFrameHeaderSize));
    if (!frame) {
        return;
    }
    std::string encoded;
    try {
        encoded = EncodeFrame(*frame);
    } catch (const host::Error&) {
        return;  // a body the other side may send but this side may not (a key of 256 bytes and more)
    }
    Require(DecodeFrameLength(encoded.substr(0, kFrameHeaderSize)) == encoded.size() - kFrameHeaderSize,
            "an encoded frame announces the wrong length");
    const auto again = DecodeFrameBody(encoded.substr(kFrameHeaderSize));
    Require(again.has_value(), "an encoded frame does not decode");
    Require(EncodeFrame(*again) == encoded, "a frame changes when encoded again");
}

}  // namespace vossel::fuzz
