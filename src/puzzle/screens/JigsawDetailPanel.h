#pragma once

#include "host/core/Math.h"
#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/play/DraggablePuzzle.h"
#include "puzzle/services/UI_Common.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace host {
class CanvasGroup;
class Image;
class RectTransform;
namespace clips {
class ClipGraphic;
}
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// The board of one jigsaw picture: a slot per piece above a tray of the pieces owned (and a placeholder per
// piece still missing). Pieces dragged onto slots stay where they were put; the picture completes when every
// piece lies in its own slot.
class JigsawDetailPanel : public UI_Common, public JigsawBoardCalls {
public:
    static constexpr const char* kClassName = "JigsawDetailPanel";
    static void Describe(host::script::Class<JigsawDetailPanel>& c);

    // How close (view world units) a released piece must come to a slot's centre to take it.
    static constexpr float kSnapDistance = 0.6f;
    static constexpr float kTrayHeight = 221.0f;

    // What a drop sees of one slot: where it is (view world units) and which piece lies in it (-1 for none).
    struct SlotView {
        host::Vector3 position{0.0f};
        int32_t occupant = -1;
    };
    // The slot a piece released at `at` goes to: the first within reach that does not hold its own piece;
    // during the tutorial only the piece's own slot is considered.
    static std::optional<int32_t> FindDropSlot(host::Vector3 at, const std::vector<SlotView>& slots, int32_t piece,
                                               bool guide);
    // How many tray cells share the panel's width: all of it for one item or none, half for two, else a third.
    static int32_t TrayColumns(int32_t trayCount);

    JigsawDetailPanel() { UseHooks(host::kUpdate); }
    UIPanelName GetName() override { return UIPanelName::JigsawDetailPanel; }
    // Fits the column again when the window changes size.
    void Update() override;
    // args: [picture index, tutorial flag].
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void Close() override;
    void ClickClose();
    void ClickInfo();

    bool IsPuzzleInRightPos(DraggablePuzzle& piece) override;
    void CheckPuzzleState(DraggablePuzzle& piece) override;
    void FingerCtrl(bool show) override;

    int32_t jigsawIndex = 0;
    bool isGuide = false;
    float itemWidth = 0.0f;
    // Slot index -> the piece lying in it, in the order the pieces were put there.
    std::vector<std::pair<int32_t, host::Ref<DraggablePuzzle>>> placedPuzzle;
    std::vector<host::Ref<DraggablePuzzle>> allPuzzles;
    std::vector<host::Ref<host::Transform>> allPos;

protected:
    void InitComponent() override;

private:
    void GenerateJigsawItem();
    void UseBoard(host::GameObject& board);
    void UpdatePuzzle();
    void UpdateGuideState();
    void StartFinger();
    void LayOutTray(bool animate);
    void CheckCompleted();
    void PlayCompletion();
    void StopCompletion();
    std::optional<int32_t> SlotOf(const DraggablePuzzle& piece) const;
    void Unplace(const DraggablePuzzle& piece);
    bool IsPlaced(const DraggablePuzzle& piece) const { return SlotOf(piece).has_value(); }
    float PanelWidth();
    // Sizes and scales the panel's column to the screen it is shown on, when that screen's size changed.
    void FitToScreen();
    host::Vector2 fittedRoom{0.0f};  // the parent's size that the column was last fitted to

    host::Ref<host::GameObject> node_jigsaw, item_jigsaw, node_drag, txt_title, btn_continue, node_guide;
    host::Ref<host::GameObject> node_finger;
    host::Ref<host::RectTransform> content;
    host::Ref<host::Image> img_finish;
    host::Ref<host::CanvasGroup> canvas_puzzle;
    host::Ref<host::clips::ClipGraphic> spine_effect, spine_title;
    std::map<int32_t, host::Ref<host::GameObject>> allJigsawItems;
    host::tween::Tween fingerSeq;
    host::tween::Tween completion_;
    host::Ref<host::GameObject> effectCopy_;
    int32_t shownBoard_ = -1;
};

}  // namespace minigame_6
