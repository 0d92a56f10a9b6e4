/*
 * Turns drags into a cleared area on a surface texture and tells scripts how far the clearing has
 * come. ScreenScratcher spaces brush points along each drag and hands them to its receivers, and
 * each ScratchReceiver erases a disc of texels around the point. The surface is a copy of the
 * image's texture or, without an image, a blank texture sized from the rectangle that only counts
 * coverage. Counting is set up on the first point inside the rectangle and again after
 * resetTexture. The flags scratchStarted and triggered keep each script function to one call until
 * a setter or a reset lowers them.
 */
#include "ui/effects/ScratchCard.h"

#include "host/graph/GameObject.h"
#include "host/input/PointerEventData.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t kHalfOpaque = 128;  // alpha byte of 0.5, rounded up

// Red lands in the top byte and alpha in the lowest, which is why OnScratch reads a texel's alpha
// with a mask of 0xFF. The default Transp packs to 0xFFFFFF00.
uint32_t Packed(const host::Color& c) {
    const host::Color32 b = host::Color32::From(c);
    return (uint32_t{b.r} << 24) | (uint32_t{b.g} << 16) | (uint32_t{b.b} << 8) | b.a;
}

}  // namespace

void ScratchReceiver::Awake() {
    rect = dynamic_cast<host::RectTransform*>(&transform());
    mainImage = gameObject().GetComponent<host::Image>();
}

// Scratching writes into its surface, so it gets a texture of its own and the image's source
// pixels stay whole. resetTexture relies on this to bring scratched texels back.
std::shared_ptr<host::Texture> ScratchReceiver::copyOfImage() const {
    const std::shared_ptr<host::Texture> source = mainImage ? mainImage->mainTexture() : nullptr;
    if (!source) {
        return nullptr;
    }
    auto copy = std::make_shared<host::Texture>(source->width(), source->height(), source->format());
    copy->mutablePixels() = source->pixels();
    copy->Changed();
    return copy;
}

void ScratchReceiver::Start() {
    if (!mainImage) {
        return;
    }
    // The shader and the surface texture go onto a copy of the material, so other users of the
    // first one keep their look. The copy must be set on the image before ApplySurfTex, which
    // writes to whatever material the image has then.
    auto material = std::make_shared<host::Material>(*mainImage->material());
    material->setShader(host::Shader::Find(kShader));
    mainImage->setMaterial(material);
    surfTex = copyOfImage();
    ApplySurfTex();
}

void ScratchReceiver::OnDestroy() {
    triggerFunc.Release();
    startScratchFunc.Release();
}

void ScratchReceiver::ApplySurfTex() {
    if (!mainImage || !surfTex) {
        return;
    }
    surfTex->Changed();
    mainImage->material()->SetTexture(kSurface, surfTex);
}

// Runs its body once until resetTexture lowers isInited. With an image the surface already exists
// from Start; without one it is made here, and pixelCount then holds its number of texels.
void ScratchReceiver::initScratch() {
    if (std::exchange(isInited, true)) {
        return;
    }
    if (!mainImage) {
        const host::Rect r = rect ? rect->rect() : host::Rect{};
        // Only coverage matters on a surface nobody sees: four bits a channel.
        surfTex = std::make_shared<host::Texture>(static_cast<int32_t>(r.width), static_cast<int32_t>(r.height),
                                                  host::Texture::Format::RGBA4444);
        // With no image this takes the filling branch, so every texel starts opaque and can be
        // counted when the brush reaches it.
        Reset();
    }
    markedPixels = 0;
    pixelCount = surfTex ? surfTex->width() * surfTex->height() : 0;
}

// With an image the surface is copied afresh; without one the same texture is filled with white
// again and isInited stays raised, since its size and pixelCount still hold.
void ScratchReceiver::Reset() {
    if (mainImage) {
        resetTexture();
        return;
    }
    scratchStarted = false;
    triggered = false;
    markedPixels = 0;
    if (surfTex) {
        for (int32_t y = 0; y < surfTex->height(); ++y) {
            for (int32_t x = 0; x < surfTex->width(); ++x) {
                surfTex->SetPixel(x, y, kOpaqueWhite);
            }
        }
    }
}

