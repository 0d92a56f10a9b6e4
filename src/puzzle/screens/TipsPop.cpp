/*
 * Runs a help pop-up with two faces, chosen by the first show argument: true builds the classic
 * pages through Init, anything else plays the challenge introduction. InitComponent finds the
 * nodes once, while Init rebuilds the page lists at every show. currentPage is the shared
 * position: both swipes and the next button set it, and RefreshBtnAndDot lights the dot with the
 * same index. All closing buttons end in Close, which runs the optional second argument.
 */
#include "puzzle/screens/TipsPop.h"

#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/ScrollRect.h"
#include "puzzle/services/AudioManager.h"
#include "ui/lists/ScrollPage.h"

#include <fmt/format.h>

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

// The gap equals kItemGrow, so an item starts to grow just as a normal one before it reaches its
// overshoot.
constexpr float kItemGap = 0.33f;
constexpr float kButtonExtraWait = 0.16f;
constexpr float kItemGrow = 0.33f;
constexpr float kQuickGrow = 0.01f;
constexpr float kItemSettle = 0.16f;
constexpr float kItemOvershoot = 1.1f;

}  // namespace

void TipsPop::InitComponent() {
    node_firstChallenge = findObject("node_challenge");
    if (host::Transform* main = findChild("node_main")) {
        scroll_main = main->gameObject().GetComponent<host::ScrollRect>();
        scroll_page = main->gameObject().GetComponent<ui::ScrollPage>();
    }
    node_dots = findObject("node_dots");
    if (node_dots) {
        // Dots are kept in child order, because RefreshBtnAndDot matches a dot's index to the page
        // number.
        for (host::Transform* dot : node_dots->transform().children()) {
            dotList.emplace_back(&dot->gameObject());
        }
    }
    AddClick(findChild("node_challenge/btn_next"), [this] { ClickClose(); });
    if (scroll_page) {
        // A page change reported by the scroll control lands here, which keeps currentPage right
        // for ClickNext after a swipe.
        scroll_page->OnPageChanged = host::Bind(this, [](TipsPop& self, int32_t /*total*/, int32_t current) {
            self.currentPage = current;
            self.RefreshBtnAndDot();
        });
    }
}

void TipsPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    // Cleared first, so a show without a second argument does not inherit the action of an earlier
    // show.
    closeAction = nullptr;
    if (args && args->size() > 1) {
        closeAction = PanelArgAt<std::function<void()>>(args, 1).value_or(nullptr);
    }
    if (PanelArgAt<bool>(args, 0).value_or(false)) {
        Init();
    } else {
        InitForFirstChallenge();
    }
}

