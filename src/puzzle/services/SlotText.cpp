/*
 * Converts a list of slots to one line of text and back, with the layout deciding which fields an
 * entry holds and in what order. Position carries meaning: an empty slot still takes up an entry
 * in both directions, so the slots after it keep their index.
 */
#include "puzzle/services/SlotText.h"

#include "puzzle/services/TextFields.h"

#include <fmt/format.h>

#include <iterator>

namespace minigame_6 {

std::string SlotText::Encode(std::span<const BlockData> slots, const Layout& layout) {
    std::string text;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        if (slots[i].Id == kEmptySlotId) {
            continue;
        }
        for (size_t f = 0; f < layout.order.size(); ++f) {
            fmt::format_to(std::back_inserter(text), "{}{}", f > 0 ? "_" : "", slots[i].*layout.order[f]);
        }
    }
    return text;
}

std::vector<BlockData> SlotText::Read(std::string_view text, const Layout& layout, const IsPieceId& isPieceId) {
    std::vector<BlockData> slots;
    for (std::string_view entry : TextFields::Split(text, ',')) {
        const TextFields::Fields fields = TextFields::Split(entry, '_');
        const size_t count = layout.order.size();
        // The slot is added before the entry is checked, so an entry with the wrong field count
        // still yields a default one. For example, "a,,b" gives three slots, and an empty text
        // gives one.
        BlockData& slot = slots.emplace_back();
        if (layout.exact ? fields.size() != count : fields.size() < count) {
            continue;
        }
        for (size_t f = 0; f < count; ++f) {
            slot.*layout.order[f] = TextFields::Int(fields, f, entry);
        }
        if (!isPieceId(slot.Id)) {
            TextFields::Malformed("an unknown piece", entry);
        }
    }
    return slots;
}

}  // namespace minigame_6
