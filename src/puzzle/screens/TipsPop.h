#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/UI_Common.h"

#include <functional>
#include <vector>

namespace host {
class ScrollRect;
}
namespace ui {
class ScrollPage;
}

namespace minigame_6 {

// How to play: three swipeable classic pages with their dots, or the challenge introduction whose items pop
// in one by one. The close action given at show runs at every close until the next show.
class TipsPop : public UI_Common {
public:
    static constexpr int32_t kClassicPages = 3;
    static constexpr int32_t kChallengeItems = 5;

    UIPanelName GetName() override { return UIPanelName::TipsPop; }
    void Show(const PanelArgs& args) override;
    void Close() override;

    void Init();
    void InitForFirstChallenge();
    void AddNode(int32_t index, bool last);
    void RefreshBtnAndDot();
    void ShowHowToPlay(bool show);
    void ClickNext();
    void ClickClose();

    static void Describe(host::script::Class<TipsPop>& c);

    host::Ref<host::GameObject> node_firstChallenge;
    host::Ref<host::ScrollRect> scroll_main;
    host::Ref<ui::ScrollPage> scroll_page;
    std::vector<host::Ref<host::GameObject>> dotList;
    std::function<void()> closeAction;
    std::vector<host::Ref<host::GameObject>> pageList;
    std::vector<host::Ref<host::GameObject>> titleList1;
    std::vector<host::Ref<host::GameObject>> titleList2;
    std::vector<host::Ref<host::GameObject>> btnCloseList;
    int32_t currentPage = 0;
    host::Ref<host::GameObject> node_dots;

protected:
    void InitComponent() override;

private:
    static void ShowAll(const std::vector<host::Ref<host::GameObject>>& list, bool active);
};

}  // namespace minigame_6
