/*
 * Runs the jigsaw of one picture: pieces go from a tray onto numbered slots until each lies in its
 * own. Show picks the picture, GenerateJigsawItem reuses or loads its board, UseBoard collects the
 * slots and UpdatePuzzle rebuilds pieces and tray from DataManager. CheckPuzzleState settles a
 * dropped piece, saves the placement, closes the tray's gaps and tests for completion. These steps
 * share placedPuzzle, the pairs of slot and piece; a piece outside it belongs to the tray. Slots
 * and pieces are both numbered from 0, so a piece is right when the two numbers match.
 */
#include "puzzle/screens/JigsawDetailPanel.h"

#include "host/clips/ClipGraphic.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "puzzle/screens/JigsawAssets.h"
#include "puzzle/screens/JigsawPanel.h"
#include "puzzle/screens/ViewUnits.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace minigame_6 {
namespace {

using host::tween::Ease;
using host::tween::Tween;

constexpr float kPlacedScale = 1.4f;
constexpr float kTrayY = -0.5f;
constexpr float kTraySeconds = 0.16f;
constexpr float kStep = 0.16f;
constexpr float kFingerAngle = 10.0f;
constexpr float kFingerReach = 1.0f;
constexpr float kFingerRest = 0.33f;
// The finished picture starts at 2.04 times its size, shrinks to 0.96 while it fades in, then
// grows to 1.2.
constexpr float kFinishStartScale = 1.2f * 1.7f;
constexpr float kFinishY = -27.0f;

// The board's layout is a column this wide; it needs this much height, air around the board included.
constexpr float kColumnWidth = 750.0f;
constexpr float kFitHeight = 1100.0f;

// The completion sequence, in seconds from its start.
constexpr float kEffectAt = 0.66f;
constexpr float kHideBoardAt = 1.66f;
constexpr float kTrayFade = 0.33f;
// The picture shrinks from 2.49 to 2.65 and grows until 2.81, then rests until kSettleAt. It moves
// down from 3.33 to 3.49, when the glow starts. A longer kStep pushes these moves towards each
// other.
constexpr float kPictureAt = 2.49f;
constexpr float kSettleAt = 3.33f;
constexpr float kTitleClipAt = 3.66f;
constexpr float kTitleTextAt = 3.99f;
constexpr float kTitleDrop = 0.133f;
constexpr float kContinueAt = 4.04f;

// The centre of tray cell n, counted from the content's origin: with a width of 250, cells 0, 1
// and 2 lie at x 125, 375 and 625.
host::Vector3 TrayPlace(float width, int32_t n) {
    return {width * static_cast<float>(n) + width * 0.5f, kTrayY, 0.0f};
}

// The clip's object is switched on first because the panel keeps its effects hidden between runs.
void PlayClip(host::clips::ClipGraphic* clip, const std::string& name) {
    if (clip) {
        clip->gameObject().SetActive(true);
        clip->setSpeed(1.0f);
        clip->Play(name, false);
    }
}

}  // namespace

void JigsawDetailPanel::Describe(host::script::Class<JigsawDetailPanel>& c) {
    c.Extends<UI_Common>();
    c.Field("jigsawIndex", &JigsawDetailPanel::jigsawIndex);
    c.Field("isGuide", &JigsawDetailPanel::isGuide);
    c.Field("itemWidth", &JigsawDetailPanel::itemWidth);
    c.Method("ClickClose", &JigsawDetailPanel::ClickClose);
    c.Method("ClickInfo", &JigsawDetailPanel::ClickInfo);
    c.Method("FingerCtrl", &JigsawDetailPanel::FingerCtrl);
}

