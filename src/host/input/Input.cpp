/*
 * Queues raw finger, mouse, key, text and wheel events, and once a frame turns them into the state
 * that the getters read. The sink calls append to `pending` in the one shared `Devices`; `Sample`
 * clears the last frame's changes, then hands the queue to `Apply` in arrival order. The first
 * event that cannot join this frame stops the run, so it and everything behind it wait for the
 * next. Touches are then published in `reported`, while the mouse button getters read finger 0
 * directly.
 */
#include "host/input/Input.h"

#include "host/core/Error.h"
#include "host/core/Time.h"
#include "host/render/Screen.h"

#include <algorithm>
#include <set>

namespace host {

namespace {

constexpr int32_t kMouseFinger = 0;
constexpr int32_t kMirrorFinger = 1;

enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text, Wheel };

// One queued sink call. `value` is a position for finger events and a scroll amount for the wheel;
// `text` is filled for typed text alone.
struct Pending {
    Kind kind;
    int32_t code = 0;  // finger or key
    glm::vec2 value{0.0f};
    std::string text;
};

struct Finger {
    Touch touch;
    glm::vec2 framePosition{0.0f};  // where the finger was when the frame began
    // Time of the last press, move or end, from which `deltaTime` is measured.
    float lastChange = 0.0f;
    bool changed = false;  // went down, up or was cancelled in this frame
};

// All state behind the static `Input` calls. `keys` lasts from press to release, while `keysDown`,
// `keysUp`, `typed` and `wheel` cover one frame and are emptied by `Sample`.
struct Devices {
    std::vector<Pending> pending;
    std::vector<Finger> fingers;  // in the order they went down
    std::vector<Touch> reported;
    std::set<int32_t> keys, keysDown, keysUp;
    std::set<int32_t> rawKeys;  // held as the sink sees it, for the Ctrl mirror
    std::string typed;
    glm::vec2 wheel{0.0f};
    glm::vec2 mouse{0.0f};
    bool mirroring = false;
    bool multiTouch = true;
    glm::vec3 acceleration{0.0f, 0.0f, -1.0f};
    bool keyboardVisible = false;
};

Devices& D() {
    static Devices devices;
    return devices;
}

// Points into the `fingers` vector, so the result must not be kept across an insertion or removal
// there.
Finger* FindFinger(int32_t id) {
    auto& fingers = D().fingers;
    auto it = std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.touch.fingerId == id; });
    return it == fingers.end() ? nullptr : &*it;
}

// Reads the keys as they arrive, not as sampled, so a Ctrl press still waiting in the queue
// already counts for a click that follows it.
bool Ctrl() {
    const auto& raw = D().rawKeys;
    return raw.count(static_cast<int32_t>(KeyCode::LeftControl)) ||
           raw.count(static_cast<int32_t>(KeyCode::RightControl));
}

// Reflects a point through the screen's centre: on a 1920x1080 screen (500, 300) becomes (1420,
// 780).
glm::vec2 Mirror(glm::vec2 p) {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) - p;
}

