#pragma once

#include "host/core/Math.h"
#include "host/tween/TweenState.h"

#include <cmath>
#include <functional>
#include <utility>

namespace host::tween {

// What a tweener animates on its target. Of two tweeners on one property of one target, the one that began
// last writes it.
enum class Property : uint8_t {
    None,
    Position,
    PositionX,
    PositionY,
    PositionZ,
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    Scale,
    Rotation,
    LocalRotation,
    AnchoredPosition,
    AnchoredPositionX,
    AnchoredPositionY,
    SizeDelta,
    Color,
    Alpha,
    FillAmount,
    Volume,
};

// Interpolation of the value types a tweener can animate.
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline int32_t Mix(int32_t a, int32_t b, float t) {
    return RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
template <typename V>
V Mix(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
inline Color Mix(const Color& a, const Color& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline bool IsFinite(float v) {
    return std::isfinite(v);
}
inline bool IsFinite(int32_t) {
    return true;
}
inline bool IsFinite(const Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
template <typename V>
bool IsFinite(const V& v) {
    for (int i = 0; i < V::length(); ++i) {
        if (!std::isfinite(v[i])) {
            return false;
        }
    }
    return true;
}

// Claims of properties by tweeners, kept by the tween manager.
class PropertyClaims {
public:
    static void Claim(const void* tweener, const ObjectAnchor* target, Property property);
    static bool Owns(const void* tweener, const ObjectAnchor* target, Property property);
    static void Release(const void* tweener, const ObjectAnchor* target, Property property);
};

// Animates one value through a getter and a setter, from the value it finds when it begins to `end` (or to
// that value plus `end` when relative).
template <typename T>
class Tweener final : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Adjusts start and end when the tween begins (rotations choose their way round here).
    using Prepare = std::function<void(T& start, T& end, bool relative)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), endSetting_(end) {
        duration_ = duration > 0 ? duration : 0;
    }
    ~Tweener() override {
        if (property_ != Property::None) {
            PropertyClaims::Release(this, anchor_.get(), property_);
        }
    }

    // Ties the tweener to a property of its target, so that a newer tweener of that property replaces it.
    void SetProperty(Object& target, Property property) {
        setTarget(&target);
        anchor_ = target.anchor();
        property_ = property;
    }
    void setPrepare(Prepare prepare) { prepare_ = std::move(prepare); }
    bool valid() const override { return IsFinite(endSetting_); }

protected:
    void OnBegin() override {
        start_ = getter_();
        end_ = relative ? start_ + endSetting_ : endSetting_;
        if (prepare_) {
            prepare_(start_, end_, relative);
        }
        Claim();
    }
    void ApplyCycle(float position) override {
        const float progress = duration_ > 0 ? position / duration_ : 1.0f;
        Set(Mix(start_, end_, Evaluate(ease(), progress)));
    }
    void Rewind() override {
        Claim();
        Set(start_);
    }

private:
    void Claim() {
        if (property_ != Property::None) {
            PropertyClaims::Claim(this, anchor_.get(), property_);
        }
    }
    void Set(const T& value) {
        if (!TargetAlive() || (property_ != Property::None && !PropertyClaims::Owns(this, anchor_.get(), property_))) {
            return;
        }
        setter_(value);
    }

    Getter getter_;
    Setter setter_;
    Prepare prepare_;
    T start_{};
    T end_;
    T endSetting_;
    std::shared_ptr<ObjectAnchor> anchor_;
    Property property_ = Property::None;
};

}  // namespace host::tween