// Returns the first slot in index order that lies within kSnapDistance, not the nearest one. A
// slot holding a wrong piece still counts, so piece 4 dropped on slot 2 gets 2 when piece 5 lies
// there, but is refused by that slot when piece 2 does. During the guide a piece fits its own slot
// alone.
std::optional<int32_t> JigsawDetailPanel::FindDropSlot(host::Vector3 at, const std::vector<SlotView>& slots,
                                                       int32_t piece, bool guide) {
    for (size_t k = 0; k < slots.size(); ++k) {
        const auto slot = static_cast<int32_t>(k);
        if (guide && slot != piece) {
            continue;
        }
        if (glm::distance(slots[k].position, at) >= kSnapDistance) {
            continue;
        }
        if (slots[k].occupant == slot) {
            continue;  // a piece in its own place stays
        }
        return slot;
    }
    return std::nullopt;
}

// Up to three pieces share the visible width: in a panel 750 wide, one piece gets 750, two get 375
// each, and three or more get 250. The lower bound of 1 keeps the division in UpdatePuzzle valid
// for an empty tray.
int32_t JigsawDetailPanel::TrayColumns(int32_t trayCount) {
    return std::clamp(trayCount, 1, 3);
}

void JigsawDetailPanel::InitComponent() {
    node_jigsaw = findObject("node_jigsaw");
    node_drag = findObject("node_drag");
    node_guide = findObject("node_guide");
    txt_title = findObject("txt_title");
    btn_continue = findObject("btn_continue");
    img_finish = getChild<host::Image>("img_finish");
    canvas_puzzle = getChild<host::CanvasGroup>("node_puzzle");
    spine_effect = getChild<host::clips::ClipGraphic>("spine_effect");
    spine_title = getChild<host::clips::ClipGraphic>("spine_title");
    content = getChild<host::RectTransform>("node_puzzle/viewport/content");
    AddClick(findChild("node_top/btn_back"), [this] { ClickClose(); });
    AddClick(findChild("btn_continue"), [this] { ClickClose(); });
    AddClick(findChild("node_top/btn_info"), [this] { ClickInfo(); });
    SetActive(spine_effect.get(), false);
}

void JigsawDetailPanel::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    TakeBackKey();
    // The column is sized before the board is laid out: UpdatePuzzle derives the item width from
    // this panel's rect, and a board made earlier gets there within this same call.
    FitToScreen();
    jigsawIndex = std::clamp(PanelArgAt<int32_t>(args, 0).value_or(0), 0, DataManager::JIGSAW_COUNT - 1);
    isGuide = PanelArgAt<bool>(args, 1).value_or(false);
    GenerateJigsawItem();
}

// Clears what an earlier picture or its completion left on screen, then shows the board. Boards
// are kept per picture in allJigsawItems, so a second visit switches the old one on instead of
// loading again.
void JigsawDetailPanel::GenerateJigsawItem() {
    StopCompletion();
    SetActive(node_jigsaw.get(), true);
    SetActive(node_drag.get(), true);
    if (img_finish && node_jigsaw) {
        host::Ref<host::Image> finish = img_finish;
        host::Ref<host::Image> ghost(getChild<host::Image>(&node_jigsaw->transform(), "img_ghost"));
        LoadSprite(JigsawAssets::kPictureAtlas, JigsawAssets::PictureSprite(jigsawIndex),
                   [finish, ghost](const std::shared_ptr<host::Sprite>& sprite) {
                       if (finish && sprite) {
                           finish->setSprite(sprite);
                           finish->SetNativeSize();
                       }
                       if (ghost && sprite) {
                           ghost->setSprite(sprite);
                       }
                   });
        img_finish->transform().setPosition(node_jigsaw->transform().position());
        img_finish->transform().setLocalScale(host::Vector3(1.0f));
        // The finished picture stays active but transparent, since PlayCompletion fades it in
        // through its alpha.
        SetAlpha(img_finish.get(), 0.0f);
    }
    SetActive(spine_title.get(), false);
    SetActive(txt_title.get(), false);
    SetActive(spine_effect.get(), false);
    if (btn_continue) {
        btn_continue->transform().setLocalScale(host::Vector3(0.0f));
    }
    for (auto& [picture, made] : allJigsawItems) {
        SetActive(made.get(), false);
    }
    // Until the board is there the tray stays empty: its slots decide where placed pieces lie.
    allPos.clear();
    allPuzzles.clear();
    placedPuzzle.clear();
    if (content) {
        hideChildren(content.get());
    }
    // Remembers the wanted picture for the load callback below, which may run after another
    // picture has been opened.
    shownBoard_ = jigsawIndex;
    if (const auto found = allJigsawItems.find(jigsawIndex); found != allJigsawItems.end() && found->second) {
        found->second->SetActive(true);
        UseBoard(*found->second);
        return;
    }
    const int32_t picture = jigsawIndex;
    ResourceManager::Instance().Load<host::Template>(
        JigsawAssets::BoardTemplate(picture),
        host::Bind(this, [picture](JigsawDetailPanel& self, const std::shared_ptr<host::Template>& board) {
            // The same picture can be requested twice before its first load ends; the board that
            // arrives first is kept and the later one is not instantiated.
            if (!board || !self.node_jigsaw || self.allJigsawItems.contains(picture)) {
                return;
            }
            host::GameObject* made = board->Instantiate(&self.node_jigsaw->transform());
            if (!made) {
                return;
            }
            made->transform().setLocalPosition(host::Vector3(0.0f));
            self.allJigsawItems[picture] = made;
            // A board that arrives after the panel was closed or moved on to another picture is
            // stored hidden, ready for the next visit, and leaves the current slots and pieces
            // alone.
            const bool current = self.shownBoard_ == picture && self.IsVisible();
            made->SetActive(current);
            if (current) {
                self.UseBoard(*made);
            }
        }));
}

