#pragma once

#include "host/core/Math.h"
#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/input/EventHandlers.h"
#include "host/widgets/Image.h"

#include <cstdint>

namespace host {
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

class DraggablePuzzle;

// What a picture piece asks of the jigsaw board that owns it.
class JigsawBoardCalls {
public:
    virtual ~JigsawBoardCalls() = default;
    virtual bool IsPuzzleInRightPos(DraggablePuzzle& piece) = 0;
    // Decides where a released piece goes: it calls SetPos or MoveToStart, or lays its tray out again.
    virtual void CheckPuzzleState(DraggablePuzzle& piece) = 0;
    virtual void FingerCtrl(bool show) = 0;
};

// One picture piece in the jigsaw board's tray: dragged onto the picture, snapped or sent back by the
// board. The placeholder of a piece not owned yet opens the more-pieces pop-up when tapped.
class DraggablePuzzle : public host::Component,
                        public host::PointerDownHandler,
                        public host::DragHandler,
                        public host::PointerUpHandler,
                        public host::PointerClickHandler {
public:
    static void Describe(host::script::Class<DraggablePuzzle>& c);

    void Awake() override { InitComponent(); }
    void InitComponent();
    void Init(int32_t index, JigsawBoardCalls* detailPanel, host::Transform* nodeDrag, int32_t jigsawIndex);
    void OnPointerDown(host::PointerEventData& eventData) override;
    void OnDrag(host::PointerEventData& eventData) override;
    void OnPointerUp(host::PointerEventData& eventData) override;
    void OnPointerClick(host::PointerEventData& eventData) override;
    void MoveToStart();
    void SetPos(host::Vector3 position, host::GameObject* snapEffect, bool right);
    // Plays the snap effect's "fang" clip once, when it has one.
    static void PlaySnapClip(host::GameObject& effect);

    int32_t PuzzleIndex = -1;
    host::Ref<host::Image> img_icon;
    host::Ref<host::Image> img_highlight;
    JigsawBoardCalls* jigsawDetailPanel = nullptr;
    host::Ref<host::Transform> node_drag;
    host::Vector3 startPos{0.0f};
    host::Vector3 startScale{1.0f};
    bool canDrag = false;

private:
    bool Accepts();
    host::Vector3 ToLayer(const host::Vector3& world) const;
    // Where the lifted piece rides, in the drag layer, for the finger of this event.
    host::Vector3 FingerTarget(const host::PointerEventData& eventData) const;
    void PlaceInLayer(const host::Vector3& local);
    int32_t jigsawIndex_ = 0;
    bool lifted_ = false;        // this press picked the piece up
    uint32_t pictureAsked_ = 0;  // the latest Init's picture: an earlier one that loads late is dropped
};

}  // namespace minigame_6
