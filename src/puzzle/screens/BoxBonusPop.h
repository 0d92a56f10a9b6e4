#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/services/UI_Common.h"

#include <functional>
#include <vector>

namespace host {
namespace clips {
class ClipGraphic;
}
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// A reward box: decides which picture pieces it grants, stores them and lets them fly out of the box. The
// first box grants a whole picture and unlocks the collection.
class BoxBonusPop : public UI_Common {
public:
    static constexpr const char* kClassName = "BoxBonusPop";
    static void Describe(host::script::Class<BoxBonusPop>& c);

    // A piece that a box grants.
    struct GrantedPiece {
        int32_t picture = 0;
        int32_t piece = 0;
        friend bool operator==(const GrantedPiece&, const GrantedPiece&) = default;
    };

    UIPanelName GetName() override { return UIPanelName::BoxBonusPop; }
    // args: [close action] or [close action, forced piece count]; none keeps the previous show's values.
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void ClickClose();
    void OpenBoxAnim();

    // Stores what a box grants and returns the pieces in the order they leave the box: the first box the whole
    // current picture, any other `count` missing pieces of the current picture, going on into the next one
    // once it is used up. Nothing is granted past the last picture.
    static std::vector<GrantedPiece> GrantPieces(bool firstBox, int32_t count);
    // The number of pieces an unforced box grants: 2 or 3.
    static int32_t DrawPieceCount();

    std::function<void()> closeCallback;
    bool canClick = false;
    int32_t boxIndex = 0;
    int32_t forceCount = 0;

protected:
    void InitComponent() override;

private:
    void ShowItem(int32_t order, const GrantedPiece& granted);
    void ShowTips();

    host::Ref<host::GameObject> txt_tips, item_template, item_parent;
    host::Ref<host::clips::ClipGraphic> spine_box;
    std::vector<host::Ref<host::Transform>> allPos;
    host::tween::Tween tipsSeq;
};

}  // namespace minigame_6