// Collects the slots pos_1, pos_2 and so on, stopping at the first gap in the names, so that
// allPos[k - 1] is pos_k and its index equals the number of the piece that belongs there. The slot
// objects are hidden; their transforms still give the positions.
void JigsawDetailPanel::UseBoard(host::GameObject& board) {
    item_jigsaw = &board;
    allPos.clear();
    const auto count = static_cast<int32_t>(board.transform().childCount());
    for (int32_t k = 1; k <= count; ++k) {
        host::Transform* slot = board.transform().Find("pos_" + std::to_string(k));
        if (!slot) {
            break;
        }
        slot->gameObject().SetActive(false);
        allPos.emplace_back(slot);
    }
    // The pieces must exist before the guide state is set, because the guide lifts allPuzzles[0]
    // out of the tray.
    UpdatePuzzle();
    UpdateGuideState();
}

void JigsawDetailPanel::FitToScreen() {
    auto* rect = dynamic_cast<host::RectTransform*>(&transform());
    const host::RectTransform* room = rect ? rect->parentRect() : nullptr;
    if (!room) {
        return;
    }
    // A screen wider than the column (3:4, landscape) shows the whole column larger, as far as its height
    // allows; the layout inside, the tray's thirds and the slots keep their sizes in the column's units.
    const host::Rect& r = room->rect();
    // Update calls this repeatedly, so the work is done only when the room's size has changed.
    if (host::Vector2(r.width, r.height) == fittedRoom) {
        return;
    }
    fittedRoom = {r.width, r.height};
    // A room of 1536 by 2048 gives min(2.048, 1.862), so the column is 750 by 1100 units at scale
    // 1.862 and fills the height. A room of 750 by 1334 stays at scale 1 with the full height of
    // 1334 units.
    const float scale = std::max(1.0f, std::min(r.width / kColumnWidth, r.height / kFitHeight));
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setSizeDelta({kColumnWidth, r.height / scale});
    rect->setAnchoredPosition({0.0f, 0.0f});
    rect->setLocalScale(host::Vector3(scale));
}

// Follows a changed room while the panel is in use. The tray needs no new layout for it: the panel
// stays kColumnWidth wide in its own units, so itemWidth still holds.
void JigsawDetailPanel::Update() {
    FitToScreen();
}

float JigsawDetailPanel::PanelWidth() {
    const auto* rect = dynamic_cast<const host::RectTransform*>(&transform());
    return rect ? rect->rect().width : 0.0f;
}

