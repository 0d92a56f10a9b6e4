/*
 * Builds a list of picture cards once, keeps them in step with DataManager and routes a click to
 * the picture's next screen. AddItems makes the cards and requests a board for each; OnBoardLoaded
 * attaches the board and records in origonalPos where its children lie. UpdatePlacedJigsawState
 * needs those positions, so it leaves a card alone until its board is there. Show refreshes all
 * cards and sets isGuide; the tutorial's copy of the first card needs both that flag and the
 * loaded board, so whichever comes second triggers it.
 */
#include "puzzle/screens/JigsawPanel.h"

#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/JigsawAssets.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/ViewUnits.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"

#include <fmt/format.h>

namespace minigame_6 {
namespace {

using host::tween::Tween;

constexpr int32_t kCardsPerRow = 2;
constexpr float kRowHeight = 440.0f;
constexpr float kBoardScale = 0.48f;
constexpr float kGuideCardDelay = 0.1f;
const host::Vector3 kFingerOffset{0.75f, -0.6f, 0.0f};  // view world units
const host::Vector3 kBackFingerNudge{-40.0f, 40.0f, 0.0f};
constexpr const char* kBoardName = "JigsawItem";

std::string PosKey(int32_t picture, int32_t child) {
    return fmt::format("{}_{}", picture, child);
}

}  // namespace

void JigsawPanel::Describe(host::script::Class<JigsawPanel>& c) {
    c.Extends<UI_Common>();
    c.Field("isGuide", &JigsawPanel::isGuide);
    c.Method("ClickJigsaw", &JigsawPanel::ClickJigsaw);
    c.Method("ClickInfo", &JigsawPanel::ClickInfo);
    c.Method("ClickClose", &JigsawPanel::ClickClose);
    c.Method("CheckSignBonus", &JigsawPanel::CheckSignBonus);
    c.Method("UpdateJigsawState", &JigsawPanel::UpdateJigsawState);
}

// Works out a card's look from plain numbers, without touching any object. With current = 2 and 36
// pieces, picture 1 shows "36/36" and a full bar, picture 2 with 9 owned shows "9/36" and a bar of
// 9 / 36 x 226 = 56.5, and picture 3 is locked with "0/36" and no bar. The finished flag is
// separate from this order: a picture before the current one can have all its pieces and still be
// unfinished.
JigsawPanel::CardState JigsawPanel::CardStateOf(int32_t picture, int32_t current, bool finished, int32_t owned,
                                                int32_t pieces) {
    CardState s;
    s.locked = picture > current;
    s.finished = finished;
    s.unfinishedShown = !s.locked && !finished;
    // Being locked plays no part here, so a locked card that is not finished shows its "0/n" as
    // well.
    s.progressShown = !finished;
    s.finishShown = finished && !s.locked;
    if (picture < current) {
        s.progress = fmt::format("{}/{}", pieces, pieces);
        s.barWidth = kBarWidth;
    } else if (picture == current) {
        s.progress = fmt::format("{}/{}", owned, pieces);
        // A picture with no pieces gets an empty bar instead of a division by zero.
        s.barWidth = pieces > 0 ? static_cast<float>(owned) / static_cast<float>(pieces) * kBarWidth : 0.0f;
    } else {
        s.progress = fmt::format("0/{}", pieces);
    }
    return s;
}

void JigsawPanel::InitComponent() {
    content = findChild("node_main/Viewport/Content");
    item_row = findObject("node_main/Viewport/item_jigsaws");
    node_guide = findObject("node_guide");
    node_finger = findObject("node_guide/node_finger");
    btn_guide_back = findObject("node_guide/btn_back");
    // The row serves only as a template: AddItems copies it and switches the copies on.
    SetActive(item_row.get(), false);
    SetActive(btn_guide_back.get(), false);
    AddClick(findChild("node_top/btn_back"), [this] { ClickClose(); });
    AddClick(findChild("node_top/btn_info"), [this] { ClickInfo(); });
    AddClick(findChild("node_guide/btn_back"), [this] {
        Tracker::Instance().LogClientEvent("tutorial_jigsaw_backtolobby");
        ClickClose();
    });
    if (node_finger) {
        MainPanel::Wiggle(node_finger->transform());
    }
    AddItems();
}

void JigsawPanel::AddItems() {
    if (!content || !item_row) {
        return;
    }
    // Rounds up, so that an odd last picture still gets a row: 7 pictures give (7 + 2 - 1) / 2 = 4
    // rows.
    const int32_t rows = (DataManager::JIGSAW_COUNT + kCardsPerRow - 1) / kCardsPerRow;
    if (auto* rect = dynamic_cast<host::RectTransform*>(content.get())) {
        rect->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Vertical, kRowHeight * static_cast<float>(rows));
    }
    for (int32_t r = 0; r < rows; ++r) {
        host::GameObject* row = host::World::Instance().Instantiate(*item_row, content.get());
        // The half row puts the rows at -220, -660, -1100 and so on, each in the middle of its
        // 440-high band.
        row->transform().setLocalPosition({0.0f, -kRowHeight * (static_cast<float>(r) + 0.5f), 0.0f});
        host::GameObject* cardTemplate = findObject(&row->transform(), "item_jigsaw");
        host::Transform* layout = findChild(&row->transform(), "node_layout");
        if (!cardTemplate || !layout) {
            continue;
        }
        cardTemplate->SetActive(false);
        // The upper bound cuts the last row short: with 7 pictures, row 3 holds picture 6 alone.
        for (int32_t picture = r * kCardsPerRow; picture < std::min((r + 1) * kCardsPerRow, DataManager::JIGSAW_COUNT);
             ++picture) {
            host::GameObject* card = host::World::Instance().Instantiate(*cardTemplate, layout);
            card->setName(fmt::format("item_jigsaw_{}", picture + 1));
            // The load callback goes through this reference and checks it, rather than relying on
            // the raw pointer still being good when the template arrives.
            host::Ref<host::GameObject> cardRef(card);
            ResourceManager::Instance().Load<host::Template>(
                JigsawAssets::BoardTemplate(picture),
                host::Bind(this, [picture, cardRef](JigsawPanel& self, const std::shared_ptr<host::Template>& board) {
                    if (board && cardRef) {
                        self.OnBoardLoaded(picture, *cardRef, *board);
                    }
                }));
            // The finished picture, and its faint copy under the pieces of a picture not finished yet, so that a
            // card whose pieces wait to be placed shows what they make.
            host::Ref<host::Image> finish(getChild<host::Image>(&card->transform(), "img_finish"));
            host::Ref<host::Image> ghost(getChild<host::Image>(&card->transform(), "img_unfinish/img_ghost"));
            LoadSprite(JigsawAssets::kPictureAtlas, JigsawAssets::PictureSprite(picture),
                       [finish, ghost](const std::shared_ptr<host::Sprite>& sprite) {
                           for (const host::Ref<host::Image>& image : {finish, ghost}) {
                               if (image && sprite) {
                                   image->setSprite(sprite);
                               }
                           }
                       });
            card->SetActive(true);
            // Cards are added in picture order, because UpdateJigsawState and
            // UpdatePlacedJigsawState take the position in all_items as the picture number.
            all_items.emplace_back(card);
            AddClick(&card->transform(), [this, picture] { ClickJigsaw(picture); });
        }
        row->SetActive(true);
    }
}

