#include "host/render/Camera.h"

#include "host/graph/GameObject.h"
#include "host/render/Screen.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace host {

namespace {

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

glm::mat4 Camera::WorldToScreenMatrix() const {
    // Camera space (rotation and position only) to pixels.
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform().position());
    cameraToWorld *= glm::mat4_cast(transform().rotation());
    const glm::mat4 view = glm::inverse(cameraToWorld);
    const float halfHeight = std::max(orthographicSize, 1e-6f);
    const float pixelsPerUnit = static_cast<float>(pixelHeight()) / (2.0f * halfHeight);
    glm::mat4 toScreen = glm::translate(glm::mat4(1.0f), glm::vec3(pixelWidth() * 0.5f, pixelHeight() * 0.5f, 0.0f));
    toScreen = glm::scale(toScreen, glm::vec3(pixelsPerUnit, pixelsPerUnit, 1.0f));
    return toScreen * view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToScreenMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return glm::vec3(glm::inverse(WorldToScreenMatrix()) * glm::vec4(screen, 1.0f));
}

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
    c.Field("orthographicSize", &Camera::orthographicSize);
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
