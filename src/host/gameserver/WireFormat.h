#pragma once

#include "host/gameserver/TypedObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host::gameserver {

// Length-prefixed typed frames (docs/gameserver-wire.md): a 4-byte big-endian length, then a kind byte and one
// typed object. Anything malformed, too large or too deeply nested is refused as a whole.
enum class FrameKind : uint8_t { Request = 1, Event = 2 };

struct Frame {
    FrameKind kind = FrameKind::Event;
    TypedObject object;
};

constexpr size_t kFrameHeaderSize = 4;
constexpr uint32_t kMaxFrameSize = 1u << 20;
constexpr int kMaxDepth = 16;

// Fails (host::Error) for a frame the other side would refuse: too large, a key over 255 bytes, more than 65535
// entries.
std::string EncodeFrame(const Frame& frame);
// The length a header announces, or nothing when it is 0 or over the limit.
std::optional<uint32_t> DecodeFrameLength(std::string_view header);
// Decodes what follows the header.
std::optional<Frame> DecodeFrameBody(std::string_view body);

}  // namespace host::gameserver