void JigsawPanel::OnBoardLoaded(int32_t picture, host::GameObject& card, const host::Template& board) {
    host::Transform* holder = findChild(&card.transform(), "img_unfinish");
    // A child with the board's name means this card has been served already; a second board would
    // lie on top of the first. The name set below also lets UpdatePlacedJigsawState find the
    // board.
    if (!holder || holder->Find(kBoardName)) {
        return;
    }
    host::GameObject* made = board.Instantiate(holder);
    if (!made) {
        return;
    }
    made->setName(kBoardName);
    made->transform().setLocalPosition(host::Vector3(0.0f));
    made->transform().setLocalScale(host::Vector3(kBoardScale));
    // The untouched layout has to be recorded before UpdatePlacedJigsawState moves any child. A
    // child's index here is the slot number that is looked up later.
    const auto children = made->transform().children();
    for (size_t c = 0; c < children.size(); ++c) {
        origonalPos[PosKey(picture, static_cast<int32_t>(c))] = children[c]->localPosition();
    }
    UpdatePlacedJigsawState(picture);
    // Covers the case where Show turned the tutorial on before the first board had arrived; in the
    // opposite case Show makes the guide card itself.
    if (picture == 0 && isGuide) {
        auto self = host::Ref<JigsawPanel>(this);
        Tween::Sequence()
            .AppendInterval(kGuideCardDelay)
            .AppendCallback([self] {
                // The flag is tested again after the delay, since ClickJigsaw clears it when the
                // player opens the picture in the meantime.
                if (self && self->isGuide) {
                    self->MakeGuideCard();
                }
            })
            .SetTarget(this);
    }
}