// Applies one event; answers false when it must wait for the next frame (its finger or key already changed).
bool Apply(const Pending& e, float now) {
    auto& d = D();
    switch (e.kind) {
        case Kind::Down: {
            // The finger is still listed. Either it already changed in this frame, or it is
            // cancelled now; both ways the press stays queued, and it begins a new touch next
            // frame, once `Sample` has dropped the old one.
            if (Finger* f = FindFinger(e.code)) {
                if (f->changed) {
                    return false;
                }
                f->touch.phase = TouchPhase::Canceled;  // a second down without an up: the old touch ends
                f->changed = true;
                return false;
            }
            Finger f;
            f.touch.fingerId = e.code;
            f.touch.position = f.touch.rawPosition = f.framePosition = e.value;
            f.touch.phase = TouchPhase::Began;
            f.lastChange = now;
            f.changed = true;
            d.fingers.push_back(f);
            return true;
        }
        // A move for a finger that is not down is consumed without effect, so a mouse moving
        // unpressed leaves `mousePosition` as it was.
        case Kind::Move:
            if (Finger* f = FindFinger(e.code)) {
                // A finger that went down in this frame is pressed where it went down; its move is the next
                // frame's, however fast it went on.
                if (f->touch.phase == TouchPhase::Began || f->touch.phase == TouchPhase::Ended ||
                    f->touch.phase == TouchPhase::Canceled) {
                    return false;
                }
                // Several moves can land in one frame and the last one wins: from (10, 10), moves
                // to (14, 10) and (20, 10) give a single delta of (10, 0).
                f->touch.position = f->touch.rawPosition = e.value;
            }
            return true;
        case Kind::Up:
            if (Finger* f = FindFinger(e.code)) {
                // A press and its release never share a frame, or the `Began` phase would be
                // overwritten before anyone could read it.
                if (f->changed) {
                    return false;
                }
                f->touch.position = f->touch.rawPosition = e.value;
                f->touch.phase = TouchPhase::Ended;
                f->changed = true;
            }
            return true;
        case Kind::KeyDown:
            // A key changes at most once a frame: down, up, down arriving together are spread over
            // three frames.
            if (d.keysUp.count(e.code) || d.keysDown.count(e.code)) {
                return false;
            }
            // A second down for a key already held adds nothing to `keysDown`, so it is not seen
            // as a new press.
            if (d.keys.insert(e.code).second) {
                d.keysDown.insert(e.code);
            }
            return true;
        case Kind::KeyUp:
            if (d.keysDown.count(e.code) || d.keysUp.count(e.code)) {
                return false;
            }
            if (d.keys.erase(e.code)) {
                d.keysUp.insert(e.code);
            }
            return true;
        case Kind::Text:
            d.typed += e.text;
            return true;
        case Kind::Wheel:
            d.wheel += e.value;
            return true;
    }
    return true;
}

void Push(Pending e) {
    D().pending.push_back(std::move(e));
}

}  // namespace

void Input::FingerDown(int32_t finger, glm::vec2 position) {
    Push({Kind::Down, finger, position, {}});
}
void Input::FingerMove(int32_t finger, glm::vec2 position) {
    Push({Kind::Move, finger, position, {}});
}
void Input::FingerUp(int32_t finger, glm::vec2 position) {
    Push({Kind::Up, finger, position, {}});
}

void Input::MouseDown(glm::vec2 position) {
    MouseDown(position, Ctrl());
}
// The choice made here holds for the whole press: moves and the release follow `mirroring`,
// whatever happens to Ctrl meanwhile.
void Input::MouseDown(glm::vec2 position, bool mirror) {
    FingerDown(kMouseFinger, position);
    D().mirroring = mirror;
    if (mirror) {
        FingerDown(kMirrorFinger, Mirror(position));
    }
}
void Input::MouseMove(glm::vec2 position) {
    FingerMove(kMouseFinger, position);
    if (D().mirroring) {
        FingerMove(kMirrorFinger, Mirror(position));
    }
}
void Input::MouseUp(glm::vec2 position) {
    FingerUp(kMouseFinger, position);
    // Clears the flag while testing it, so finger 1 gets one release for each mirrored press.
    if (std::exchange(D().mirroring, false)) {
        FingerUp(kMirrorFinger, Mirror(position));
    }
}

void Input::KeyDown(KeyCode key) {
    D().rawKeys.insert(static_cast<int32_t>(key));
    Push({Kind::KeyDown, static_cast<int32_t>(key), {}, {}});
}
void Input::KeyUp(KeyCode key) {
    D().rawKeys.erase(static_cast<int32_t>(key));
    Push({Kind::KeyUp, static_cast<int32_t>(key), {}, {}});
}
void Input::TextTyped(const std::string& utf8) {
    Push({Kind::Text, 0, {}, utf8});
}
// Works by queueing releases, so the ends show up through the next samples like ordinary ones.
// Presses still waiting in the queue get a release behind them too, as they are not among
// `fingers` yet.
void Input::ReleaseAll() {
    auto& d = D();
    for (const auto& f : d.fingers) {
        Push({Kind::Up, f.touch.fingerId, f.touch.position, {}});
    }
    // Iterates over a copy because `Push` grows the queue; the key loop below needs one as well,
    // since `KeyUp` erases from `rawKeys`.
    const auto pending = d.pending;
    for (const auto& p : pending) {
        if (p.kind == Kind::Down) {
            Push({Kind::Up, p.code, p.value, {}});
        }
    }
    const auto held = d.rawKeys;
    for (int32_t key : held) {
        KeyUp(static_cast<KeyCode>(key));
    }
    d.mirroring = false;
}