// Rebuilds pieces, tray and placedPuzzle from the stored data. The item objects are reused, so
// each one used here gets its parent, size, rotation, position and scale set afresh.
void JigsawDetailPanel::UpdatePuzzle() {
    if (canvas_puzzle) {
        canvas_puzzle->alpha = 1.0f;
    }
    allPuzzles.clear();
    placedPuzzle.clear();
    DataManager& data = DataManager::Instance();
    const PlacedPieces stored = data.GetPuzzlePlacedInfo(jigsawIndex);
    std::vector<int32_t> owned = data.GetOwnJigsawPuzzle(jigsawIndex);
    if (!content) {
        return;
    }
    // Pieces from an earlier round may still hang under the drag or guide node. They go back to
    // the content first, because the loop below finds them there by name.
    for (host::Transform* holder :
         {node_drag ? &node_drag->transform() : nullptr, node_guide ? &node_guide->transform() : nullptr}) {
        if (!holder) {
            continue;
        }
        const auto children = holder->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->gameObject().GetComponent<DraggablePuzzle>()) {
                (*it)->SetParent(content.get(), false);
            }
        }
    }
    hideChildren(content.get());
    const auto pieces = static_cast<size_t>(data.GetJigsawPuzzleCount(jigsawIndex));
    // Missing entries are filled with -1. Such an entry matches no stored slot, so it is counted
    // as part of the tray.
    if (owned.size() < pieces) {
        owned.resize(pieces, -1);
    }
    // Where each owned piece lies, when its stored slot is one of this board's.
    std::vector<std::optional<int32_t>> slotOf(owned.size());
    int32_t trayCount = 0;
    for (size_t i = 0; i < owned.size(); ++i) {
        const auto at = std::ranges::find_if(stored, [&](const auto& pair) { return pair.second == owned[i]; });
        // A stored slot is used when it exists on this board and no earlier piece has claimed it;
        // otherwise the piece goes to the tray. If slot 2 is stored for both piece 5 and piece 7,
        // the one that comes first in owned gets it and the other lies in the tray.
        const bool known = owned[i] >= 0 && at != stored.end() && at->first >= 0 &&
                           at->first < static_cast<int32_t>(allPos.size()) &&
                           std::ranges::none_of(slotOf, [&](const auto& s) { return s == at->first; });
        if (known) {
            slotOf[i] = at->first;
        } else {
            ++trayCount;
        }
    }
    itemWidth = PanelWidth() / static_cast<float>(TrayColumns(trayCount));
    content->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Horizontal,
                                       itemWidth * static_cast<float>(trayCount));
    int32_t n = 0;
    for (size_t i = 0; i < owned.size(); ++i) {
        auto* itemTransform = dynamic_cast<host::RectTransform*>(content->Find(fmt::format("item_{}", i + 1)));
        auto* item = itemTransform ? itemTransform->gameObject().GetComponent<DraggablePuzzle>() : nullptr;
        if (!item) {
            continue;  // the tray template has fewer items than the picture has pieces
        }
        item->Init(owned[i], this, node_drag ? &node_drag->transform() : nullptr, jigsawIndex);
        itemTransform->setSizeDelta({itemWidth, kTrayHeight});
        itemTransform->setLocalRotation(glm::quat(1, 0, 0, 0));
        item->gameObject().SetActive(true);
        if (slotOf[i] && node_drag) {
            itemTransform->SetParent(&node_drag->transform(), false);
            // The slot belongs to another parent, so the place is copied in world space, after the
            // change of parent that keeps local values.
            itemTransform->setPosition(allPos[static_cast<size_t>(*slotOf[i])]->position());
            itemTransform->setLocalScale(host::Vector3(kPlacedScale));
            placedPuzzle.emplace_back(*slotOf[i], item);
        } else {
            itemTransform->setLocalPosition(TrayPlace(itemWidth, n++));
            itemTransform->setLocalScale(host::Vector3(1.0f));
        }
        allPuzzles.emplace_back(item);
    }
}