// Puts a clickable copy of the first card into node_guide, at the same world position as the
// original, and points the finger at it. The copy shows the card as it is at this moment; later
// updates reach only the cards in all_items.
void JigsawPanel::MakeGuideCard() {
    if (all_items.empty() || !all_items[0] || !node_guide) {
        return;
    }
    // The tutorial can be shown again and both Show and OnBoardLoaded lead here, so an earlier
    // copy is removed before a new one is made.
    if (guideCard_) {
        host::World::Instance().Destroy(guideCard_.get());
    }
    host::GameObject* copy = host::World::Instance().Instantiate(*all_items[0], &node_guide->transform());
    copy->transform().setPosition(all_items[0]->transform().position());
    copy->SetActive(true);
    guideCard_ = copy;
    // Drops any click that came along with the copy, so that one tap cannot run ClickJigsaw twice.
    RemoveClick(&copy->transform());
    AddClick(&copy->transform(), [this] { ClickJigsaw(0); });
    PointFingerAt(copy->transform());
}

void JigsawPanel::PointFingerAt(const host::Transform& target) {
    if (!node_finger) {
        return;
    }
    node_finger->SetActive(true);
    node_finger->transform().setPosition(target.position() + FromViewUnits(kFingerOffset));
    // The copied card was just added under node_guide, the finger's parent, so the finger has to
    // move behind it in the child order to be drawn over it.
    node_finger->transform().SetAsLastSibling();
}

void JigsawPanel::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    TakeBackKey();
    UpdateJigsawState();
    isGuide = PanelArgAt<bool>(args, 0).value_or(false);
    UpdateGuideState();
    if (isGuide) {
        SetActive(btn_guide_back.get(), false);
        // The key "0_0" exists only after OnBoardLoaded has recorded the first picture's board.
        // Without it nothing is made here, and OnBoardLoaded does so once the board comes.
        if (origonalPos.contains(PosKey(0, 0))) {
            MakeGuideCard();  // the first card's board is there already
        }
    }
}

void JigsawPanel::UpdateGuideState() {
    SetActive(node_guide.get(), isGuide);
}

void JigsawPanel::UpdateJigsawState() {
    DataManager& data = DataManager::Instance();
    const int32_t current = data.GetCurrentJigsawIndex();
    for (size_t i = 0; i < all_items.size(); ++i) {
        host::GameObject* card = all_items[i].get();
        if (!card) {
            continue;
        }
        const auto picture = static_cast<int32_t>(i);
        const int32_t pieces = data.GetJigsawPuzzleCount(picture);
        const auto owned = static_cast<int32_t>(data.GetOwnJigsawPuzzle(picture).size());
        const CardState s = CardStateOf(picture, current, data.GetJigsawCompleted(picture), owned, pieces);
        host::Transform* root = &card->transform();
        SetActive(findObject(root, "img_lock"), s.locked);
        SetActive(findObject(root, "img_unfinish"), s.unfinishedShown);
        SetActive(findObject(root, "progress_bg"), s.progressShown);
        SetActive(findObject(root, "progress_bar"), s.progressShown);
        SetActive(findObject(root, "txt_progress"), s.progressShown);
        SetActive(findObject(root, "img_finish"), s.finishShown);
        SetActive(findObject(root, "txt_completed"), s.finishShown);
        SetActive(findObject(root, "img_completed"), s.finishShown);
        if (auto* text = getChild<host::Text>(root, "txt_progress")) {
            text->setText(s.progress);
        }
        if (auto* bar = dynamic_cast<host::RectTransform*>(findChild(root, "progress_bar"))) {
            bar->setSizeDelta({s.barWidth, kBarHeight});
        }
        UpdatePlacedJigsawState(picture);
    }
}