void Input::Wheel(glm::vec2 delta) {
    Push({Kind::Wheel, 0, delta, {}});
}
void Input::Sample() {
    auto& d = D();
    const float now = Time::unscaledTime();
    // The previous frame's ends are gone; the rest start the frame still.
    std::erase_if(d.fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    // Must run before the queue is applied: `Apply` reads `changed` to decide what waits, and
    // `framePosition` is the base for this frame's delta.
    for (auto& f : d.fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.framePosition = f.touch.position;
        f.changed = false;
    }
    d.keysDown.clear();
    d.keysUp.clear();
    d.typed.clear();
    d.wheel = glm::vec2(0.0f);

    size_t used = 0;
    // Stopping at the first refusal, rather than skipping it, keeps the order: down, move, up in
    // one batch gives `Began` in this frame, then the move and `Ended` in the next.
    while (used < d.pending.size() && Apply(d.pending[used], now)) {
        ++used;
    }
    d.pending.erase(d.pending.begin(), d.pending.begin() + static_cast<std::ptrdiff_t>(used));

    d.reported.clear();
    for (auto& f : d.fingers) {
        Touch& t = f.touch;
        t.deltaPosition = t.phase == TouchPhase::Began ? glm::vec2(0.0f) : t.position - f.framePosition;
        const bool moved = t.deltaPosition != glm::vec2(0.0f);
        // A finger that ended keeps its phase even if its release was elsewhere; the distance
        // still shows in `deltaPosition`.
        if (t.phase == TouchPhase::Stationary && moved) {
            t.phase = TouchPhase::Moved;
        }
        // Taken before `lastChange` is updated, so a finger that moved at 1.00 and again at 1.05
        // reports 0.05.
        t.deltaTime = now - f.lastChange;
        if (moved || f.changed) {
            f.lastChange = now;
        }
        // The setting filters the report alone. Other fingers stay tracked, and the next one moves
        // up when the first is gone.
        if (d.multiTouch || d.reported.empty()) {
            d.reported.push_back(t);
        }
    }
    if (Finger* mouse = FindFinger(kMouseFinger)) {
        d.mouse = mouse->touch.position;
    }
}

// Also puts settings back to their defaults: multi-touch on, acceleration (0, 0, -1), keyboard
// hidden.
void Input::Reset() {
    D() = Devices{};
}

int32_t Input::touchCount() {
    return static_cast<int32_t>(D().reported.size());
}

Touch Input::GetTouch(int32_t index) {
    const auto& reported = D().reported;
    if (index < 0 || index >= static_cast<int32_t>(reported.size())) {
        Fail("touch index {} out of range ({} touches)", index, reported.size());
    }
    return reported[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() {
    return D().multiTouch;
}
// Shows in `touchCount` and `GetTouch` from the next `Sample`, which rebuilds the reported list.
void Input::setMultiTouchEnabled(bool enabled) {
    D().multiTouch = enabled;
}

glm::vec2 Input::mousePosition() {
    return D().mouse;
}

namespace {
// Only button 0 has a touch behind it; other buttons read as not pressed.
const Touch* MouseTouch(int32_t button) {
    if (button != 0) {
        return nullptr;
    }
    Finger* f = FindFinger(kMouseFinger);
    return f ? &f->touch : nullptr;
}
}  // namespace

// False already in the frame of the release, where `GetMouseButtonUp` is true; in the frame of the
// press both this and `GetMouseButtonDown` are true.
bool Input::GetMouseButton(int32_t button) {
    const Touch* t = MouseTouch(button);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int32_t button) {
    const Touch* t = MouseTouch(button);
    return t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int32_t button) {
    const Touch* t = MouseTouch(button);
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}
glm::vec2 Input::mouseScrollDelta() {
    return D().wheel;
}

bool Input::GetKey(KeyCode key) {
    return D().keys.count(static_cast<int32_t>(key)) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return D().keysDown.count(static_cast<int32_t>(key)) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return D().keysUp.count(static_cast<int32_t>(key)) > 0;
}
bool Input::anyKeyDown() {
    return !D().keysDown.empty() || GetMouseButtonDown(0);
}
// Refers to the shared buffer, which the next `Sample` clears; copy the text to keep it longer.
const std::string& Input::inputString() {
    return D().typed;
}

glm::vec3 Input::acceleration() {
    return D().acceleration;
}
void Input::setAcceleration(glm::vec3 value) {
    D().acceleration = value;
}
bool Input::keyboardVisible() {
    return D().keyboardVisible;
}
void Input::setKeyboardVisible(bool visible) {
    D().keyboardVisible = visible;
}

}  // namespace host
