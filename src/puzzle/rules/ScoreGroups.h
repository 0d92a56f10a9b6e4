#pragma once

#include "puzzle/rules/CompactBoard.h"

#include <array>
#include <cstdint>

namespace minigame_6 {

// Empty cells grouped by hole score. A group lists its cells in scan order (x outer, y inner), which
// is the ascending order of its bits, and only ever loses cells.
class ScoreGroups {
public:
    void Clear() { count_ = 0; }
    bool Empty() const { return count_ == 0; }
    int32_t Size() const { return count_; }

    void Add(int32_t score, int32_t cellBit) {
        const int32_t i = Find(score);
        if (i >= 0) {
            cells_[i] |= uint64_t{1} << cellBit;
            return;
        }
        scores_[count_] = score;
        cells_[count_] = uint64_t{1} << cellBit;
        ++count_;
    }

    bool Contains(int32_t score) const { return Find(score) >= 0; }
    uint64_t Group(int32_t score) const {
        const int32_t i = Find(score);
        return i >= 0 ? cells_[i] : 0;
    }
    void SetGroup(int32_t score, uint64_t cells) {
        const int32_t i = Find(score);
        if (i >= 0) {
            cells_[i] = cells;
        }
    }
    void Remove(int32_t score) {
        const int32_t i = Find(score);
        if (i < 0) {
            return;
        }
        --count_;
        scores_[i] = scores_[count_];
        cells_[i] = cells_[count_];
    }
    // The largest score; call only when not empty.
    int32_t MaxScore() const {
        int32_t best = scores_[0];
        for (int32_t i = 1; i < count_; ++i) {
            best = scores_[i] > best ? scores_[i] : best;
        }
        return best;
    }

private:
    int32_t Find(int32_t score) const {
        for (int32_t i = 0; i < count_; ++i) {
            if (scores_[i] == score) {
                return i;
            }
        }
        return -1;
    }

    std::array<int32_t, 64> scores_{};
    std::array<uint64_t, 64> cells_{};
    int32_t count_ = 0;
};

}  // namespace minigame_6
