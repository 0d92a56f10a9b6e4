/*
 * Turns a Frame into bytes and back. Encoding recurses through PutValue and PutObject into one
 * string and then puts the length in front. Decoding takes two steps, because a receiver needs
 * DecodeFrameLength to learn how many bytes to collect for DecodeFrameBody. The Put functions and
 * Reader mirror each other, so a change to one side needs the same change in the other. Limits
 * broken while encoding go through Fail, while a failed read returns nullopt, which travels up and
 * discards what was decoded so far.
 */
#include "host/gameserver/WireFormat.h"

#include "host/core/Error.h"

#include <bit>
#include <cstring>
#include <unordered_set>

namespace host::gameserver {

namespace {

// The position in this list is the tag byte on the wire, from Null as 0 to Array as 8, so
// reordering the names or inserting one changes the format.
enum class Tag : uint8_t { Null, Bool, Int32, Int64, Double, Text, Bytes, Object, Array };

// Both limits follow from the prefix widths: a key length takes one byte and an entry count two.
constexpr size_t kMaxKeyLength = 255;
constexpr size_t kMaxEntries = 65535;

template <typename T>
void PutBigEndian(std::string& out, T value) {
    // Starts with the highest byte: the uint16_t 258 is written at shift 8 as 1, then at shift 0
    // as 2.
    for (int shift = static_cast<int>(sizeof(T) * 8) - 8; shift >= 0; shift -= 8) {
        out += static_cast<char>((static_cast<uint64_t>(value) >> shift) & 0xFF);
    }
}

void PutBlob(std::string& out, std::string_view data) {
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    out += data;
}

void PutCount(std::string& out, size_t count) {
    if (count > kMaxEntries) {
        Fail("a typed object or array holds more than {} entries", kMaxEntries);
    }
    PutBigEndian(out, static_cast<uint16_t>(count));
}

void PutObject(std::string& out, const TypedObject& object);

void PutValue(std::string& out, const TypedValue& value) {
    const auto tag = [&out](Tag t) { out += static_cast<char>(t); };
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branches need if constexpr because v has another type in each. The last else
            // takes whatever is left, which is the array, so a new alternative in Storage needs a
            // branch of its own before it.
            if constexpr (std::is_same_v<T, std::monostate>) {
                tag(Tag::Null);
            } else if constexpr (std::is_same_v<T, bool>) {
                tag(Tag::Bool);
                out += static_cast<char>(v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                tag(Tag::Int32);
                PutBigEndian(out, static_cast<uint32_t>(v));
            } else if constexpr (std::is_same_v<T, int64_t>) {
                tag(Tag::Int64);
                PutBigEndian(out, static_cast<uint64_t>(v));
            } else if constexpr (std::is_same_v<T, double>) {
                tag(Tag::Double);
                // Sends the exact bit pattern, so negative zero and NaN survive the trip.
                PutBigEndian(out, std::bit_cast<uint64_t>(v));
            } else if constexpr (std::is_same_v<T, std::string>) {
                tag(Tag::Text);
                PutBlob(out, v);
            } else if constexpr (std::is_same_v<T, Bytes>) {
                tag(Tag::Bytes);
                PutBlob(out, v.data);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const TypedObject>>) {
                tag(Tag::Object);
                PutObject(out, *v);
            } else {
                tag(Tag::Array);
                PutCount(out, v->size());
                for (const auto& item : *v) {
                    PutValue(out, item);
                }
            }
        },
        value.storage());
}

void PutObject(std::string& out, const TypedObject& object) {
    PutCount(out, object.size());
    for (const auto& [key, value] : object.entries()) {
        // Without this check a key of 256 bytes would be written with length 0, and the reader
        // would take the key's own bytes for the value.
        if (key.size() > kMaxKeyLength) {
            Fail("a typed object key is longer than {} bytes", kMaxKeyLength);
        }
        out += static_cast<char>(key.size());
        out += key;
        PutValue(out, value);
    }
}

// Reads from a bounded buffer; every read checks what is left, so garbage can only fail.
class Reader {
public:
    // Only a view is kept, so the buffer must outlive the reader. Each successful read cuts what
    // it took off the front.
    explicit Reader(std::string_view data) : data_(data) {}

    bool done() const { return data_.empty(); }

    template <typename T>
    std::optional<T> Number() {
        if (data_.size() < sizeof(T)) {
            return std::nullopt;
        }
        uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the
            // bytes already gathered. Four bytes of 0xFF add up to 0xFFFFFFFF, which the final
            // cast turns into -1 for int32_t.
            value = (value << 8) | static_cast<uint8_t>(data_[i]);
        }
        data_.remove_prefix(sizeof(T));
        return static_cast<T>(value);
    }

    std::optional<std::string> Take(size_t length) {
        // Checked before the copy, so a blob that announces gigabytes in a short frame allocates
        // nothing.
        if (data_.size() < length) {
            return std::nullopt;
        }
        std::string taken(data_.substr(0, length));
        data_.remove_prefix(length);
        return taken;
    }

