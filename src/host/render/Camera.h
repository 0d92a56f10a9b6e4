#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace host {

namespace script {
template <typename T>
class Class;
}

class Material;
class Texture;

// A view of the world: it looks along its local +z, x to the right and y up. Orthographic, it shows
// 2 x orthographicSize world units from the bottom of the screen to the top (10 by default); in perspective it
// shows `fieldOfView` degrees from bottom to top. Screen points are pixels from the lower-left corner; their z is
// the distance in front of the camera.
class Camera : public Component {
public:
    ~Camera() override;
    Camera();

    // The enabled camera tagged "MainCamera", else the first enabled one, else nullptr.
    static Camera* main();
    static const std::vector<Camera*>& all();

    // How world renderers of one sorting order are ordered: in hierarchy order, or back to front along
    // `transparencySortAxis` (the one furthest along it is drawn first).
    enum class TransparencySortMode : int32_t { Default = 0, CustomAxis = 3 };

    bool orthographic = true;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;
    glm::vec3 transparencySortAxis{0.0f, 0.0f, 1.0f};
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::FromHex(0x1B2150);
    float depth = 0.0f;
    int32_t cullingMask = -1;

    float aspect() const;
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // World to screen pixels. Orthographic, z is the distance; in perspective the result is projective: divide
    // by w (the distance) to reach pixels.
    glm::mat4 WorldToScreenMatrix() const;
    // World to the camera's own axes (x right, y up, z ahead).
    glm::mat4 WorldToCameraMatrix() const;

    // Image effect: given the camera's finished picture, answers the material to draw it through onto the
    // screen, or nothing to copy it unchanged. One hook a camera; set it to nothing to stop.
    using ImageEffect = std::function<std::shared_ptr<Material>(const std::shared_ptr<Texture>& source)>;
    void SetImageEffect(ImageEffect effect) { imageEffect_ = std::move(effect); }
    const ImageEffect& imageEffect() const { return imageEffect_; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<Camera>& c);

private:
    // Pixels per unit of height at distance 1 in perspective.
    float FocalLength() const;

    ImageEffect imageEffect_;
};

}  // namespace host
