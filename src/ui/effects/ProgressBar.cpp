/*
 * Turns a stored progress value into what the player sees, and holds two smaller components that
 * drive an image's fill amount directly. For the bar, Init runs from Awake, caches the rects and
 * gives the images the materials that barType calls for. CalcArea then writes to that material or
 * moves those rects, so it relies on Init having run. SetValue stores a value and redraws at once.
 * After a change of barType, Init is needed again, because the materials are chosen there.
 */
#include "ui/effects/ProgressBar.h"

#include "framework/UIInterface.h"
#include "host/core/Clamp.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "ui/effects/StencilCodes.h"

#include <algorithm>

namespace ui {

namespace {

constexpr const char* kScissorShader = "UI/scissor_rect";
// Shader property that receives the result of ClipU, a fraction of the sprite's width.
constexpr const char* kRange = "_Range";
constexpr const char* kPanelName = "DownloadPanel";
constexpr const char* kProgressPath = "node_progress/img_progress";

}  // namespace

void ProgressBar::Awake() {
    Init();
}

// Prepares rects and materials but does not apply m_Value; that is left to CalcArea. Blink and
// Mask come before the check on Bar, so the marker can follow the value even when there is no bar
// image.
void ProgressBar::Init() {
    using namespace stencil;
    if (Blink) {
        _rectBlink = &Blink->rectTransform();
    }
    if (Mask) {
        _rectMask = &Mask->rectTransform();
    }
    if (!Bar) {
        return;
    }
    _rectBar = &Bar->rectTransform();
    switch (barType) {
        case ProgressBarType::UVClip:
            // Replacing the material only when the shader differs lets a repeated Init keep the
            // range already written to it.
            if (Bar->material()->shader()->name() != kScissorShader) {
                Bar->setMaterial(host::Material::Create(kScissorShader));
            }
            break;
        case ProgressBarType::MaskClip:
            // The mask's shader name doubles as the sign that both materials are set up, so a
            // repeated Init does not copy the bar's material again.
            if (Mask && Mask->material()->shader()->name() != kMaskShader) {
                // The stencil settings go to a copy, so other images that share the bar's former
                // material are not affected.
                auto bar = std::make_shared<host::Material>(*Bar->material());
                bar->SetFloat(kStencil, kMaskStencil);
                bar->SetFloat(kStencilComp, kEqual);
                bar->SetFloat(kStencilOp, kKeep);
                Bar->setMaterial(bar);
                auto mask = host::Material::Create(kMaskShader);
                mask->SetFloat(kStencil, kMaskStencil);
                // The test never passes, so the mask itself puts no colour on the screen. Its
                // failing pixels write the stencil id instead, and the bar, which tests for that
                // same id, shows only there. This needs the mask to be drawn before the bar.
                mask->SetFloat(kStencilComp, kNever);
                mask->SetFloat(kStencilOp, kReplace);
                mask->SetFloat(kStencilOpFail, kReplace);
                Mask->setMaterial(mask);
            }
            break;
        case ProgressBarType::InMaskClip:
        case ProgressBarType::Extend:
            Bar->setMaterial(nullptr);
            break;
    }
}

void ProgressBar::SetValue(float value) {
    m_Value = value;
    CalcArea();
}

// Maps a filled length to a texture fraction in three pieces, since the borders of a sliced sprite
// keep their size while the middle stretches. With a 100 wide sprite, borders of 20 and a width of
// 300: filled 10 gives 0.1, filled 290 gives (100 - 10) / 100 = 0.9, and filled 150 gives 0.2 +
// 0.6 * 130 / 260 = 0.5.
float ProgressBar::ClipU(float filled, float width, float spriteWidth, float left, float right) {
    if (filled < left) {
        return filled / spriteWidth;
    }
    if (filled > width - right) {
        return (spriteWidth - (width - filled)) / spriteWidth;
    }
    return left / spriteWidth +
           (1.0f - left / spriteWidth - right / spriteWidth) * (filled - left) / (width - left - right);
}

void ProgressBar::CalcArea() {
    // The clamp applies here and not to m_Value, so Value() returns what was set, even outside 0
    // to 1. With minValue 0.2 and maxValue 1, a value of 0.5 fills 0.6 of the width.
    const float v = minValue + (maxValue - minValue) * host::Clamp(m_Value, 0.0f, 1.0f);
    const float width = FillArea ? FillArea->rect().width : 0.0f;
    if (Bar) {
        switch (barType) {
            case ProgressBarType::UVClip:
                if (const auto& sprite = Bar->sprite()) {
                    const glm::vec4 border = sprite->border();
                    Bar->material()->SetFloat(kRange,
                                              ClipU(v * width, width, sprite->rect().width, border.x, border.z));
                }
                break;
            case ProgressBarType::MaskClip:
                if (_rectMask) {
                    _rectMask->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Horizontal, v * width);
                }
                break;
            case ProgressBarType::InMaskClip:
                if (_rectMask) {
                    // Mask and bar get opposite offsets, so a bar parented to the mask stays still
                    // while the window slides over it. For v = 0.25 and a width of 400 the mask
                    // moves to -300 and the bar to +300.
                    _rectMask->setLocalPosition({-(1.0f - v) * width, 0.0f, 0.0f});
                }
                if (_rectBar) {
                    _rectBar->setLocalPosition({(1.0f - v) * width, 0.0f, 0.0f});
                }
                break;
            case ProgressBarType::Extend:
                if (_rectBar) {
                    _rectBar->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Horizontal, v * width);
                }
                break;
        }
    }
    if (_rectBlink) {
        _rectBlink->setAnchoredPosition({v * width, _rectBlink->anchoredPosition().y});
    }
}

