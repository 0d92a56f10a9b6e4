/*
 * Sizes and places the thumb from the view's position and turns drags of the thumb back into
 * positions. `Init` must come first, as it sets the track size, the travel and the callback that
 * `moveSliding` uses. While `holding` is set, the thumb follows the pointer and ignores positions
 * reported by the view, so the two directions do not fight.
 */
#include "ui/lists/LiteScrollSlider.h"

#include "host/core/Clamp.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr float kShortestBar = 10.0f;  // pixels
}  // namespace

// Changes the length along the track only and keeps the thumb's thickness.
void LiteScrollSlider::SetBarLength(float length) {
    host::Vector2 size = slidingBar->sizeDelta();
    size[axis()] = length;
    slidingBar->setSizeDelta(size);
}

void LiteScrollSlider::Init(bool isVertical, host::Vector2 viewportSize, host::Vector2 contentSize,
                            host::Vector2 normalization, SlidingFunc func) {
    vertical = isVertical;
    slidingFunc = std::move(func);
    if (!slidingArea || !slidingBar) {
        return;
    }
    slidingSize = {slidingArea->rect().width, slidingArea->rect().height};
    const int a = axis();
    normalizedArea = host::Vector2(0.0f);
    // Travel and thumb share the track: viewport 500, content 999 and track 200 give a scale of
    // 0.5, a thumb of 100 and a travel of 100. The added 1 keeps the divisor above zero for empty
    // content.
    normalizedArea[a] = (contentSize[a] - viewportSize[a] + 1.0f) / (contentSize[a] + 1.0f) * slidingSize[a];
    baseBarScale = viewportSize[a] / (contentSize[a] + 1.0f);
    // Anchors and pivot sit at the start of the track, so offset 0 is the start; a vertical thumb
    // then moves through negative y.
    const host::Vector2 hook = vertical ? host::Vector2(0.5f, 1.0f) : host::Vector2(0.0f, 0.5f);
    slidingBar->setAnchorMin(hook);
    slidingBar->setAnchorMax(hook);
    slidingBar->setPivot(hook);
    needSliding = baseBarScale > 0.0f && baseBarScale < 1.0f;
    if (needSliding) {
        SetBarLength(TrackLength() * baseBarScale);
        OnNormalizationChanged(normalization);
    }
    slidingArea->gameObject().SetActive(needSliding);
}

void LiteScrollSlider::OnNormalizationChanged(host::Vector2 normalization) {
    if (holding || !needSliding || !slidingBar) {
        return;
    }
    const float n = normalization[axis()];
    // Distance past the nearer end, at most 0.5: position 1.2 gives 0.2, which cuts a thumb of 100
    // to 80.
    const float over = host::Clamp(std::fabs(n - 0.5f) - 0.5f, 0.0f, 0.5f);
    const float fullLength = TrackLength() * baseBarScale;
    // Past an end the thumb shortens; back inside it has its full length again.
    const float length = over > kEpsilon ? std::max(kShortestBar, (1.0f - over) * fullLength) : fullLength;
    if (slidingBar->sizeDelta()[axis()] != length) {
        SetBarLength(length);
        // A shorter thumb needs more travel to stay flush with the end of the track: 200 - 80 =
        // 120.
        normalizedArea[axis()] = TrackLength() - length;
    }
    const float travel = normalizedArea[axis()];
    if (vertical) {
        slidingBar->setAnchoredPosition({0.0f, host::Clamp((n - 1.0f) * travel, -travel, 0.0f)});
    } else {
        slidingBar->setAnchoredPosition({host::Clamp(n * travel, 0.0f, travel), 0.0f});
    }
}

void LiteScrollSlider::OnInitializePotentialDrag(host::PointerEventData& /*eventData*/) {
    holding = true;
}

void LiteScrollSlider::OnDrag(host::PointerEventData& eventData) {
    moveSliding(eventData.delta);
}

void LiteScrollSlider::OnEndDrag(host::PointerEventData& eventData) {
    endDrag(eventData);
}

void LiteScrollSlider::endDrag(host::PointerEventData& /*eventData*/) {
    holding = false;
}

void LiteScrollSlider::moveSliding(host::Vector2 delta) {
    // A travel above zero is needed twice below: `std::clamp` requires ordered bounds, and the
    // position is divided by it.
    const float travel = normalizedArea[axis()];
    if (!needSliding || !holding || !slidingBar || travel <= 0.0f) {
        return;
    }
    if (vertical) {
        const float y = std::clamp(slidingBar->anchoredPosition().y + delta.y, -travel, 0.0f);
        slidingBar->setAnchoredPosition({0.0f, y});
        if (slidingFunc) {
            // Inverse of the placing in `OnNormalizationChanged`: y = -25 with a travel of 100
            // reports 0.75.
            slidingFunc({0.0f, y / travel + 1.0f});
        }
    } else {
        const float x = std::clamp(slidingBar->anchoredPosition().x + delta.x, 0.0f, travel);
        slidingBar->setAnchoredPosition({x, 0.0f});
        if (slidingFunc) {
            slidingFunc({x / travel, 0.0f});
        }
    }
}

void LiteScrollSlider::Describe(host::script::Class<LiteScrollSlider>& c) {
    c.Extends<host::Component>();
    c.Saved("slidingArea", &LiteScrollSlider::slidingArea);
    c.Saved("slidingBar", &LiteScrollSlider::slidingBar);
}

}  // namespace ui
