#pragma once

#include "puzzle/services/IsPieceId.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace minigame_6 {

// The slot lists of both saves: one entry per slot joined by ",", the empty entry for an empty slot.
class SlotText {
public:
    SlotText() = delete;

    // The record's fields in the order an entry writes them. On reading, an entry of exactly that many
    // "_" fields (or at least that many, unless `exact`) holds a piece; any other entry is an empty slot.
    struct Layout {
        std::span<int32_t BlockData::*const> order;
        bool exact;
    };

    static std::string Encode(std::span<const BlockData> slots, const Layout& layout);
    // Throws MalformedText for a non-numeric field or an unknown piece.
    static std::vector<BlockData> Read(std::string_view text, const Layout& layout, const IsPieceId& isPieceId);
};

}  // namespace minigame_6