void ScratchReceiver::resetTexture() {
    if (!mainImage) {
        return;
    }
    surfTex = copyOfImage();
    ApplySurfTex();
    triggered = false;
    markedPixels = 0;
    scratchStarted = false;
    // The image may show a texture of another size by now, so the next scratch has to work out
    // pixelCount again.
    isInited = false;
}

// Leaves markedPixels and triggered alone, so uncovering everything this way does not itself call
// triggerFunc.
void ScratchReceiver::ClearAll() {
    if (!surfTex) {
        return;
    }
    const uint32_t clear = Packed(Transp);
    for (int32_t y = 0; y < surfTex->height(); ++y) {
        for (int32_t x = 0; x < surfTex->width(); ++x) {
            surfTex->SetPixel(x, y, clear);
        }
    }
    ApplySurfTex();
}

void ScratchReceiver::SetStartFunc(host::script::Function func) {
    startScratchFunc.Release();
    startScratchFunc = std::move(func);
    scratchStarted = false;
}

// Coverage so far is kept. If it already reaches the threshold, the new function is called on the
// next point inside the rectangle, even if that point clears nothing new.
void ScratchReceiver::SetTrigger(host::script::Function func) {
    triggerFunc.Release();
    triggerFunc = std::move(func);
    triggered = false;
}

void ScratchReceiver::OnScratch(glm::vec2 point, host::Camera* camera) {
    if (!rect || !host::RectTransform::RectangleContainsScreenPoint(*rect, point, camera)) {
        return;
    }
    // Has to come before the check of surfTex, because a receiver without an image gets its
    // surface here.
    initScratch();
    glm::vec2 local;
    host::RectTransform::ScreenPointToLocalPointInRectangle(*rect, point, camera, local);
    if (!surfTex) {
        return;
    }
    const host::Rect r = rect->rect();
    const int32_t w = surfTex->width();
    const int32_t h = surfTex->height();
    // The clamp allows w itself, one past the last column; the loop bounds below keep the texel
    // indices within 0 to w - 1.
    const int32_t cx = std::clamp(static_cast<int32_t>(local.x + r.width * 0.5f), 0, w);
    const int32_t cy = std::clamp(static_cast<int32_t>(local.y + r.height * 0.5f), 0, h);
    const uint32_t clear = Packed(Transp);
    bool changed = false;
    for (int32_t y = std::max(cy - radius, 0); y <= std::min(cy + radius - 1, h - 1); ++y) {
        for (int32_t x = std::max(cx - radius, 0); x <= std::min(cx + radius - 1, w - 1); ++x) {
            // Cuts the square down to a disc. With radius 9 the texel at offset (-9, 0) gives 81
            // and is cleared, while (-9, 1) gives 82 and is skipped.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) {
                continue;
            }
            // Only texels still at least half opaque count, so going over the same spot again adds
            // nothing as long as Transp has an alpha below one half.
            if ((surfTex->GetPixel(x, y) & 0xFFu) >= kHalfOpaque) {
                ++markedPixels;
                changed = true;
            }
            surfTex->SetPixel(x, y, clear);
        }
    }
    if (changed) {
        ApplySurfTex();
    }
    // Flags are raised before the call, so that a reset or new function set inside it stands.
    if (!scratchStarted && startScratchFunc) {
        scratchStarted = true;
        startScratchFunc.Call();
    }
    // A surface of 100 by 100 texels with a threshold of 0.8 triggers at 8000 marked texels. The
    // test of pixelCount keeps an empty surface from dividing by zero.
    if (!triggered && pixelCount > 0 &&
        static_cast<float>(markedPixels) / static_cast<float>(pixelCount) >= fillThreshold) {
        triggered = true;
        triggerFunc.Call(host::Ref<host::GameObject>(gameObject()));
    }
}

