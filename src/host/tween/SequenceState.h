#pragma once

#include "host/tween/TweenState.h"

#include <memory>
#include <vector>

namespace host::tween {

// A timeline of tweens and callbacks. A frame that crosses several of them runs them in order of their start,
// so that each step takes its start value from the steps before it.
class SequenceState final : public TweenState {
public:
    void Append(std::shared_ptr<TweenState> tween);
    void Join(std::shared_ptr<TweenState> tween);
    void Insert(float at, std::shared_ptr<TweenState> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float at, Callback callback);

    size_t size() const { return items_.size(); }

protected:
    void OnBegin() override;
    void ApplyCycle(float position) override;
    void Rewind() override;
    void ReleaseCallbacks() override;

private:
    struct Item {
        std::shared_ptr<TweenState> tween;  // or, when empty, a callback at `start`
        Callback callback;
        float start = 0;
    };

    void Add(Item item);
    void CheckOpen() const;
    void Forward(float from, float to, uint32_t version);
    void Backward(float from, float to, uint32_t version);
    bool Reach(TweenState& tween, float local) const;

    std::vector<Item> items_;
    float lastStart_ = 0;
    float visual_ = -1;  // the position last shown; below 0 before the cycle's start
};

}  // namespace host::tween