    std::optional<TypedValue> Value(int depth) {
        const auto tag = Number<uint8_t>();
        if (!tag) {
            return std::nullopt;
        }
        // A byte above the last tag matches no case and reaches the final return, which refuses
        // it.
        switch (static_cast<Tag>(*tag)) {
            case Tag::Null:
                return TypedValue();
            case Tag::Bool: {
                const auto flag = Number<uint8_t>();
                // Bytes other than 0 and 1 are refused, so each bool has a single encoding.
                return flag && *flag <= 1 ? std::optional<TypedValue>(*flag == 1) : std::nullopt;
            }
            case Tag::Int32:
                return Wrap(Number<int32_t>());
            case Tag::Int64:
                return Wrap(Number<int64_t>());
            case Tag::Double: {
                const auto bits = Number<uint64_t>();
                return bits ? std::optional<TypedValue>(std::bit_cast<double>(*bits)) : std::nullopt;
            }
            case Tag::Text:
                return Wrap(Blob());
            case Tag::Bytes: {
                auto blob = Blob();
                return blob ? std::optional<TypedValue>(Bytes{std::move(*blob)}) : std::nullopt;
            }
            case Tag::Object:
                // Here depth is the level of the container this value sits in. The frame's own
                // object is level 1, so a container inside level 15 is read as level 16, and one
                // inside level 16 is refused. This bounds the recursion that received data can
                // cause.
                return depth < kMaxDepth ? Wrap(Object(depth + 1)) : std::nullopt;
            case Tag::Array:
                return depth < kMaxDepth ? Wrap(Array(depth + 1)) : std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<TypedObject> Object(int depth) {
        const auto count = Number<uint16_t>();
        if (!count) {
            return std::nullopt;
        }
        // Keys are unique: a second entry of one key would leave it open which of the two counts.
        TypedObject object;
        // The set finds repeats without rescanning the object for every key, and it is what allows
        // the unchecked Append below.
        std::unordered_set<std::string> keys;
        for (uint16_t i = 0; i < *count; ++i) {
            const auto length = Number<uint8_t>();
            auto key = length ? Take(*length) : std::nullopt;
            if (!key || !keys.insert(*key).second) {
                return std::nullopt;
            }
            auto value = Value(depth);
            if (!value) {
                return std::nullopt;
            }
            object.Append(std::move(*key), std::move(*value));
        }
        return object;
    }

private:
    // T picks the TypedValue constructor, so a plain string from Blob becomes text; the Bytes case
    // has to wrap its blob itself.
    template <typename T>
    static std::optional<TypedValue> Wrap(std::optional<T> value) {
        return value ? std::optional<TypedValue>(TypedValue(std::move(*value))) : std::nullopt;
    }

    std::optional<std::string> Blob() {
        const auto length = Number<uint32_t>();
        return length ? Take(*length) : std::nullopt;
    }

    std::optional<TypedArray> Array(int depth) {
        const auto count = Number<uint16_t>();
        if (!count) {
            return std::nullopt;
        }
        TypedArray array;
        for (uint16_t i = 0; i < *count; ++i) {
            auto value = Value(depth);
            if (!value) {
                return std::nullopt;
            }
            array.push_back(std::move(*value));
        }
        return array;
    }

    std::string_view data_;
};

}  // namespace

std::string EncodeFrame(const Frame& frame) {
    std::string body;
    body += static_cast<char>(frame.kind);
    PutObject(body, frame.object);
    // The limit covers the kind byte and the object but not the header, the same measure
    // DecodeFrameLength applies. An event with no entries has a body of 3 bytes: the kind and a
    // two-byte count of 0.
    if (body.size() > kMaxFrameSize) {
        Fail("a message of {} bytes is over the limit of {}", body.size(), kMaxFrameSize);
    }
    std::string out;
    PutBigEndian(out, static_cast<uint32_t>(body.size()));
    return out + body;
}

std::optional<uint32_t> DecodeFrameLength(std::string_view header) {
    Reader reader(header);
    const auto length = reader.Number<uint32_t>();
    // Zero is refused because a body holds at least its kind byte.
    if (!length || *length == 0 || *length > kMaxFrameSize) {
        return std::nullopt;
    }
    return length;
}

std::optional<Frame> DecodeFrameBody(std::string_view body) {
    Reader reader(body);
    const auto kind = reader.Number<uint8_t>();
    if (!kind ||
        (*kind != static_cast<uint8_t>(FrameKind::Request) && *kind != static_cast<uint8_t>(FrameKind::Event))) {
        return std::nullopt;
    }
    auto object = reader.Object(1);
    // The object must use up the whole body; leftover bytes mean that length and content disagree,
    // and the frame is refused.
    if (!object || !reader.done()) {
        return std::nullopt;
    }
    return Frame{static_cast<FrameKind>(*kind), std::move(*object)};
}

}  // namespace host::gameserver