void ProgressBar::Describe(host::script::Class<ProgressBar>& c) {
    c.Extends<host::Component>();
    c.Field("FillArea", &ProgressBar::FillArea);
    c.Field("Bar", &ProgressBar::Bar);
    c.Field("Blink", &ProgressBar::Blink);
    c.Field("Mask", &ProgressBar::Mask);
    c.Field("minValue", &ProgressBar::minValue);
    c.Field("maxValue", &ProgressBar::maxValue);
    c.Field("progressType", &ProgressBar::progressType);
    c.Field("barType", &ProgressBar::barType);
    c.Property("_rectBar", &ProgressBar::_rectBar);
    c.Property("_rectBlink", &ProgressBar::_rectBlink);
    c.Property("_rectMask", &ProgressBar::_rectMask);
    c.Field("m_Value", &ProgressBar::m_Value);
    c.Field("cdStart", &ProgressBar::cdStart);
    c.Field("editor", &ProgressBar::editor);
    c.Field("cd", &ProgressBar::cd);
    // Value is bound through SetValue and redraws the bar, while m_Value above is bound to the
    // bare member.
    c.Property("Value", &ProgressBar::Value, &ProgressBar::SetValue);
}

void ProgressSetting::Awake() {
    findImage();
}

void ProgressSetting::findImage() {
    if (!graphic_bar) {
        graphic_bar = gameObject().GetComponent<host::Image>();
    }
}

// Looks the image up again if needed, so it also works before Awake. An index outside the list
// leaves the fill as it is; with settings {0, 0.5, 1}, index 1 gives 0.5.
void ProgressSetting::SetProgress(int32_t idx) {
    findImage();
    if (idx >= 0 && static_cast<size_t>(idx) < settings.size() && graphic_bar) {
        graphic_bar->setFillAmount(settings[static_cast<size_t>(idx)]);
    }
}

void ProgressSetting::Describe(host::script::Class<ProgressSetting>& c) {
    c.Extends<host::Component>();
    c.Field("settings", &ProgressSetting::settings);
    c.Saved("graphic_bar", &ProgressSetting::graphic_bar);
    c.Method("SetProgress", &ProgressSetting::SetProgress);
}

LoadDownloadUI::LoadDownloadUI() {
    UseHooks(host::kUpdate);
}

void LoadDownloadUI::Start() {
    StartDownload();
}

void LoadDownloadUI::StartDownload() {
    host::GameObject* panel = UIInterface::AddChild(parent.get(), panelTemplate.get(), kPanelName);
    if (!panel) {
        return;
    }
    // The path is relative to the new panel, so it has to match the child names in the template.
    // If it is not found, _progressImage is not assigned here and Update has no new image to fill.
    if (host::Transform* progress = panel->transform().Find(kProgressPath)) {
        _progressImage = progress->gameObject().GetComponent<host::Image>();
    }
    if (_progressImage) {
        _progressImage->setFillAmount(0.0f);
    }
}

void LoadDownloadUI::Update() {
    if (_progressImage) {
        // Scaling by the frame time makes the speed independent of the frame rate: at 0.4 per
        // second an empty image is full after 2.5 seconds. The fill follows elapsed time alone,
        // not the progress of a transfer.
        _progressImage->setFillAmount(_progressImage->fillAmount() + kFillPerSecond * host::Time::deltaTime());
    }
}

void LoadDownloadUI::Describe(host::script::Class<LoadDownloadUI>& c) {
    c.Extends<host::Component>();
    c.Saved("panelTemplate", &LoadDownloadUI::panelTemplate);
    c.Saved("parent", &LoadDownloadUI::parent);
}

}  // namespace ui
