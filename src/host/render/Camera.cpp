/*
 * Maps points between the world, the screen and the viewport, and keeps a shared list of the
 * enabled cameras. WorldToCameraMatrix gives the view, WorldToScreenMatrix puts the projection on
 * top, and the point methods apply or undo the two. Sizes come from Screen at each call, so
 * results follow a resize at once.
 */
#include "host/render/Camera.h"

#include "host/graph/GameObject.h"
#include "host/render/Screen.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr float kTiny = 1e-6f;

// Holds plain pointers in the order of enabling, which decides main() when several cameras
// qualify; a camera enabled again moves to the end.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() = default;

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->gameObject().CompareTag("MainCamera")) {
            return c;
        }
    }
    return Enabled().empty() ? nullptr : Enabled().front();
}

// The live list itself: enabling or disabling a camera while walking it invalidates the walk.
const std::vector<Camera*>& Camera::all() {
    return Enabled();
}

// Leaves the enabled list even when destroyed without being disabled first.
Camera::~Camera() {
    std::erase(Enabled(), this);
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

int32_t Camera::pixelWidth() const {
    return Screen::width();
}

int32_t Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// Position and rotation alone make the view; the transform's scale is left out, so it does not
// zoom the picture.
glm::mat4 Camera::WorldToCameraMatrix() const {
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform().position());
    cameraToWorld *= glm::mat4_cast(transform().rotation());
    return glm::inverse(cameraToWorld);
}

// Half the screen's height over the tangent of half the angle: 1080 pixels and 60 degrees give 540
// / 0.577, about 935. The floor keeps an angle of 0 from dividing by zero.
float Camera::FocalLength() const {
    return pixelHeight() * 0.5f / std::tan(glm::radians(std::max(fieldOfView, kTiny)) * 0.5f);
}

glm::mat4 Camera::WorldToScreenMatrix() const {
    const glm::mat4 view = WorldToCameraMatrix();
    const float halfWidth = pixelWidth() * 0.5f;
    const float halfHeight = pixelHeight() * 0.5f;
    const glm::mat4 centre = glm::translate(glm::mat4(1.0f), glm::vec3(halfWidth, halfHeight, 0.0f));
    if (orthographic) {
        // With 1080 pixels and a size of 5 this is 108: a point one unit right of the camera lands
        // 108 pixels right of the centre.
        const float pixelsPerUnit = halfHeight / std::max(orthographicSize, kTiny);
        return glm::scale(centre, glm::vec3(pixelsPerUnit, pixelsPerUnit, 1.0f)) * view;
    }
    // Camera space to pixels times the distance: x' = x * f + w/2 * z, w' = z, keeping z as it is.
    const float focal = FocalLength();
    glm::mat4 project(0.0f);
    project[0][0] = focal;
    project[1][1] = focal;
    project[2][0] = halfWidth;
    project[2][1] = halfHeight;
    project[2][2] = 1.0f;
    project[2][3] = 1.0f;
    return project * view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 p = WorldToScreenMatrix() * glm::vec4(world, 1.0f);
    if (orthographic) {
        return glm::vec3(p);
    }
    // At the camera's own plane the divisor is replaced to keep the result finite. Points behind
    // keep their negative w and land mirrored, so callers tell them by a negative z.
    const float w = std::fabs(p.w) < kTiny ? kTiny : p.w;
    return {p.x / w, p.y / w, p.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    if (orthographic) {
        return glm::vec3(glm::inverse(WorldToScreenMatrix()) * glm::vec4(screen, 1.0f));
    }
    const float focal = FocalLength();
    // Undone by hand, because the perspective matrix fills z and w from the same row and so has no
    // inverse. A z of 0 answers the camera's position whatever the pixel.
    const glm::vec3 inCamera((screen.x - pixelWidth() * 0.5f) * screen.z / focal,
                             (screen.y - pixelHeight() * 0.5f) * screen.z / focal, screen.z);
    return glm::vec3(glm::inverse(WorldToCameraMatrix()) * glm::vec4(inCamera, 1.0f));
}

// Viewport points run from 0 to 1 across the screen; z passes through as the distance.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 s = WorldToScreenPoint(world);
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    return ScreenToWorldPoint(
        {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z});
}

void Camera::Describe(script::Class<Camera>& c) {
    c.Extends<Component>();
    c.Field("orthographic", &Camera::orthographic);
    c.Field("transparencySortMode", &Camera::transparencySortMode);
    c.Field("transparencySortAxis", &Camera::transparencySortAxis);
    c.Field("orthographicSize", &Camera::orthographicSize);
    c.Field("fieldOfView", &Camera::fieldOfView);
    c.Field("nearClipPlane", &Camera::nearClipPlane);
    c.Field("farClipPlane", &Camera::farClipPlane);
    c.Field("backgroundColor", &Camera::backgroundColor);
    c.Field("depth", &Camera::depth);
    c.Field("cullingMask", &Camera::cullingMask);
    c.StaticProperty("main", [] { return Camera::main(); });
    c.Property("aspect", &Camera::aspect);
    c.Property("pixelWidth", &Camera::pixelWidth);
    c.Property("pixelHeight", &Camera::pixelHeight);
    c.Method("WorldToScreenPoint", &Camera::WorldToScreenPoint);
    c.Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint);
    c.Method("WorldToViewportPoint", &Camera::WorldToViewportPoint);
    c.Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint);
}

}  // namespace host
