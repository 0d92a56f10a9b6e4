/*
 * Exposes tweens to scripts as one Tween class and three classes that hold enumeration values.
 * RegisterTweenClasses is the entry point and does its work once. DescribeTween fills the Tween
 * class in three groups: shortcuts that create tweens, control of running ones, and chained
 * settings with sequence building. Most entries are thin lambdas that choose an overload or supply
 * a default argument before they forward to the C++ function.
 */
#include "host/tween/Register.h"

#include "host/audio/AudioSource.h"
#include "host/graph/Transform.h"
#include "host/script/Class.h"
#include "host/script/Function.h"
#include "host/script/ValueClasses.h"
#include "host/tween/AudioTweens.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/RectTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"

namespace host::script {
// This specialization has to come before any code that would instantiate the trait for Tween; the
// language does not allow it afterwards.
template <>
struct IsValueClass<tween::Tween> : std::true_type {};
}  // namespace host::script

namespace host::tween {

namespace {

using script::Class;
using script::Defaults;
using Callback = std::function<void()>;

// Script names for the enumerations.
struct EaseNames {};
struct LoopTypeNames {};
struct RotateModeNames {};

// A number animated from `from` to `to`, handed to `setter` at every step.
Tween Float(float from, float to, float duration, std::function<void(float)> setter) {
    // The getter and the setter are separate function objects, so the number lives in a shared_ptr
    // held by both and lasts as long as either of them.
    auto value = std::make_shared<float>(from);
    return Tween::To<float>([value] { return *value; },
                            [value, setter = std::move(setter)](const float& v) {
                                *value = v;
                                // Calling an empty std::function throws, so without a setter the
                                // tween only keeps its own number moving.
                                if (setter) {
                                    setter(v);
                                }
                            },
                            to, duration);
}

// Binds the creating functions as statics that take the animated component first, except Float,
// which has none. The lambdas state the parameter types, which settles the choice between
// overloads such as the two of Scale and the two of Fade.
void DescribeShortcuts(Class<Tween>& c) {
    c.Static("Move", [](Transform& t, Vector3 to, float d) { return Move(t, to, d); });
    c.Static("MoveX", [](Transform& t, float to, float d) { return MoveX(t, to, d); });
    c.Static("MoveY", [](Transform& t, float to, float d) { return MoveY(t, to, d); });
    c.Static("MoveZ", [](Transform& t, float to, float d) { return MoveZ(t, to, d); });
    c.Static("LocalMove", [](Transform& t, Vector3 to, float d) { return LocalMove(t, to, d); });
    c.Static("LocalMoveX", [](Transform& t, float to, float d) { return LocalMoveX(t, to, d); });
    c.Static("LocalMoveY", [](Transform& t, float to, float d) { return LocalMoveY(t, to, d); });
    c.Static("LocalMoveZ", [](Transform& t, float to, float d) { return LocalMoveZ(t, to, d); });
    // The two Scale entries differ only in the type of `to`: a vector sets each axis, a single
    // number sets them alike.
    c.Static("Scale", [](Transform& t, Vector3 to, float d) { return Scale(t, to, d); });
    c.Static("Scale", [](Transform& t, float to, float d) { return Scale(t, to, d); });
    // With the default mode the turn takes the shorter way: from 0 to 350 degrees it goes 10
    // degrees backwards.
    c.Static(
        "Rotate", [](Transform& t, Vector3 to, float d, RotateMode mode) { return Rotate(t, to, d, mode); },
        Defaults(RotateMode::Fast));
    c.Static(
        "LocalRotate", [](Transform& t, Vector3 to, float d, RotateMode mode) { return LocalRotate(t, to, d, mode); },
        Defaults(RotateMode::Fast));
    c.Static("AnchorPos", [](RectTransform& r, Vector2 to, float d) { return AnchorPos(r, to, d); });
    c.Static("AnchorPosX", [](RectTransform& r, float to, float d) { return AnchorPosX(r, to, d); });
    c.Static("AnchorPosY", [](RectTransform& r, float to, float d) { return AnchorPosY(r, to, d); });
    c.Static("SizeDelta", [](RectTransform& r, Vector2 to, float d) { return SizeDelta(r, to, d); });
    // In C++ Color is the type of `to`, and the function is called Colour.
    c.Static("Color", [](Graphic& g, Color to, float d) { return Colour(g, to, d); });
    // The two Fade entries differ in their target: a graphic's own colour alpha, or the alpha of a
    // canvas group.
    c.Static("Fade", [](Graphic& g, float alpha, float d) { return Fade(g, alpha, d); });
    c.Static("Fade", [](CanvasGroup& g, float alpha, float d) { return Fade(g, alpha, d); });
    c.Static("FillAmount", [](Image& image, float to, float d) { return FillAmount(image, to, d); });
    c.Static("Volume", [](audio::AudioSource& s, float to, float d) { return Volume(s, to, d); });
    // Float hands no target to Tween::To; a script that wants to reach such a tween through its
    // target has to call SetTarget.
    c.Static("Float", &Float);
}

// Binds two kinds of control. The statics, apart from Sequence, go through the TweenManager
// singleton and reach tweens by their target, or all of them for KillAll; the methods act on the
// one tween they are called on.
void DescribeControl(Class<Tween>& c) {
    c.Static("Sequence", &Tween::Sequence);
    // The manager's result is passed back to the script, and `complete` is false unless given.
    c.Static(
        "KillTarget",
        [](Object& target, bool complete) { return TweenManager::Instance().KillTarget(target, complete); },
        Defaults(false));
    c.Static("CompleteTarget", [](Object& target) { return TweenManager::Instance().CompleteTarget(target); });
    c.Static("PauseTarget", [](Object& target) { return TweenManager::Instance().PauseTarget(target); });
    c.Static("PlayTarget", [](Object& target) { return TweenManager::Instance().PlayTarget(target); });
    c.Static("IsTweening", [](Object& target) { return TweenManager::Instance().IsTweening(target); });
    c.Static(
        "KillAll", [](bool complete) { return TweenManager::Instance().KillAll(complete); }, Defaults(false));

    c.Method(
        "Kill", [](Tween& t, bool complete) { t.Kill(complete); }, Defaults(false));
    c.Method("Complete", &Tween::Complete);
    c.Method("Restart", &Tween::Restart);
    c.Method("Pause", &Tween::Pause);
    c.Method("Play", &Tween::Play);
    c.Method("TogglePause", &Tween::TogglePause);
    c.Method("IsActive", &Tween::IsActive);
    c.Method("IsPlaying", &Tween::IsPlaying);
    c.Method("IsComplete", &Tween::IsComplete);
    c.Method("Duration", &Tween::Duration);
    c.Method("Elapsed", &Tween::Elapsed);
    // `__eq` is the name Lua looks up for ==; it forwards to Tween's own comparison.
    c.Method("__eq", [](Tween& a, Tween b) { return a == b; });
}

// Settings and sequence building answer the tween itself, so that scripts chain them as code does.
void DescribeChain(Class<Tween>& c) {
    c.Method("SetEase", [](Tween& t, Ease e) { return t.SetEase(e); });
    // The loop count has to be given, while the loop type falls back to Restart.
    c.Method(
        "SetLoops", [](Tween& t, int32_t n, LoopType type) { return t.SetLoops(n, type); },
        Defaults(LoopType::Restart));
    c.Method("SetDelay", [](Tween& t, float s) { return t.SetDelay(s); });
    // The default applies when the argument is left out: SetUpdate() alone asks for unscaled time.
    // SetRelative() below likewise means true, while SetAutoKill has no default and needs its
    // argument.
    c.Method(
        "SetUpdate", [](Tween& t, bool unscaled) { return t.SetUpdate(unscaled); }, Defaults(true));
    c.Method("SetAutoKill", [](Tween& t, bool on) { return t.SetAutoKill(on); });
    c.Method(
        "SetRelative", [](Tween& t, bool on) { return t.SetRelative(on); }, Defaults(true));
    // Takes a pointer where the target functions above take references, so the signature allows
    // null.
    c.Method("SetTarget", [](Tween& t, Object* target) { return t.SetTarget(target); });
    // Callbacks arrive by value and are moved on, which avoids a second copy of whatever they
    // capture.
    c.Method("OnStart", [](Tween& t, Callback f) { return t.OnStart(std::move(f)); });
    c.Method("OnUpdate", [](Tween& t, Callback f) { return t.OnUpdate(std::move(f)); });
    c.Method("OnStepComplete", [](Tween& t, Callback f) { return t.OnStepComplete(std::move(f)); });
    c.Method("OnComplete", [](Tween& t, Callback f) { return t.OnComplete(std::move(f)); });
    c.Method("OnKill", [](Tween& t, Callback f) { return t.OnKill(std::move(f)); });
    // SequenceState::Add refuses a tween that has begun, was killed or already belongs to a
    // sequence, so one tween cannot be appended twice.
    c.Method("Append", [](Tween& t, Tween other) { return t.Append(other); });
    c.Method("Join", [](Tween& t, Tween other) { return t.Join(other); });
    // The time comes before the tween; SequenceState counts a negative or NaN time as 0.
    c.Method("Insert", [](Tween& t, float at, Tween other) { return t.Insert(at, other); });
    c.Method("AppendInterval", [](Tween& t, float s) { return t.AppendInterval(s); });
    c.Method("PrependInterval", [](Tween& t, float s) { return t.PrependInterval(s); });
    c.Method("AppendCallback", [](Tween& t, Callback f) { return t.AppendCallback(std::move(f)); });
    c.Method("InsertCallback", [](Tween& t, float at, Callback f) { return t.InsertCallback(at, std::move(f)); });
}

// The three groups fill the same class, so they share one set of script names.
void DescribeTween(Class<Tween>& c) {
    DescribeShortcuts(c);
    DescribeControl(c);
    DescribeChain(c);
}

// Unset is not offered: a script gets the default curve by not calling SetEase. The list is kept
// by hand, so a new curve needs an entry here as well as a case in Evaluate, where it would
// otherwise run as out-quad.
void DescribeEase(Class<EaseNames>& c) {
    c.Enum("Linear", static_cast<int64_t>(Ease::Linear));
    c.Enum("InQuad", static_cast<int64_t>(Ease::InQuad));
    c.Enum("OutQuad", static_cast<int64_t>(Ease::OutQuad));
    c.Enum("InOutQuad", static_cast<int64_t>(Ease::InOutQuad));
}

// The values are cast from the C++ enumeration, so they follow it if its numbers change; new
// members have to be added by hand.
void DescribeLoopType(Class<LoopTypeNames>& c) {
    c.Enum("Restart", static_cast<int64_t>(LoopType::Restart));
    c.Enum("Yoyo", static_cast<int64_t>(LoopType::Yoyo));
}

// The modes differ for large turns: from 0 to 720 degrees, Fast ends where it starts and does not
// turn, while FastBeyond360 makes two full turns.
void DescribeRotateMode(Class<RotateModeNames>& c) {
    c.Enum("Fast", static_cast<int64_t>(RotateMode::Fast));
    c.Enum("FastBeyond360", static_cast<int64_t>(RotateMode::FastBeyond360));
}

}  // namespace

void RegisterTweenClasses() {
    static bool registered = false;
    // std::exchange returns the old value while setting the flag: the first call sees false and
    // goes on, later ones see true and leave.
    if (std::exchange(registered, true)) {
        return;
    }
    script::Describe<Tween>("Tween", DescribeTween);
    script::Describe<EaseNames>("Ease", DescribeEase);
    script::Describe<LoopTypeNames>("LoopType", DescribeLoopType);
    script::Describe<RotateModeNames>("RotateMode", DescribeRotateMode);
}

}  // namespace host::tween
