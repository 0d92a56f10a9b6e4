#pragma once

#include "host/graph/Component.h"

#include <cstdint>
#include <vector>

namespace host {
class GameObject;
class Image;
class RectTransform;
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace ui {

enum class ProgressBarType : int32_t { UVClip = 0, MaskClip = 1, InMaskClip = 2, Extend = 3 };
enum class ProgressType : int32_t { Horizontal = 0, Vertical = 1 };

// A bar over a fill area showing a value from 0 to 1: clipped in the shader, clipped by a stencil mask as wide as
// the value, seen through a sliding mask window, or stretched; an optional marker follows the fill edge.
class ProgressBar : public host::Component {
public:
    host::Ref<host::RectTransform> FillArea;
    host::Ref<host::Image> Bar;
    host::Ref<host::Image> Blink;
    host::Ref<host::Image> Mask;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    ProgressType progressType = ProgressType::Horizontal;
    ProgressBarType barType = ProgressBarType::UVClip;
    host::Ref<host::RectTransform> _rectBar;
    host::Ref<host::RectTransform> _rectBlink;
    host::Ref<host::RectTransform> _rectMask;
    float m_Value = 0.0f;
    bool cdStart = false;
    bool editor = false;
    float cd = 20.0f;

    // The stencil id the mask kind writes and the bar reads.
    static constexpr float kMaskStencil = 248.0f;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void Init();
    void CalcArea();
    // The texture position at which the shader cuts a sliced sprite filled `filled` units of `width`.
    static float ClipU(float filled, float width, float spriteWidth, float left, float right);

    void Awake() override;
    static void Describe(host::script::Class<ProgressBar>& c);
};

// Sets an image's fill amount to one of a list of preset steps.
class ProgressSetting : public host::Component {
public:
    std::vector<float> settings;
    host::Ref<host::Image> graphic_bar;

    void SetProgress(int32_t idx);
    void Awake() override;
    static void Describe(host::script::Class<ProgressSetting>& c);

private:
    void findImage();
};

// Adds the download panel when it starts and fills its progress image at a steady rate.
class LoadDownloadUI : public host::Component {
public:
    static constexpr float kFillPerSecond = 0.4f;

    LoadDownloadUI();
    host::Ref<host::GameObject> panelTemplate;
    host::Ref<host::Transform> parent;
    host::Ref<host::Image> _progressImage;

    void StartDownload();
    void Start() override;
    void Update() override;
    static void Describe(host::script::Class<LoadDownloadUI>& c);
};

}  // namespace ui
