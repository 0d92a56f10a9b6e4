#pragma once

#include "host/core/Math.h"
#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

#include <map>
#include <string>
#include <vector>

namespace host {
class Template;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// The jigsaw collection: a card per picture, locked, on its way (with the pieces placed so far) or finished,
// and the two guides of the first run: to the first picture, and back home once it is done.
class JigsawPanel : public UI_Common {
public:
    static constexpr const char* kClassName = "JigsawPanel";
    static void Describe(host::script::Class<JigsawPanel>& c);
    static constexpr float kBarWidth = 226.0f;
    static constexpr float kBarHeight = 29.0f;

    // What a card shows of picture i when boxes fill picture `current`.
    struct CardState {
        bool locked = false;
        bool finished = false;
        bool unfinishedShown = false;
        bool progressShown = false;
        bool finishShown = false;
        std::string progress;
        float barWidth = 0.0f;
    };
    static CardState CardStateOf(int32_t picture, int32_t current, bool finished, int32_t owned, int32_t pieces);

    // Opens the list on the way back from a picture, with the guide home while the daily sign-in is locked.
    static void ShowAfterPicture();

    UIPanelName GetName() override { return UIPanelName::JigsawPanel; }
    // args: none, or [tutorial flag].
    void Show(const PanelArgs& args) override;
    void DefaultClose() override;
    void ClickJigsaw(int32_t index);
    void ClickInfo();
    void ClickClose();
    void CheckSignBonus();
    void UpdateJigsawState();
    void UpdatePlacedJigsawState(int32_t index);
    void UpdateGuideState();

    bool isGuide = false;
    std::vector<host::Ref<host::GameObject>> all_items;
    // "{picture}_{child}" -> where that child of the picture's board lies on its card.
    std::map<std::string, host::Vector3> origonalPos;

protected:
    void InitComponent() override;

private:
    void AddItems();
    void OnBoardLoaded(int32_t picture, host::GameObject& card, const host::Template& board);
    void MakeGuideCard();
    void PointFingerAt(const host::Transform& target);

    host::Ref<host::Transform> content;
    host::Ref<host::GameObject> item_row, node_finger, node_guide, btn_guide_back, guideCard_;
};

}  // namespace minigame_6