std::optional<int32_t> JigsawDetailPanel::SlotOf(const DraggablePuzzle& piece) const {
    for (const auto& [slot, lying] : placedPuzzle) {
        if (lying.get() == &piece) {
            return slot;
        }
    }
    return std::nullopt;
}

// Entries whose piece object is gone are dropped along with the given piece.
void JigsawDetailPanel::Unplace(const DraggablePuzzle& piece) {
    std::erase_if(placedPuzzle, [&](const auto& pair) { return pair.second.get() == &piece || !pair.second; });
}

bool JigsawDetailPanel::IsPuzzleInRightPos(DraggablePuzzle& piece) {
    const auto slot = SlotOf(piece);
    return slot && *slot == piece.PuzzleIndex;
}

// Settles a piece at its current position. On a hit it moves into the slot; on a miss a piece that
// was already placed keeps its slot and goes back to its start, while any other returns to the
// tray through LayOutTray. The placement is saved in both cases.
void JigsawDetailPanel::CheckPuzzleState(DraggablePuzzle& piece) {
    std::vector<SlotView> slots;
    for (size_t k = 0; k < allPos.size(); ++k) {
        SlotView view;
        // A lost slot keeps its index but is put far away, so that it cannot be hit and the slots
        // after it keep their numbers.
        view.position = allPos[k] ? ToViewUnits(allPos[k]->position()) : host::Vector3(1e9f);
        for (const auto& [slot, lying] : placedPuzzle) {
            if (slot == static_cast<int32_t>(k) && lying) {
                view.occupant = lying->PuzzleIndex;
            }
        }
        slots.push_back(view);
    }
    const auto hit = FindDropSlot(ToViewUnits(piece.transform().position()), slots, piece.PuzzleIndex, isGuide);
    // The first hit ends the guide. The flag is cleared after FindDropSlot has used it, so this
    // hit was on the piece's own slot.
    if (hit && isGuide) {
        isGuide = false;
        UpdateGuideState();
        Tracker::Instance().LogClientEvent("tutorial_jigsaw_click_firstpuzzle");
    }
    const bool wasPlaced = IsPlaced(piece);
    if (hit) {
        // The piece first gives up its old slot, then the target's occupant is removed, then the
        // new pair is added, which keeps one piece per slot and one slot per piece. With piece 4
        // in slot 1 and piece 5 in slot 2, moving 4 to slot 2 turns (1,4), (2,5) into (2,4); piece
        // 5 is then picked up by LayOutTray.
        Unplace(piece);
        std::erase_if(placedPuzzle, [&](const auto& pair) { return pair.first == *hit; });
        placedPuzzle.emplace_back(*hit, &piece);
        const host::Vector3 at = allPos[static_cast<size_t>(*hit)]->position();
        const bool right = *hit == piece.PuzzleIndex;
        piece.SetPos(at, spine_effect ? &spine_effect->gameObject() : nullptr, right);
    }
    PlacedPieces save;
    for (const auto& [slot, lying] : placedPuzzle) {
        if (lying) {
            save.emplace_back(slot, lying->PuzzleIndex);
        }
    }
    DataManager::Instance().SavePuzzlePlacedInfo(jigsawIndex, save);
    if (!hit && wasPlaced) {
        piece.MoveToStart();
    }
    LayOutTray(true);
    if (!hit && isGuide) {
        // The guide's piece goes back under node_guide after its tray move has ended, as that move
        // runs in the content's local space and a new parent would change its target. The callback
        // checks everything again because the guide may have ended or the panel gone meanwhile.
        auto self = host::Ref<JigsawDetailPanel>(this);
        Tween::Sequence()
            .AppendInterval(kTraySeconds)
            .AppendCallback([self] {
                if (!self || !self->isGuide || self->allPuzzles.empty() || !self->allPuzzles[0] || !self->node_guide) {
                    return;
                }
                self->allPuzzles[0]->transform().SetParent(&self->node_guide->transform(), true);
                if (self->node_finger) {
                    self->node_finger->transform().SetAsLastSibling();
                }
                self->FingerCtrl(true);
            })
            .SetTarget(this);
    }
    CheckCompleted();
}

