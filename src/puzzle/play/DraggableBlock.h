#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"
#include "host/tween/Tween.h"
#include "puzzle/services/BoardPos.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace host {
class Camera;
class RectTransform;
class PointerEventData;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

class CubeItem;

// One piece holder (tray slots 0-2, hold slot 3); its children are the piece's cells, named by their index
// in the type's offset list. It lifts the piece on a press, makes it follow the finger, asks the board for
// a preview when the piece would land on another anchor and drops it on the board, into the hold slot or
// back into the holder. In rotate-prop mode a short tap turns the piece instead.
class DraggableBlock : public host::Component,
                       public host::PointerDownHandler,
                       public host::DragHandler,
                       public host::PointerUpHandler {
public:
    static constexpr float OFFSET_RATE = 1.15f;
    static constexpr float POINTTIME = 0.3f;
    static float OffsetY();
    static void Describe(host::script::Class<DraggableBlock>& c);

    DraggableBlock() { UseHooks(host::kUpdate); }
    void Start() override;
    void Update() override;
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;

    void Init(int32_t cubeType, int32_t colorIndex, host::Vector3 scale);
    void AddGem(int32_t posIndex, int32_t gemIndex);
    void AddIce(int32_t index) { IceIndex = index; }
    void SetCanPlace(bool can);
    void ShadowCtrl(bool show);
    bool InDrag() const { return pointState == kDragging; }
    void PropSetRotate();
    void PropUnSetRotate();
    bool RotateSuccess() const;
    void OnPointerDownForRotate(host::Vector2 pressPosition);
    // The board anchor under the piece as it lies now.
    BoardPos Anchor() const;
    // The holder's tweens of its rest place end (a new piece is being built in it).
    void KillMotion();
    bool HasCells() const;

    bool IsHoldPos = false;
    host::Ref<host::RectTransform> holdTransform;
    host::Ref<host::Transform> mapTransform;
    host::Vector3 prePosition{0.0f};
    host::Vector3 downPos{0.0f};
    int32_t pointState = 0;
    int32_t CubeType = 0;
    int32_t ColorIndex = 0;
    int32_t IceIndex = -1;
    int32_t GemPosIndex = -1;
    int32_t GemIdIndex = -1;
    int32_t preGemPosIndex = -1;
    int32_t maxX = 0;
    int32_t maxY = 0;
    float pointDuration = 0;
    int32_t rotateNum = 0;
    int32_t selfCubeType = 0;
    int32_t selfMaxX = 0;
    int32_t selfMaxY = 0;
    int32_t lastXIndex = -1;
    int32_t lastYIndex = -1;
    std::vector<host::Ref<CubeItem>> childList;
    host::Vector3 origonalScale{1.0f};

private:
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kDragging = 1;
    static constexpr int32_t kPressed = 2;

    bool Accepts() const;
    int32_t SlotIndex() const;
    bool HoldSlotEmpty() const;
    bool InHoldRect() const;
    host::Vector3 PointerInParent(host::Vector2 screen, const host::Camera* camera) const;
    // Where the piece rides for a finger at this screen point: lifted, and ahead of the finger.
    host::Vector3 FingerTarget(host::Vector2 screen) const;
    void Lift(host::PointerEventData& eventData);
    void BringToTop();
    void Drop();
    void ReturnHome();
    void EmptyHolder();
    void SetExtents(int32_t type);
    void Motion(host::tween::Tween tween);

    std::optional<host::Vector2> pointerdownPosition;  // the press stored in rotate-prop mode
    host::Ref<host::Camera> pressCamera_;              // the press's camera, which may go before the drag ends
    host::Vector2 lastPointer_{0.0f};
    int32_t dealtIceIndex_ = -1;
    int32_t dealtGemPosIndex_ = -1;
    std::vector<host::tween::Tween> motion_;
};

}  // namespace minigame_6
