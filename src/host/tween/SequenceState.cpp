/*
 * Plays a timeline of tweens and callbacks. Items are placed while the sequence is open; OnBegin
 * then sorts them, and from there on changes are refused. Each ApplyCycle moves from the position
 * last shown, visual_, to the new one and walks the items forwards or backwards between the two.
 */
#include "host/tween/SequenceState.h"

#include "host/core/Error.h"

#include <algorithm>

namespace host::tween {

namespace {

// Times that scripts give: negative ones and NaN, which std::max lets through, count as 0.
float NotNegative(float seconds) {
    return seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

void SequenceState::CheckOpen() const {
    if (begun()) {
        Fail("a sequence cannot change once it has started");
    }
}

// The checks come before the first write to the tween or the timeline. For a tween lasting 2
// placed at 1, the duration becomes at least 3.
void SequenceState::Add(Item item) {
    CheckOpen();
    if (item.tween) {
        TweenState& tween = *item.tween;
        if (tween.parent_ || tween.begun() || tween.killed()) {
            Fail("only a new tween can be added to a sequence");
        }
        if (&tween == this) {
            Fail("a sequence cannot contain itself");
        }
        tween.parent_ = this;
        if (!hasTarget() && tween.target()) {
            // The sequence ends silently with the first object it animates.
            setLink(tween.target()->anchor());
        }
        duration_ = std::max(duration_, item.start + tween.FullDuration());
    } else {
        duration_ = std::max(duration_, item.start);
    }
    // Callbacks count too: a Join after AppendCallback starts together with the callback.
    lastStart_ = item.start;
    items_.push_back(std::move(item));
}

void SequenceState::Append(std::shared_ptr<TweenState> tween) {
    Add({std::move(tween), nullptr, duration_});
}

void SequenceState::Join(std::shared_ptr<TweenState> tween) {
    Add({std::move(tween), nullptr, lastStart_});
}

void SequenceState::Insert(float at, std::shared_ptr<TweenState> tween) {
    Add({std::move(tween), nullptr, NotNegative(at)});
}

// Adds no item and leaves lastStart_ alone, so a later Join still lines up with the last item, not
// with the end of the gap.
void SequenceState::AppendInterval(float seconds) {
    CheckOpen();
    duration_ += NotNegative(seconds);
}

void SequenceState::PrependInterval(float seconds) {
    CheckOpen();
    const float shift = NotNegative(seconds);
    for (Item& item : items_) {
        item.start += shift;
    }
    lastStart_ += shift;
    duration_ += shift;
}

void SequenceState::AppendCallback(Callback callback) {
    Add({nullptr, std::move(callback), duration_});
}

void SequenceState::InsertCallback(float at, Callback callback) {
    Add({nullptr, std::move(callback), NotNegative(at)});
}

void SequenceState::OnBegin() {
    // The sort is stable, so items with the same start run in the order they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    // Lies below every start, so that callbacks at 0 count as crossed by the first step.
    visual_ = -1;
}

bool SequenceState::Reach(TweenState& tween, float local) const {
    // A step may overshoot: a tween at 1 lasting 2, with the sequence at 3.5, gets 2 and not 2.5,
    // so it still reaches its end.
    const float clamped = std::clamp(local, 0.0f, tween.FullDuration());
    if (tween.begun() && tween.elapsed() == clamped) {
        return false;
    }
    tween.GotoTime(clamped);
    return true;
}

void SequenceState::Forward(float from, float to, uint32_t version) {
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.start > to) {
            break;
        }
        if (!item.tween) {
            // The interval leaves out `from` and includes `to`, so a callback at 1 fires in the
            // step from 0.9 to 1 and not again from 1 to 1.1.
            if (item.start > from && !Fire(item.callback, version)) {
                return;
            }
            continue;
        }
        if (Reach(*item.tween, to - item.start) && !Fire(nullptr, version)) {
            return;
        }
    }
}

// Runs from last to first, so that where items animate the same property the earlier one writes
// last. Tweens that never began are passed over.
void SequenceState::Backward(float from, float to, uint32_t version) {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween) {
            if (item.start >= to && item.start < from && !Fire(item.callback, version)) {
                return;
            }
            continue;
        }
        if (item.tween->begun() && Reach(*item.tween, to - item.start) && !Fire(nullptr, version)) {
            return;
        }
    }
}

void SequenceState::ApplyCycle(float position) {
    // Easing bends the time of the whole timeline: with InQuad and a duration of 4, position 2
    // shows 4 * 0.25 = 1. A zero duration skips the division.
    const float eased =
        ease() == Ease::Unset || duration_ <= 0 ? position : duration_ * Evaluate(ease(), position / duration_);
    const float from = visual_;
    visual_ = eased;
    const uint32_t version = currentVersion();
    if (eased >= from) {
        Forward(from, eased, version);
    } else {
        Backward(from, eased, version);
    }
}

void SequenceState::Rewind() {
    for (size_t i = items_.size(); i-- > 0;) {
        if (items_[i].tween) {
            items_[i].tween->RewindAll();
        }
    }
    // Callbacks at 0 can fire again in the next pass.
    visual_ = -1;
}

void SequenceState::ReleaseCallbacks() {
    TweenState::ReleaseCallbacks();
    // The items stay until the sequence goes: one of them may be running the callback that killed it.
    for (Item& item : items_) {
        if (item.tween) {
            item.tween->KillSilently();
        }
        item.callback = nullptr;
    }
}

}  // namespace host::tween
