#pragma once

#include <algorithm>
#include <cstddef>

namespace host {

// Tells when storage grown for a crowded frame may be given back: it keeps the most used over a stretch of frames
// and, at the stretch's end, answers whether what is held is well beyond that.
class RecentPeak {
public:
    // Frames in a stretch: two seconds at 60 frames a second, so that a screen left behind gives its peak back
    // soon, while frames that come and go within a screen keep theirs.
    static constexpr int kFrames = 120;
    // Held storage past this many times the stretch's peak is given back (storage grown by doubling holds up to
    // twice what it was grown for).
    static constexpr size_t kSlack = 4;

    // Records one frame's use; true at the end of a stretch whose peak is well below `held`.
    bool Note(size_t used, size_t held) {
        peak_ = std::max(peak_, used);
        if (++frames_ < kFrames) {
            return false;
        }
        const bool trim = held > kSlack * peak_;
        frames_ = 0;
        stretchPeak_ = peak_;
        peak_ = 0;
        return trim;
    }
    // The peak of the last whole stretch, what trimmed storage is sized for.
    size_t stretchPeak() const { return stretchPeak_; }

private:
    size_t peak_ = 0;
    size_t stretchPeak_ = 0;
    int frames_ = 0;
};

}  // namespace host