void ScratchReceiver::Describe(host::script::Class<ScratchReceiver>& c) {
    c.Extends<host::Component>();
    c.Method("Awake", &ScratchReceiver::Awake);
    c.Method("Start", &ScratchReceiver::Start);
    c.Method("initScratch", &ScratchReceiver::initScratch);
    c.Method("resetTexture", &ScratchReceiver::resetTexture);
    c.Method("OnScratch", [](ScratchReceiver& r, glm::vec2 point, host::Ref<host::Camera> camera) {
        r.OnScratch(point, camera.get());
    });
    c.Method("SetStartFunc", &ScratchReceiver::SetStartFunc);
    c.Method("SetTrigger", &ScratchReceiver::SetTrigger);
    c.Method("ClearAll", &ScratchReceiver::ClearAll);
    c.Method("Reset", &ScratchReceiver::Reset);
    c.Field("radius", &ScratchReceiver::radius);
    // Transp is static, so a script that sets it changes the brush of every receiver.
    c.StaticProperty(
        "Transp", [] { return ScratchReceiver::Transp; }, [](host::Color c) { ScratchReceiver::Transp = c; });
    c.Field("fillThreshold", &ScratchReceiver::fillThreshold);
}

void ScreenScratcher::Start() {
    newDrag = true;
}

void ScreenScratcher::OnDestroy() {
    startFunc.Release();
}

void ScreenScratcher::SetStartFunc(host::script::Function func) {
    startFunc.Release();
    startFunc = std::move(func);
    scratchStarted = false;
}

// Makes the next OnDrag start from its own position; otherwise a line would be scratched from the
// end of the previous drag to the new one.
void ScreenScratcher::OnBeginDrag(host::PointerEventData&) {
    newDrag = true;
}

void ScreenScratcher::scratchAt(glm::vec2 point, host::Camera* camera) {
    // A receiver's function may take the receivers away: walk a copy.
    const std::vector<host::Ref<ScratchReceiver>> targets = receivers;
    for (const host::Ref<ScratchReceiver>& receiver : targets) {
        if (receiver) {
            receiver->OnScratch(point, camera);
        }
    }
}

// If a start function is waiting, the first drag event only calls it and scratches nothing.
// newDrag is still raised then, so the stroke begins at the position of the next event.
void ScreenScratcher::OnDrag(host::PointerEventData& eventData) {
    if (!scratchStarted && startFunc) {
        scratchStarted = true;
        startFunc.Call();
        return;
    }
    if (!gameObject().activeInHierarchy() || !isEnabled) {
        return;
    }
    const glm::vec2 position = eventData.position;
    // On a new drag the distance becomes zero, which leads to a single brush point below.
    if (std::exchange(newDrag, false)) {
        lastDragPos = position;
    }
    const float d = glm::distance(lastDragPos, position);
    host::Camera* camera = eventData.pressEventCamera();
    // A move of 10 with a lerpStep of 4 gives n = 2 and points 5 apart: rounding n down makes the
    // gaps at least lerpStep but less than twice that. The loop starts at 1 because the previous
    // event already scratched at the old position, and k = n lands on the new one. A lerpStep of
    // zero or less means one point per event and avoids the division.
    if (lerpStep > 0.0f && d >= lerpStep) {
        const auto n = static_cast<int32_t>(d / lerpStep);
        const glm::vec2 from = lastDragPos;
        for (int32_t k = 1; k <= n; ++k) {
            scratchAt(from + (static_cast<float>(k) / static_cast<float>(n)) * (position - from), camera);
        }
    } else {
        scratchAt(position, camera);
    }
    lastDragPos = position;
}

void ScreenScratcher::Describe(host::script::Class<ScreenScratcher>& c) {
    c.Extends<host::Component>();
    c.Method("SetStartFunc", &ScreenScratcher::SetStartFunc);
    c.Method("OnBeginDrag", &ScreenScratcher::OnBeginDrag);
    c.Method("OnDrag", &ScreenScratcher::OnDrag);
    c.Field("receivers", &ScreenScratcher::receivers);
    c.Field("lerpStep", &ScreenScratcher::lerpStep);
    c.Field("isEnabled", &ScreenScratcher::isEnabled);
}

}  // namespace ui