// Rebuilds the pieces on one card from the saved placements: every child of the board is hidden,
// then only the placed pieces are moved and shown. Child names count from one and piece numbers
// from zero, so piece 7 in slot 4 moves child "pos_8" to where child 4 first lay. A piece may thus
// show in a slot that is not its own.
void JigsawPanel::UpdatePlacedJigsawState(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= all_items.size() || !all_items[static_cast<size_t>(index)]) {
        return;
    }
    host::Transform* board =
        findChild(&all_items[static_cast<size_t>(index)]->transform(), std::string("img_unfinish/") + kBoardName);
    if (!board) {
        return;
    }
    hideChildren(board);
    for (const auto& [slot, piece] : DataManager::Instance().GetPuzzlePlacedInfo(index)) {
        host::Transform* child = board->Find("pos_" + std::to_string(piece + 1));
        const auto place = origonalPos.find(PosKey(index, slot));
        if (child && place != origonalPos.end()) {
            child->setLocalPosition(place->second);
            child->gameObject().SetActive(true);
        }
    }
}

void JigsawPanel::ClickJigsaw(int32_t index) {
    DataManager& data = DataManager::Instance();
    // Pictures after the current one are locked, and during the tutorial only the first picture
    // responds.
    if (index > data.GetCurrentJigsawIndex() || (isGuide && index != 0)) {
        return;
    }
    AudioManager::Instance().BtnClick();
    if (isGuide) {
        Tracker::Instance().LogClientEvent("tutorial_jigsaw_click_firstpic");
    }
    UIManager& panels = UIManager::Instance();
    if (data.GetJigsawCompleted(index)) {
        panels.ShowUI(UIPanelName::JigsawCompletedPop, std::vector<PanelArg>{index});
    } else {
        panels.ShowUI(UIPanelName::JigsawDetailPanel, std::vector<PanelArg>{index, isGuide});
    }
    // Cleared only after the flag has been passed to the detail panel. From here on a delayed
    // guide card still waiting in OnBoardLoaded comes to nothing.
    isGuide = false;
    Close();
}

void JigsawPanel::ClickInfo() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::JigsawInfoPop);
}

void JigsawPanel::ClickClose() {
    AudioManager::Instance().BtnClick();
    // Closed first, so that the home screen takes the back key.
    Close();
    UIManager& panels = UIManager::Instance();
    panels.ShowUI(UIPanelName::MainPanel);
    DataManager& data = DataManager::Instance();
    // Going home while the daily sign-in is still locked is what unlocks it. The home panel is
    // looked up after ShowUI, and its tutorial is skipped if the panel is not found.
    if (!data.IsSignUnlock()) {
        data.UnlockDailySign();
        MyEventHandler::Brocast("UpdateSignBonus", MyEventHandler::kEveryHandler, MyEventHandler::Data{std::in_place});
        if (auto* home = panels.GetUI<MainPanel>(UIPanelName::MainPanel)) {
            home->TutorialClassic();
        }
    }
}

// Ignored during the tutorial, which leaves opening the first picture as the way on. The guide
// home does not set isGuide, so closing works there.
void JigsawPanel::DefaultClose() {
    if (!isGuide) {
        ClickClose();
    }
}

// The check runs in the callback because Show, called here without arguments, clears isGuide and
// hides node_guide; done any earlier, the guide home would be switched off again.
void JigsawPanel::ShowAfterPicture() {
    UIManager::Instance().ShowUI(UIPanelName::JigsawPanel, std::nullopt, [] {
        if (auto* list = UIManager::Instance().GetUI<JigsawPanel>(UIPanelName::JigsawPanel)) {
            list->CheckSignBonus();
        }
    });
}

void JigsawPanel::CheckSignBonus() {
    if (DataManager::Instance().IsSignUnlock() || !node_guide) {
        return;
    }
    // Hides everything in the guide node, including a card copy left from the tutorial, so the
    // back button and the finger must be switched on again below.
    hideChildren(&node_guide->transform());
    SetAlpha(node_guide->GetComponent<host::Image>(), 0.0f);
    node_guide->SetActive(true);
    SetActive(btn_guide_back.get(), true);
    if (node_finger && btn_guide_back) {
        node_finger->SetActive(true);
        host::Transform& finger = node_finger->transform();
        finger.setPosition(btn_guide_back->transform().position() + FromViewUnits(kFingerOffset));
        // The nudge is in the parent's local units, unlike the world offset above, and has to
        // follow setPosition, which would overwrite it.
        finger.setLocalPosition(finger.localPosition() + kBackFingerNudge);
        finger.SetAsLastSibling();
    }
}

}  // namespace minigame_6
