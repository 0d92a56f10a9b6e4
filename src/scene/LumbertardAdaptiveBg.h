#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"

#include <glm/vec2.hpp>

#include <string>

namespace host {
class SpriteRenderer;
class TextRenderer;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace scene {

// A speech bubble: sizes its sliced sprite to the text among its children, within limits and smoothly, and pins
// the text by its alignment.
class LumbertardAdaptiveBg : public host::Component {
public:
    LumbertardAdaptiveBg() { UseHooks(host::kUpdate); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void SetText(const std::string& content);
    void ResetBackgroundSize();
    glm::vec2 targetSize() const { return _targetSize; }
    static void Describe(host::script::Class<LumbertardAdaptiveBg>& c);

    float horizontalPadding = 0.5f;
    float verticalPadding = 0.3f;
    float minWidth = 1.0f;
    float maxWidth = 10.0f;
    float minHeight = 0.5f;
    float maxHeight = 5.0f;
    bool enableSmoothTransition = true;
    float transitionSpeed = 5.0f;

private:
    void UpdateTargetSize();
    void SizeStep();
    void PlaceText();

    host::Ref<host::SpriteRenderer> _background;
    host::Ref<host::TextRenderer> _text;
    glm::vec2 _targetSize{0.0f};
    glm::vec2 _originalSize{0.0f};
    std::string previousText;
};

}  // namespace scene
