/*
 * Fits a background sprite to its text: UpdateTargetSize turns the text's bounds, padding and
 * limits into a target size, and SizeStep brings the sprite there, at once or by easing, then
 * places the text inside it. Update recomputes the target when the string differs from the last
 * one seen, while the size step runs on every update.
 */
#include "scene/LumbertardAdaptiveBg.h"

#include "host/core/Clamp.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/graph/Transform.h"
#include "host/render/SpriteRenderer.h"
#include "host/script/Class.h"
#include "host/text/TextRenderer.h"

#include <algorithm>

namespace scene {

namespace {

// Lower limit first, so that limits set the wrong way round give the upper one rather than undefined results.
float Limit(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}

}  // namespace

void LumbertardAdaptiveBg::Awake() {
    _background = gameObject().GetComponent<host::SpriteRenderer>();
    _text = gameObject().GetComponentInChildren<host::TextRenderer>(true);
    if (_background) {
        // Taken before Start makes the first size step; ResetBackgroundSize returns to it.
        _originalSize = _background->size();
    }
}

void LumbertardAdaptiveBg::Start() {
    UpdateTargetSize();
    SizeStep();
}

void LumbertardAdaptiveBg::Update() {
    // Just the string is compared: new padding or limits take hold at the next change of text,
    // SetText or reset.
    if (_text && _text->text != previousText) {
        previousText = _text->text;
        UpdateTargetSize();
    }
    SizeStep();
}

void LumbertardAdaptiveBg::SetText(const std::string& content) {
    if (_text) {
        _text->text = content;
    }
    UpdateTargetSize();
}

void LumbertardAdaptiveBg::ResetBackgroundSize() {
    if (_background) {
        // This size does not last: the target is still the text's, so the next update moves
        // towards that again.
        _background->setSize(_originalSize);
    }
    UpdateTargetSize();
}

void LumbertardAdaptiveBg::UpdateTargetSize() {
    if (!_text) {
        return;
    }
    const host::Rect b = _text->bounds();
    const glm::vec2 extents(b.width * 0.5f, b.height * 0.5f);
    // A text 3 wide with a padding of 0.5 asks for 4; a maxWidth of 3.5 would cut that to 3.5.
    _targetSize = {Limit(2.0f * extents.x + 2.0f * horizontalPadding, minWidth, maxWidth),
                   Limit(2.0f * extents.y + 2.0f * verticalPadding, minHeight, maxHeight)};
}

void LumbertardAdaptiveBg::SizeStep() {
    if (!_background) {
        return;
    }
    if (enableSmoothTransition) {
        // A time step of 0.02 and a speed of 5 give a share of 0.1: a width of 2 going to 4
        // becomes 2.2, then 2.38. The limit of 1 keeps a long frame from overshooting.
        const float share = host::Clamp(host::Time::deltaTime() * transitionSpeed, 0.0f, 1.0f);
        _background->setSize(_background->size() + (_targetSize - _background->size()) * share);
    } else {
        _background->setSize(_targetSize);
    }
    PlaceText();
}

void LumbertardAdaptiveBg::PlaceText() {
    if (!_text || !_background) {
        return;
    }
    host::Transform& t = _text->transform();
    const float z = t.localPosition().z;
    // The current size, not the target, keeps the text aligned while the background eases.
    const glm::vec2 size = _background->size();
    const float side = size.x * 0.5f - horizontalPadding;
    const float edge = size.y * 0.5f - verticalPadding;
    glm::vec2 at(0.0f);
    switch (_text->alignment) {
        case host::TextAnchor::UpperLeft:
        case host::TextAnchor::MiddleLeft:
        case host::TextAnchor::LowerLeft:
            // The upper and lower variants also get a y of 0; just the centre column uses the
            // edge.
            at = {-side, 0.0f};
            break;
        case host::TextAnchor::UpperCenter:
            at = {0.0f, edge};
            break;
        case host::TextAnchor::UpperRight:
        case host::TextAnchor::MiddleRight:
        case host::TextAnchor::LowerRight:
            at = {side, 0.0f};
            break;
        case host::TextAnchor::LowerCenter:
            at = {0.0f, -edge};
            break;
        default:
            break;
    }
    t.setLocalPosition({at, z});
}

void LumbertardAdaptiveBg::Describe(host::script::Class<LumbertardAdaptiveBg>& c) {
    c.Extends<host::Component>();
    c.Saved("horizontalPadding", &LumbertardAdaptiveBg::horizontalPadding);
    c.Saved("verticalPadding", &LumbertardAdaptiveBg::verticalPadding);
    c.Saved("minWidth", &LumbertardAdaptiveBg::minWidth);
    c.Saved("maxWidth", &LumbertardAdaptiveBg::maxWidth);
    c.Saved("minHeight", &LumbertardAdaptiveBg::minHeight);
    c.Saved("maxHeight", &LumbertardAdaptiveBg::maxHeight);
    c.Saved("enableSmoothTransition", &LumbertardAdaptiveBg::enableSmoothTransition);
    c.Saved("transitionSpeed", &LumbertardAdaptiveBg::transitionSpeed);
}

}  // namespace scene