// Counts the unplaced pieces for the content's width, then lines them up without gaps in the order
// of allPuzzles. itemWidth is kept as UpdatePuzzle set it, so pieces do not change size as the
// tray empties: at 250 each, going from nine pieces to two shrinks the content from 2250 to 500.
void JigsawDetailPanel::LayOutTray(bool animate) {
    if (!content) {
        return;
    }
    int32_t n = 0;
    for (const auto& item : allPuzzles) {
        if (item && !IsPlaced(*item)) {
            ++n;
        }
    }
    content->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Horizontal, itemWidth * static_cast<float>(n));
    n = 0;
    for (const auto& item : allPuzzles) {
        if (!item || IsPlaced(*item)) {
            continue;
        }
        host::Transform& t = item->transform();
        // Keeping the world position lets a piece glide to its cell from where it was dropped or
        // pushed out.
        t.SetParent(content.get(), true);
        const host::Vector3 place = TrayPlace(itemWidth, n++);
        if (animate) {
            host::tween::LocalMove(t, place, kTraySeconds);
            host::tween::Scale(t, 1.0f, kTraySeconds);
        } else {
            t.setLocalPosition(place);
            t.setLocalScale(host::Vector3(1.0f));
        }
    }
}

void JigsawDetailPanel::CheckCompleted() {
    const bool trayEmpty =
        std::ranges::all_of(allPuzzles, [this](const auto& item) { return item && IsPlaced(*item); });
    // all_of is true for an empty list, so a board whose pieces are not there yet has to be ruled
    // out separately.
    if (!trayEmpty || allPuzzles.empty()) {
        return;
    }
    // A full board is not enough: two swapped pieces leave the tray empty but fail here.
    for (const auto& [slot, lying] : placedPuzzle) {
        if (!lying || lying->PuzzleIndex != slot) {
            return;
        }
    }
    PlayCompletion();
}

