/*
 * Keeps a list of the enabled canvases and fits each root among them to the screen. Whether a
 * canvas is a root is worked out afresh on each call by walking up its parents, so reparenting or
 * disabling an ancestor needs no bookkeeping here. Sorting order and event camera are likewise
 * looked up through the ancestors.
 */
#include "host/widgets/Canvas.h"

#include "host/graph/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/RectTransform.h"

#include <algorithm>

namespace host {

namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The nearest enabled canvas above this one. Disabled ancestors are skipped, so a nested canvas
// counts as a root while no canvas above it is enabled.
Canvas* ParentCanvas(const Canvas& canvas) {
    for (Transform* t = canvas.transform().parent(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) {
                return c;
            }
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return Enabled();
}

// Leaves the enabled list even when destroyed without being disabled first.
Canvas::~Canvas() {
    std::erase(Enabled(), this);
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c)) {
        c = p;
    }
    return c;
}

int32_t Canvas::renderOrder() {
    Canvas* c = this;
    // A canvas that does not draw separately is no root, so it has an enabled parent canvas and
    // the step up never yields null.
    while (!c->drawsSeparately()) {
        c = ParentCanvas(*c);
    }
    return c->sortingOrder;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = this;
    while (Canvas* p = ParentCanvas(*root)) {
        root = p;
    }
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    // The root's settings decide; a nested canvas's own mode and camera are ignored. Without an
    // assigned camera the main one is used.
    return root->worldCamera ? root->worldCamera.get() : Camera::main();
}

void Canvas::PlaceRoot() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect || renderMode == RenderMode::WorldSpace) {
        return;
    }
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        scaleFactor = scaler->ScaleFor(screen);
        referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    // The screen size is divided by this below, and scripts can write zero or a negative number.
    scaleFactor = std::max(scaleFactor, 1e-6f);
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? eventCamera() : nullptr;
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float scale = scaleFactor;
    if (camera) {
        // The canvas plane lies planeDistance in front of the camera and fills its view.
        rotation = camera->transform().rotation();
        position = camera->transform().position() + rotation * glm::vec3(0.0f, 0.0f, planeDistance);
        // World units per screen pixel, times the canvas scale: an orthographic size of 5 on a
        // screen 1000 pixels high gives 0.01 per pixel, so a scale factor of 2 gives 0.02.
        scale = scaleFactor * (2.0f * camera->orthographicSize) / screen.y;
    }
    const glm::vec2 size = screen / scaleFactor;
    // Values are compared before they are set, so a canvas already in place makes no setter calls.
    // The anchors must coincide for sizeDelta to equal the size itself.
    if (rect->sizeDelta() != size || rect->anchorMin() != glm::vec2(0.5f) || rect->anchorMax() != glm::vec2(0.5f) ||
        rect->pivot() != glm::vec2(0.5f)) {
        rect->setAnchorMin(glm::vec2(0.5f));
        rect->setAnchorMax(glm::vec2(0.5f));
        rect->setPivot(glm::vec2(0.5f));
        rect->setSizeDelta(size);
    }
    if (rect->position() != position) {
        rect->setPosition(position);
    }
    if (rect->rotation() != rotation) {
        rect->setRotation(rotation);
    }
    if (rect->localScale() != glm::vec3(scale)) {
        rect->setLocalScale(glm::vec3(scale));
    }
}

void Canvas::UpdateRootCanvases() {
    // A copy, so that the loop stays valid if placing a canvas changes the enabled list.
    const std::vector<Canvas*> canvases = Enabled();
    for (Canvas* c : canvases) {
        if (c->isRootCanvas()) {
            c->PlaceRoot();
        }
    }
}

void Canvas::Describe(script::Class<Canvas>& c) {
    c.Extends<Component>();
    c.Saved("renderMode", &Canvas::renderMode);
    c.Field("worldCamera", &Canvas::worldCamera);
    c.Field("planeDistance", &Canvas::planeDistance);
    c.Field("sortingOrder", &Canvas::sortingOrder);
    c.Field("overrideSorting", &Canvas::overrideSorting);
    c.Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
    c.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    // Script numbers are clamped to the enum's range: 7 becomes 2, WorldSpace.
    c.Property(
        "renderMode", [](Canvas& x) { return static_cast<int32_t>(x.renderMode); },
        [](Canvas& x, int32_t mode) { x.renderMode = static_cast<RenderMode>(std::clamp(mode, 0, 2)); });
    c.Property("scaleFactor", &Canvas::scaleFactor);
    c.Property("isRootCanvas", &Canvas::isRootCanvas);
    c.Property("rootCanvas", &Canvas::rootCanvas);
    c.Static("ForceUpdateCanvases", &Canvas::UpdateRootCanvases);
}

}  // namespace host
