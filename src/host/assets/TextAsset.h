#pragma once

#include "host/graph/Asset.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace host {

// The bytes of a text or binary file, as loaded: configuration, level text, a protobuf descriptor.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
    std::string_view text() const { return bytes_; }
    std::span<const uint8_t> bytes() const { return {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()}; }

protected:
    void OnUnload() override { bytes_.clear(); }

private:
    std::string bytes_;
};

// A script file (Lua source or byte code), handed to the script state unchanged.
class ScriptAsset : public TextAsset {
public:
    using TextAsset::TextAsset;
};

}  // namespace host