void JigsawDetailPanel::PlayCompletion() {
    DataManager& data = DataManager::Instance();
    if (jigsawIndex == 0) {
        Tracker::Instance().LogClientEvent("tutorial_jigsaw_firstpic_complete");
    }
    int32_t finished = 0;
    for (int32_t i = 0; i < DataManager::JIGSAW_COUNT; ++i) {
        finished += data.GetJigsawCompleted(i) ? 1 : 0;
    }
    // The count was taken before this picture is marked at the end of the method, hence the + 1:
    // with four others finished the event is jigsaw_number_5. Marking the picture earlier would
    // count it twice.
    Tracker::Instance().LogClientEvent(
        fmt::format("jigsaw_number_{}", finished + 1),
        EventData{{"jigsaw id", std::to_string(jigsawIndex + 1)}, {"user id", data.GetUserID()}});
    StopCompletion();
    if (img_finish) {
        img_finish->transform().setLocalScale(host::Vector3(kFinishStartScale));
    }
    // The callbacks hold a reference and test it, since the sequence can outlast the objects it
    // works on.
    auto self = host::Ref<JigsawDetailPanel>(this);
    Tween seq = Tween::Sequence();
    seq.InsertCallback(kEffectAt, [self] {
        if (!self) {
            return;
        }
        if (self->spine_effect && self->node_jigsaw) {
            self->spine_effect->transform().setPosition(self->node_jigsaw->transform().position());
            PlayClip(self->spine_effect.get(), "wancheng-2");
        }
        AudioManager::Instance().PlaySound("jigsaw_completed", AudioManager::kSoundFolder);
    });
    seq.InsertCallback(kHideBoardAt, [self] {
        if (self) {
            self->SetActive(self->node_jigsaw.get(), false);
            self->SetActive(self->node_drag.get(), false);
        }
    });
    if (canvas_puzzle) {
        seq.Insert(kHideBoardAt, host::tween::Fade(*canvas_puzzle, 0.0f, kTrayFade).SetEase(Ease::OutQuad));
    }
    if (img_finish) {
        host::Transform& finish = img_finish->transform();
        seq.Insert(kPictureAt, host::tween::Scale(finish, 0.96f, kStep));
        seq.Insert(kPictureAt, host::tween::Fade(*img_finish, 1.0f, kStep));
        seq.Insert(kPictureAt + kStep, host::tween::Scale(finish, 1.2f, kStep));
        seq.Insert(kSettleAt, host::tween::LocalMoveY(finish, kFinishY, kStep));
        seq.InsertCallback(kSettleAt + kStep, [self] {
            if (!self || !self->spine_effect || !self->img_finish) {
                return;
            }
            self->spine_effect->transform().setPosition(self->img_finish->transform().position());
            PlayClip(self->spine_effect.get(), "zaopian-guang");
            // Two clips run over the picture at the same time, so the second one gets its own copy
            // of the effect object.
            host::GameObject* copy =
                host::World::Instance().Instantiate(self->spine_effect->gameObject(), &self->transform());
            copy->transform().setPosition(self->img_finish->transform().position());
            // Remembered so that StopCompletion can remove the copy when the sequence is cut
            // short; otherwise the copy destroys itself when its clip ends.
            self->effectCopy_ = copy;
            if (auto* clip = copy->GetComponent<host::clips::ClipGraphic>()) {
                clip->player().onComplete = [gone = host::Ref<host::GameObject>(copy)](const std::string&) {
                    if (gone) {
                        host::World::Instance().Destroy(gone.get());
                    }
                };
                PlayClip(clip, "zaopian-lizi");
            }
        });
    }
    seq.InsertCallback(kTitleClipAt, [self] {
        if (self) {
            PlayClip(self->spine_title.get(), "congratulation");
        }
    });
    if (txt_title) {
        host::Transform& title = txt_title->transform();
        // The title is enlarged to 3.3 at the moment it appears, and the inserted sequence then
        // drops it to 0.9 and lets it settle at 1.
        seq.InsertCallback(kTitleTextAt, [self] {
            if (self && self->txt_title) {
                self->txt_title->SetActive(true);
                self->txt_title->transform().setLocalScale(host::Vector3(3.3f));
            }
        });
        seq.Insert(kTitleTextAt, Tween::Sequence()
                                     .Append(host::tween::Scale(title, 0.9f, kTitleDrop).SetEase(Ease::OutQuad))
                                     .Append(host::tween::Scale(title, 1.0f, kStep).SetEase(Ease::InQuad)));
    }
    if (btn_continue) {
        host::Transform& button = btn_continue->transform();
        seq.Insert(kContinueAt, Tween::Sequence()
                                    .Append(host::tween::Scale(button, 1.2f, kStep).SetEase(Ease::OutQuad))
                                    .Append(host::tween::Scale(button, 1.0f, kStep).SetEase(Ease::InQuad)));
    }
    completion_ = seq.SetTarget(this);
    // The picture is marked as the sequence starts, not when it ends, so leaving during the
    // animation does not lose the completion.
    data.SetJigsawCompleted(jigsawIndex);
}

// Ends a running completion together with its effect copy. It runs before a board is built, before
// a new sequence and on Close, so that no late callback hides the board of the next picture.
void JigsawDetailPanel::StopCompletion() {
    completion_.Kill();
    if (effectCopy_) {
        host::World::Instance().Destroy(effectCopy_.get());
    }
    effectCopy_ = nullptr;
}

// While the guide runs, the first piece lies under node_guide with its world position kept, and
// the finger is the last sibling so that it is drawn above it. UpdatePuzzle brings the piece back
// to the content.
void JigsawDetailPanel::UpdateGuideState() {
    SetActive(node_guide.get(), isGuide);
    if (!isGuide) {
        fingerSeq.Kill();
        SetActive(node_finger.get(), false);
        return;
    }
    if (allPuzzles.empty() || !allPuzzles[0] || !node_guide) {
        return;
    }
    allPuzzles[0]->transform().SetParent(&node_guide->transform(), true);
    if (node_finger) {
        node_finger->transform().SetAsLastSibling();
        StartFinger();
        return;
    }
    ResourceManager::Instance().Load<host::Template>(
        "Prefab/Finger", host::Bind(this, [](JigsawDetailPanel& self, const std::shared_ptr<host::Template>& finger) {
            // The finger is made once and then reused; a second load that ends later finds
            // node_finger set and does nothing.
            if (!finger || self.node_finger || !self.node_guide) {
                return;
            }
            self.node_finger = finger->Instantiate(&self.node_guide->transform());
            self.StartFinger();
        }));
}

