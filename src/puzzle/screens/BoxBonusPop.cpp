/*
 * Opens a jigsaw reward box: it decides which pieces the player gets, stores them, then flies a
 * copy of each from the box to its place. Stored data changes at once in OpenBoxAnim, before the
 * animation plays, so the flight only displays what is already granted. canClick stays false until
 * the last piece has landed. Closing then takes one of two ways: box 0 leads to the home screen
 * and its jigsaw tutorial, while later boxes and forced ones run the caller's callback.
 */
#include "puzzle/screens/BoxBonusPop.h"

#include "host/clips/ClipGraphic.h"
#include "host/core/Random.h"
#include "host/graph/World.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/rules/ChallengeGenerator.h"
#include "puzzle/rules/Generator.h"
#include "puzzle/screens/JigsawAssets.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/PopupParts.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"

#include <algorithm>
#include <numeric>

namespace minigame_6 {
namespace {

using host::tween::Tween;

constexpr int32_t kDisplayPlaces = 6;
constexpr int32_t kFewestPieces = 2;
constexpr int32_t kMostPieces = 3;
constexpr float kFrame = 1.0f / 30.0f;
// Pieces leave 7 / 30, or about 0.23, seconds apart.
constexpr int32_t kFramesBetweenPieces = 7;
constexpr float kBoxOpens = 0.8333333f;
constexpr float kFlight = 0.26666668f;
constexpr float kLandStep = 0.16666667f;
constexpr float kLanded = 0.6f;
constexpr float kBelowBox = 50.0f;
constexpr float kFlightScale = 1.45f;
constexpr float kLandSquash = 0.9f;
// Close to zero, so the glow is as good as still until its piece lands.
constexpr float kFrozen = 0.001f;

std::vector<int32_t> Shuffled(std::vector<int32_t> list) {
    GeneratorFactory generators(host::Random::Engine().Next());
    ChallengeGenerator::Shuffle(list, generators);
    return list;
}

// The pieces of a picture that are not in `owned`, shuffled.
std::vector<int32_t> MissingPieces(int32_t picture, const std::vector<int32_t>& owned) {
    std::vector<int32_t> missing;
    for (int32_t piece = 0; piece < DataManager::Instance().GetJigsawPuzzleCount(picture); ++piece) {
        if (std::ranges::find(owned, piece) == owned.end()) {
            missing.push_back(piece);
        }
    }
    return Shuffled(std::move(missing));
}

}  // namespace

void BoxBonusPop::Describe(host::script::Class<BoxBonusPop>& c) {
    c.Extends<UI_Common>();
    c.Field("canClick", &BoxBonusPop::canClick);
    c.Field("boxIndex", &BoxBonusPop::boxIndex);
    c.Field("forceCount", &BoxBonusPop::forceCount);
    c.Method("ClickClose", &BoxBonusPop::ClickClose);
}

void BoxBonusPop::InitComponent() {
    txt_tips = findObject("txt_tips");
    spine_box = getChild<host::clips::ClipGraphic>("spine_box");
    item_template = findObject("item_1");
    item_parent = findObject("node_items");
    SetActive(item_template.get(), false);
    for (int32_t k = 1; k <= kDisplayPlaces; ++k) {
        // A place that is not found still takes its slot, so the index keeps matching the number
        // in the name; ShowItem tests for null.
        allPos.emplace_back(findChild("pos_" + std::to_string(k)));
    }
    AddClick(findChild("img_bg"), [this] { ClickClose(); });
}

void BoxBonusPop::Show(const PanelArgs& args) {
    UI_Common::Show(args);
    TakeBackKey();
    if (args) {
        // A missing entry means no callback, or a count of 0, which stands for an ordinary box.
        closeCallback = PanelArgAt<std::function<void()>>(args, 0).value_or(nullptr);
        forceCount = PanelArgAt<int32_t>(args, 1).value_or(0);
    }
    OpenBoxAnim();
}

int32_t BoxBonusPop::DrawPieceCount() {
    // The upper bound of Range is exclusive, hence the + 1: a box gives 2 or 3 pieces.
    return host::Random::Engine().Range(kFewestPieces, kMostPieces + 1);
}

// Picks the pieces and stores them in one go. The first box grants the whole current picture and
// ignores count; other boxes draw from the missing pieces and may run on into the next picture.
// The result names the picture with each piece, since one box can span two, and it may hold fewer
// than count pieces when the pictures run out.
std::vector<BoxBonusPop::GrantedPiece> BoxBonusPop::GrantPieces(bool firstBox, int32_t count) {
    DataManager& data = DataManager::Instance();
    int32_t p = data.GetCurrentJigsawIndex();
    std::vector<GrantedPiece> granted;
    if (p < 0 || p >= DataManager::JIGSAW_COUNT) {
        return granted;  // every picture is owned already
    }
    if (firstBox) {
        std::vector<int32_t> all(static_cast<size_t>(data.GetJigsawPuzzleCount(p)));
        std::iota(all.begin(), all.end(), 0);
        for (int32_t piece : all) {
            granted.push_back({p, piece});
        }
        // Only the stored list is shuffled; the granted one stays in ascending order. The save
        // must follow the loop, because it moves the list away.
        data.SaveOwnJigsawPuzzle(Shuffled(std::move(all)));
        data.SetCurrentJigsawIndex(p + 1);
        return granted;
    }
    std::vector<int32_t> owned = data.GetOwnJigsawPuzzle(p);
    std::vector<int32_t> missing = MissingPieces(p, owned);
    // The index k runs on across a change of picture. With one piece missing and a count of 3, k =
    // 0 finishes this picture, then k = 1 and 2 take entries 1 and 2 of the next one's shuffled
    // list, and entry 0 stays for a later box.
    for (int32_t k = 0; k < count; ++k) {
        if (k >= static_cast<int32_t>(missing.size())) {
            if (p + 1 >= DataManager::JIGSAW_COUNT) {
                break;  // the last picture is complete: there is nothing more to grant
            }
            // The save takes no picture number, so the finished list is stored before the current
            // index moves on.
            data.SaveOwnJigsawPuzzle(owned);
            data.SetCurrentJigsawIndex(++p);
            owned = data.GetOwnJigsawPuzzle(p);
            missing = MissingPieces(p, owned);
            if (k >= static_cast<int32_t>(missing.size())) {
                break;  // a stored next picture that misses fewer pieces than it should: grant what it misses
            }
        }
        const int32_t piece = missing[static_cast<size_t>(k)];
        owned.push_back(piece);
        granted.push_back({p, piece});
    }
    data.SaveOwnJigsawPuzzle(owned);
    // A picture completed exactly by this box moves the index on here. After the last picture it
    // equals JIGSAW_COUNT, which the range check at the top answers with an empty grant.
    if (static_cast<int32_t>(owned.size()) >= data.GetJigsawPuzzleCount(p)) {
        data.SetCurrentJigsawIndex(p + 1);
    }
    return granted;
}

void BoxBonusPop::OpenBoxAnim() {
    DataManager& data = DataManager::Instance();
    canClick = false;
    // A forced count poses as box 1, so it never takes the first-box way, and it leaves the stored
    // box index and progress alone.
    boxIndex = forceCount > 0 ? 1 : data.GetCurrentJigsawBoxIndex();
    Tracker::Instance().LogClientEvent("jigsaw_openbox",
                                       EventData{{"userid", data.GetUserID()}, {"boxCount", std::to_string(boxIndex)}});
    if (forceCount <= 0) {
        data.SetCurrentJigsawBoxIndex(boxIndex + 1);
        data.SetCurrentJigsawProgress(0);
    }
    AudioManager::Instance().PlaySound("box_open", AudioManager::kSoundFolder);
    if (spine_box) {
        spine_box->Play("baoxiang", false);
    }
    // The old pulse is stopped before its text is hidden, and leftover pieces are cleared, so the
    // pop-up can be shown again.
    tipsSeq.Kill();
    SetActive(txt_tips.get(), false);
    if (item_parent) {
        clearChildren(&item_parent->transform());
    }
    const bool first = boxIndex == 0;
    if (first) {
        data.UnlockJigsawPart();
    }
    const int32_t count = forceCount > 0 ? forceCount : DrawPieceCount();
    const std::vector<GrantedPiece> granted = GrantPieces(first, count);
    for (size_t k = 0; k < granted.size(); ++k) {
        ShowItem(static_cast<int32_t>(k), granted[k]);
    }
    const auto shown = static_cast<float>(granted.size());
    // The moment the last piece has settled. For 3 pieces: (21 - 7) / 30 + 0.833 + 0.6 = 1.9
    // seconds; the max below keeps the wait from ending before the box is open.
    const float landed = (shown * kFramesBetweenPieces - kFramesBetweenPieces) * kFrame + kBoxOpens + kLanded;
    auto self = host::Ref<BoxBonusPop>(this);
    Tween::Sequence()
        .AppendInterval(std::max(landed, kBoxOpens))
        .AppendCallback([self] {
            if (self) {
                self->ShowTips();
            }
        })
        .SetTarget(this);
}

void BoxBonusPop::ShowTips() {
    // Set before the text is tested, so the pop-up can be closed even when the tip is absent.
    canClick = true;
    if (!txt_tips) {
        return;
    }
    txt_tips->SetActive(true);
    tipsSeq = PlayTipsPulse(txt_tips->transform());
}

void BoxBonusPop::ShowItem(int32_t order, const GrantedPiece& granted) {
    if (!item_template || !item_parent || allPos.empty()) {
        return;
    }
    host::GameObject* copy = host::World::Instance().Instantiate(*item_template, &item_parent->transform());
    host::Transform& item = copy->transform();
    host::Vector3 start = spine_box ? spine_box->transform().localPosition() : host::Vector3(0.0f);
    start.y -= kBelowBox;
    // The piece waits just below the box at scale 0, unseen until its flight scales it up.
    item.setLocalPosition(start);
    item.setLocalScale(host::Vector3(0.0f));
    copy->SetActive(true);
    host::Ref<host::Image> icon(getChild<host::Image>(&item, "img_icon"));
    LoadSprite(JigsawAssets::PieceAtlas(granted.picture), JigsawAssets::PieceSprite(granted.picture, granted.piece),
               [icon](const std::shared_ptr<host::Sprite>& sprite) {
                   if (icon && sprite) {
                       icon->setSprite(sprite);
                       icon->SetNativeSize();
                   }
               });
    host::Ref<host::clips::ClipGraphic> glow(getChild<host::clips::ClipGraphic>(&item, "spine_effect"));
    if (glow) {
        glow->Play("guang", true);
        glow->setSpeed(kFrozen);
    }
    // When there are more pieces than places, the surplus ones all land on the last place.
    const size_t place = std::min(static_cast<size_t>(order), allPos.size() - 1);
    host::Transform* target = allPos[place].get();
    if (!target) {
        return;
    }
    // Piece 2 leaves at 14 / 30 + 0.833 = 1.3 seconds and needs 0.6 more, which matches the 1.9
    // that OpenBoxAnim waits for three pieces.
    const float start_at = static_cast<float>(order * kFramesBetweenPieces) * kFrame + kBoxOpens;
    Tween::Sequence()
        .AppendInterval(start_at)
        .AppendCallback([] { AudioManager::Instance().PlaySound("box_puzzle_fly", AudioManager::kSoundFolder); })
        .Append(host::tween::Move(item, target->position(), kFlight))
        .Join(host::tween::Scale(item, kFlightScale, kFlight))
        .Join(host::tween::Rotate(item, target->eulerAngles(), kFlight))
        .Append(host::tween::Scale(item, kLandSquash, kLandStep))
        .AppendCallback([glow] {
            if (glow) {
                glow->setSpeed(1.0f);
            }
        })
        .Append(host::tween::Scale(item, 1.0f, kLandStep))
        .SetTarget(copy);
}

void BoxBonusPop::ClickClose() {
    if (!canClick) {
        return;
    }
    // Lowered at once, so a second press cannot run the way out twice.
    canClick = false;
    // The pop-up closes first, so that the screen it leads to takes the back key.
    Close();
    if (boxIndex != 0) {
        // Runs a local copy, so the action may show this pop-up again with a new callback while it
        // is still running.
        if (auto action = closeCallback) {
            action();
        }
        return;
    }
    UIManager& panels = UIManager::Instance();
    // The home screen is shown before the game panel closes, and is looked up afterwards because
    // the tutorial needs the panel itself.
    panels.ShowUI(UIPanelName::MainPanel);
    panels.CloseUI(UIPanelName::GamePanel);
    if (auto* home = panels.GetUI<MainPanel>(UIPanelName::MainPanel)) {
        home->TutorialJigsaw();
    }
    Minigame6GameManager::Instance().EndGame(true);
}

void BoxBonusPop::DefaultClose() {
    // Takes the same guarded way as a press, so a default close does nothing while the pieces are
    // still flying.
    ClickClose();
}

}  // namespace minigame_6