void TipsPop::ShowAll(const std::vector<host::Ref<host::GameObject>>& list, bool active) {
    for (const auto& object : list) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void TipsPop::Init() {
    SetActive(node_firstChallenge.get(), false);
    SetActive(scroll_main.get(), true);
    // Everything under the content is hidden and AddNode then shows the pages it finds, so further
    // children stay hidden.
    if (scroll_main && scroll_main->content) {
        hideChildren(scroll_main->content.get());
    }
    currentPage = 0;
    pageList.clear();
    titleList1.clear();
    titleList2.clear();
    btnCloseList.clear();
    // Page nodes are numbered from 1, while currentPage and the dots count from 0: "node_1" is
    // page 0.
    for (int32_t index = 1; index <= kClassicPages; ++index) {
        AddNode(index, false);
    }
    SetActive(node_dots.get(), true);
    // With five dots in the panel, dots 0 to 2 are shown and 3 and 4 are hidden.
    for (size_t i = 0; i < dotList.size(); ++i) {
        SetActive(dotList[i].get(), static_cast<int32_t>(i) < kClassicPages);
    }
    RefreshBtnAndDot();
    ShowHowToPlay(false);
    ShowAll(btnCloseList, false);
    if (scroll_page) {
        // The scroll control is updated last, once the pages are active and have their sizes, and
        // then goes to the first page.
        scroll_page->UpdatePages();
        scroll_page->LocatePage(0);
    }
}

void TipsPop::AddNode(int32_t index, bool /*last*/) {
    if (!scroll_main || !scroll_main->content) {
        return;
    }
    host::Transform* page = findChild(scroll_main->content.get(), fmt::format("node_{}", index));
    if (!page) {
        return;
    }
    pageList.emplace_back(&page->gameObject());
    page->gameObject().SetActive(true);
    // The first list holds the pages' own titles, the second their "how to play" headings.
    if (host::GameObject* title = findObject(page, "node_info/txt_title1")) {
        titleList1.emplace_back(title);
    }
    if (host::GameObject* heading = findObject(page, "node_info/txt_title2")) {
        titleList2.emplace_back(heading);
    }
    if (host::Transform* close = findChild(page, "node_info/btn_close")) {
        // The same buttons are wired again at every classic show, so the earlier handler is
        // removed before the new one is added.
        RemoveClick(close);
        AddClick(close, [this] { ClickClose(); });
        btnCloseList.emplace_back(&close->gameObject());
    }
    // Each page takes the size of the scroll view itself, so one page fills it exactly.
    auto* pageRect = dynamic_cast<host::RectTransform*>(page);
    auto* viewRect = dynamic_cast<host::RectTransform*>(&scroll_main->transform());
    if (pageRect && viewRect) {
        const host::Rect view = viewRect->rect();
        pageRect->setSizeDelta({view.width, view.height});
    }
    if (host::Transform* next = findChild(page, "node_info/btn_next")) {
        RemoveClick(next);
        AddClick(next, [this] { ClickNext(); });
    }
}

void TipsPop::RefreshBtnAndDot() {
    for (size_t i = 0; i < dotList.size(); ++i) {
        if (dotList[i]) {
            SetActive(findObject(&dotList[i]->transform(), "img_light"), static_cast<int32_t>(i) == currentPage);
        }
    }
}

void TipsPop::ShowHowToPlay(bool show) {
    ShowAll(titleList1, !show);
    ShowAll(titleList2, show);
}

// On the last page the button closes the panel: with three pages found, currentPage 2 gives 2 + 1
// == 3. The count is of pages actually found, not kClassicPages.
void TipsPop::ClickNext() {
    if (currentPage + 1 == static_cast<int32_t>(pageList.size())) {
        ClickClose();
        return;
    }
    currentPage += 1;
    if (scroll_page) {
        scroll_page->LocatePage(currentPage);
    }
    AudioManager::Instance().BtnClick();
    RefreshBtnAndDot();
}

void TipsPop::ClickClose() {
    AudioManager::Instance().BtnClick();
    Close();
}

void TipsPop::Close() {
    UI_Common::Close();
    if (closeAction) {
        // The action runs from a copy, because it may show this panel again and so replace
        // closeAction while it is still running.
        auto action = closeAction;
        action();
    }
}

void TipsPop::InitForFirstChallenge() {
    SetActive(node_firstChallenge.get(), true);
    std::vector<host::Transform*> items;
    if (node_firstChallenge) {
        host::Transform& intro = node_firstChallenge->transform();
        for (int32_t i = 1; i <= kChallengeItems; ++i) {
            // A missing child still takes its place in the list as null, so the delays of the
            // items after it do not shift.
            items.push_back(findChild(&intro, fmt::format("img_{}", i)));
        }
        items.push_back(findChild(&intro, "btn_next"));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            continue;
        }
        host::Transform& item = *items[i];
        // Scaled to nothing before the wait begins, so the item stays unseen until its turn.
        item.setLocalScale(glm::vec3(0.0f));
        const bool button = i + 1 == items.size();
        // Indexes 1 and 3 are "img_2" and "img_4", which appear almost at once instead of growing.
        const bool quick = i == 1 || i == 3;
        // The first image waits 0, the second 0.33, and the button at index 5 waits 5 * 0.33 +
        // 0.16 = 1.81.
        const float wait = static_cast<float>(i) * kItemGap + (button ? kButtonExtraWait : 0.0f);
        Tween::Sequence()
            .AppendInterval(wait)
            .Append(host::tween::Scale(item, kItemOvershoot, quick ? kQuickGrow : kItemGrow).SetEase(Ease::OutQuad))
            .Append(host::tween::Scale(item, 1.0f, kItemSettle))
            .SetTarget(&item);
    }
    SetActive(scroll_main.get(), false);
    SetActive(node_dots.get(), false);
}

void TipsPop::Describe(host::script::Class<TipsPop>& c) {
    c.Extends<UI_Common>();
    c.Field("currentPage", &TipsPop::currentPage);
    c.Method("ClickNext", &TipsPop::ClickNext);
    c.Method("ClickClose", &TipsPop::ClickClose);
    c.Method("ShowHowToPlay", &TipsPop::ShowHowToPlay);
    c.Method("RefreshBtnAndDot", &TipsPop::RefreshBtnAndDot);
}

}  // namespace minigame_6