// Restarts the hint from the first piece's present position, so it has to be called again once
// that piece has moved. Without a guide or a first piece the finger is hidden instead.
void JigsawDetailPanel::StartFinger() {
    fingerSeq.Kill();
    if (!node_finger || !isGuide || allPuzzles.empty() || !allPuzzles[0]) {
        SetActive(node_finger.get(), false);
        return;
    }
    node_finger->SetActive(true);
    host::Transform& finger = node_finger->transform();
    host::Transform& item = allPuzzles[0]->transform();
    const int32_t own = allPuzzles[0]->PuzzleIndex;
    finger.setPosition(item.position());
    if (const auto* rect = dynamic_cast<const host::RectTransform*>(&finger)) {
        const host::Rect r = rect->rect();
        // Shifts the finger right and down by half its size, so that with a centred pivot its
        // upper left corner touches the piece's centre: a finger of 100 by 120 moves by (50, -60).
        finger.setLocalPosition(finger.localPosition() + host::Vector3(r.width * 0.5f, -r.height * 0.5f, 0.0f));
    }
    finger.setLocalRotation(glm::quat(1, 0, 0, 0));
    const host::Vector3 start = finger.position();
    host::Vector3 reach = start;
    if (own >= 0 && own < static_cast<int32_t>(allPos.size()) && allPos[static_cast<size_t>(own)]) {
        // The finger travels the way from the piece to its slot, not to the slot itself, and so
        // keeps its offset from the piece at the far end too. Without a valid slot it stays in
        // place and just tilts.
        reach = start + (allPos[static_cast<size_t>(own)]->position() - item.position());
    }
    // One round takes 2.14 seconds: tilt 0.16, drag 1, rest 0.33, tilt back 0.16, return 0.16,
    // rest 0.33. It repeats until fingerSeq is killed.
    fingerSeq = Tween::Sequence()
                    .Append(host::tween::LocalRotate(finger, {0, 0, kFingerAngle}, kStep))
                    .Append(host::tween::Move(finger, reach, kFingerReach).SetEase(Ease::OutQuad))
                    .AppendInterval(kFingerRest)
                    .Append(host::tween::LocalRotate(finger, {0, 0, 0}, kStep))
                    .Append(host::tween::Move(finger, start, kStep))
                    .AppendInterval(kFingerRest)
                    .SetLoops(-1)
                    .SetTarget(&finger);
}

// Showing can still end with a hidden finger, because StartFinger switches it off when no guide is
// running.
void JigsawDetailPanel::FingerCtrl(bool show) {
    SetActive(node_finger.get(), show);
    if (show) {
        StartFinger();
    } else {
        fingerSeq.Kill();
    }
}

void JigsawDetailPanel::ClickClose() {
    AudioManager::Instance().BtnClick();
    JigsawPanel::ShowAfterPicture();
    Close();
}

// During the guide this way out is ignored, while the panel's own back button still closes through
// ClickClose.
void JigsawDetailPanel::DefaultClose() {
    if (!isGuide) {
        ClickClose();
    }
}

void JigsawDetailPanel::Close() {
    UI_Common::Close();
    // A completion still playing would hide the next picture's board and tray.
    StopCompletion();
    SetActive(spine_title.get(), false);
    SetActive(txt_title.get(), false);
}

void JigsawDetailPanel::ClickInfo() {
    AudioManager::Instance().BtnClick();
    UIManager::Instance().ShowUI(UIPanelName::JigsawTipsPop, std::vector<PanelArg>{jigsawIndex});
}

}  // namespace minigame_6
