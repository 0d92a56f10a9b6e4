/*
 * Gives the play tests a running game that they can drive with a finger and then inspect. SetUp
 * registers the classes, installs the event system, builds the canvas and scene, and then points
 * the bar locator and PlayLinks at recorders in the fixture. A test starts a game, sets tray and
 * board directly, and calls DropOn, which turns a board cell into finger points and lets frames
 * pass during the drag. What the game did is read from its cells and slots and from the recorders.
 */
#pragma once

// A small game scene built in the test: an overlay canvas with the board, three tray slots and the hold area,
// a cell template, an in-game bar stand-in that records what the controller asks of it, and service links
// that record events and pop-ups. Fingers go through the real device layer and the event system.

#include "../../host/input/Fingers.h"
#include "puzzle/services/ServicesFixture.h"

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/input/EventSystem.h"
#include "host/input/Register.h"
#include "host/render/Screen.h"
#include "host/tween/Register.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/GraphicRaycaster.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"
#include "host/widgets/Text.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/GamePanelCalls.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/PlayLinks.h"
#include "puzzle/play/Register.h"

#include <string>
#include <vector>

namespace minigame_6::testing {

// The in-game bar as the controller sees it.
class FakePanel : public GamePanelCalls {
public:
    host::GameObject* CellTemplate() override { return cell; }
    // Runs the callback at once, so the start animation takes no time, unless holdStart is set.
    // Then the test has to call startCallback itself, and a further start overwrites it.
    void PlayStartAnim(Action callback) override {
        if (holdStart) {
            startCallback = std::move(callback);
        } else {
            callback();
        }
    }
    void RefreshScore(int32_t score, int32_t best, bool) override {
        shownScore = score;
        shownBest = best;
    }
    void HoldFingerCtrl(bool show, host::Vector3, bool) override { holdFinger = show; }
    host::Transform* GoalPopScore() override { return goalPopScore; }
    host::Transform* ChallengeScoreTarget() override { return scoreTarget; }
    host::Transform* GetScoreTrans() override { return scoreLabel; }
    // ReplayGame comes through here, so the fake bar has to start the game itself or no new one
    // would begin.
    void SetMode(GameMode mode, bool afterGuide) override {
        modes.push_back(afterGuide);
        Minigame6GameManager::Instance().StartGame(mode, afterGuide);
    }

    host::GameObject* cell = nullptr;
    bool holdStart = false;
    Action startCallback;
    int32_t shownScore = -1;
    int32_t shownBest = -1;
    bool holdFinger = false;
    host::Transform* goalPopScore = nullptr;
    host::Transform* scoreTarget = nullptr;
    host::Transform* scoreLabel = nullptr;
    // Holds the afterGuide flag of each SetMode call, not the mode; its size is the number of
    // calls.
    std::vector<bool> modes;
};

class PlayTest : public ServicesTest {
protected:
    // Canvas positions have their origin in the middle of a 750 by 1334 screen, and the points
    // below are measured from there.
    static constexpr glm::vec2 kScreenCentre{375.0f, 667.0f};
    static constexpr glm::vec2 kBoardCentre{0.0f, 150.0f};
    static constexpr float kTrayY = -420.0f;
    static constexpr glm::vec2 kHoldCentre{0.0f, -600.0f};

    void SetUp() override {
        host::RegisterWidgetClasses();
        ServicesTest::SetUp();
        static bool described = false;
        // exchange returns the old value, so these classes are registered by the first test of the
        // process only.
        if (!std::exchange(described, true)) {
            host::RegisterInputClasses();
            host::tween::RegisterTweenClasses();
            RegisterPlayClasses();
        }
        host::CanvasUpdates::Install();
        host::EventSystem::Install();
        // Screen() adds a fixed centre, so the finger points are right only at the reference size.
        host::Screen::SetSize(host::Screen::kReferenceWidth, host::Screen::kReferenceHeight);
        canvas = host::GameObject::Create("Canvas", nullptr, true).get();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::GraphicRaycaster>();
        BuildCellTemplate();
        BuildScene();
        GamePanelCalls::Locator() = [this] { return &panel; };
        PlayLinks links;
        links.logClientEvent = [this](const std::string& name, const PlayLinks::EventData& data) {
            playEvents.push_back(name);
            eventData[name] = data;
        };
        links.playSound = [this](const std::string& name, bool) { sounds.push_back(name); };
        links.load = [this](const std::string& name, PlayLinks::TemplateReply reply) {
            // The reply comes within the call. A name without a template gets no reply, so that
            // effect does not appear.
            if (auto it = templates.find(name); it != templates.end()) {
                reply(*it->second);
            }
        };
        // A test declines the revive by calling the stored function, and accepts it by calling the
        // game's own revive methods.
        links.showRevivePop = [this](std::function<void()> declined) { reviveOffers.push_back(std::move(declined)); };
        links.showGameOverPop = [this](GameMode, int32_t, int32_t score, int32_t) { results.push_back(score); };
        PlayLinks::Install(std::move(links));
        Frames(1);
    }

    void TearDown() override {
        // The links and the locator capture this, so they must be gone before the fixture is.
        PlayLinks::Install({});
        GamePanelCalls::Locator() = nullptr;
        ServicesTest::TearDown();
    }

    host::GameObject& Rect(const std::string& name, host::Transform* parent, glm::vec2 at, glm::vec2 size) {
        host::GameObject& o = *host::GameObject::Create(name, parent, true);
        // The cast is unchecked and relies on the true passed to Create, which gives the object a
        // RectTransform.
        auto& r = static_cast<host::RectTransform&>(o.transform());
        r.setSizeDelta(size);
        r.setAnchoredPosition(at);
        return o;
    }

    void BuildCellTemplate() {
        host::GameObject& cell = Rect("cell", nullptr, {0, 0}, {84, 84});
        for (const char* child : {"img_prompt", "img_color", "img_gray", "img_shadow"}) {
            Rect(child, &cell.transform(), {0, 0}, {84, 84}).AddComponent<host::Image>();
        }
        Rect("img_gem", cell.transform().Find("img_color"), {0, 0}, {60, 60}).AddComponent<host::Image>();
        cell.AddComponent<CubeItem>();
        cell.SetActive(false);
        panel.cell = &cell;
    }

    void BuildScene() {
        host::Transform& root = canvas->transform();
        // 8 cells of 84 units make 672, so the centre of the first cell is at -336 + 42 = -294,
        // the number FingerFor starts from.
        host::GameObject& board = Rect("board", &root, kBoardCentre, {672, 672});
        host::GameObject& map = Rect("node_cubes", &board.transform(), {0, 0}, {672, 672});
        host::GameObject& tray = Rect("tray", &root, {0, kTrayY}, {700, 200});
        host::GameObject& hold = Rect("hold", &root, kHoldCentre, {200, 150});
        host::GameObject& pos1 = Rect("pos_1", &hold.transform(), {0, 0}, {200, 150});
        host::GameObject& effects = Rect("effects", &root, {0, 0}, {10, 10});
        auto& game = *host::GameObject::Create("Game")->AddComponent<Minigame6GameManager>();
        game.MapTransform = &map.transform();
        game.ShowTransform = &effects.transform();
        // A fixed seed gives the same deals on every run.
        game.SetRandomSeed(7);
        for (int32_t slot = 0; slot < 3; ++slot) {
            host::GameObject& place =
                Rect("slot_" + std::to_string(slot), &tray.transform(), {SlotX(slot), 0}, {200, 200});
            game.CubeBornPos.emplace_back(&Holder(place).transform());
        }
        // The hold slot is added after the three tray slots, because the tests count on its index
        // in CubeBornPos being 3.
        host::GameObject& held = Holder(pos1, "img_block");
        held.GetComponent<DraggableBlock>()->IsHoldPos = true;
        game.CubeBornPos.emplace_back(&held.transform());
        for (auto& holder : game.CubeBornPos) {
            holder->gameObject().GetComponent<DraggableBlock>()->holdTransform =
                static_cast<host::RectTransform*>(&hold.transform());
        }
    }

    host::GameObject& Holder(host::GameObject& parent, const std::string& name = "block") {
        host::GameObject& holder = Rect(name, &parent.transform(), {0, 0}, {10, 10});
        holder.AddComponent<DraggableBlock>();
        return holder;
    }

    // Gives -230, 0 and 230 for the tray slots. The hold slot lies elsewhere, so index 3 must not
    // be used here or in FingerForWorld.
    static float SlotX(int32_t slot) { return -230.0f + 230.0f * static_cast<float>(slot); }

    Minigame6GameManager& Game() { return Minigame6GameManager::Instance(); }
    // Needs a started game: MapCube gives null once EndGame has taken the board down.
    CubeItem& CellAt(int32_t x, int32_t y) { return *Game().MapCube(x, y); }
    DraggableBlock& Slot(int32_t slot) { return *Game().Block(slot); }

    // A classic game from an empty store, started at once; the tray then holds the given pieces.
    void StartClassic(std::vector<int32_t> tray = {}) {
        // Nothing is cleared here, so StartGame resumes an unfinished game if the store has one.
        // With an empty tray list the dealt pieces stay.
        Store().SetInt("CLASSIC_SPECIAL_MAP_PROBABILITY", 0);  // no special start map
        Game().StartGame(GameMode::Classical, false);
        Frames(1);
        if (!tray.empty()) {
            SetTray(tray);
        }
    }
    // Replaces the tray: -1 leaves a slot empty.
    void SetTray(const std::vector<int32_t>& types) {
        // Entry 3 is the hold slot. Slots past the end of the list keep their pieces.
        for (size_t slot = 0; slot < types.size(); ++slot) {
            host::Transform& holder = *Game().CubeBornPos[slot];
            Game().DestroyAllChildren(&holder);
            // Empties the holder at once, whether or not the old pieces have been destroyed yet,
            // so that only the new piece is counted in the slot.
            holder.DetachChildren();
            if (types[slot] >= 0) {
                Game().CreateCube(static_cast<int32_t>(slot), types[slot], 3, false, false);
            }
        }
        Frames(1);
    }
    // Fills board cells with colour 1; cells are [x, y].
    void Fill(const std::vector<std::pair<int32_t, int32_t>>& cells) {
        // Cells are set without a drop, so no points are given. Tests leave a gap in the line and
        // let a drop complete it.
        for (auto [x, y] : cells) {
            CellAt(x, y).SetOccupy(1, nullptr, false, false);
        }
    }

    static glm::vec2 Screen(glm::vec2 world) { return world + kScreenCentre; }
    // The screen point of the first cell of a slot's piece.
    glm::vec2 SlotPoint(int32_t slot) {
        const host::Transform* cell = Game().CubeBornPos[slot]->Find("0");
        return cell ? Screen(glm::vec2(cell->position())) : Screen({SlotX(slot), kTrayY});
    }
    // Where the finger goes so that the lifted piece's anchor cell lands on board cell [x, y].
    glm::vec2 FingerFor(int32_t slot, int32_t x, int32_t y) {
        const DraggableBlock& block = Slot(slot);
        // A piece's centre lies half a cell, 42 units, past its anchor for each step of maxX and
        // maxY. A single cell on [7, 0] gives [294, -294] on the board, which is [294, -144] on
        // the canvas.
        const float cx = -294.0f + 84.0f * static_cast<float>(x) + 42.0f * static_cast<float>(block.maxX);
        const float cy = -294.0f + 84.0f * static_cast<float>(y) + 42.0f * static_cast<float>(block.maxY);
        return FingerForWorld(slot, kBoardCentre + glm::vec2(cx, cy));
    }
    // Where the finger goes so that the lifted piece's centre lands on a canvas point.
    static glm::vec2 FingerForWorld(int32_t slot, glm::vec2 target) {
        const glm::vec2 rest(SlotX(slot), kTrayY);
        const glm::vec2 lift(0.0f, DraggableBlock::OffsetY());
        // Solves target = rest + OFFSET_RATE * (finger - rest) + lift for the finger, as a dragged
        // piece travels OFFSET_RATE times the finger's way and is lifted besides.
        return Screen(rest + (target - rest - lift) / DraggableBlock::OFFSET_RATE);
    }
    // Down on the slot's piece, a drag in a few steps, a few frames to settle, and up.
    void DragTo(int32_t slot, glm::vec2 to) {
        fingers.Drag(SlotPoint(slot), to, 4);
        Frames(4);
        fingers.Up(to);
    }
    void DropOn(int32_t slot, int32_t x, int32_t y) { DragTo(slot, FingerFor(slot, x, y)); }
    // Counts 60 frames to a second. The extra frame makes up for the fraction the cast cuts off:
    // Seconds(1.0f) runs 61 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
    bool SlotEmpty(int32_t slot) { return Game().CubeBornPos[slot]->childCount() == 0; }
    int32_t Sent(const std::string& name) { return static_cast<int32_t>(std::ranges::count(playEvents, name)); }

    // An inactive template outside the scene: a root and its children by slash-separated paths.
    host::GameObject& Template(const std::string& name, const std::vector<std::string>& images,
                               const std::vector<std::string>& texts = {}) {
        host::GameObject& root = Rect(name, nullptr, {0, 0}, {100, 100});
        auto add = [&root, this](const std::string& path) -> host::GameObject& {
            host::Transform* parent = &root.transform();
            const auto slash = path.rfind('/');
            // In node_num/img_bg1 the part before the last slash is the parent and the rest is the
            // name. The parent must be listed earlier, because Find sees only what has been added
            // already.
            if (slash != std::string::npos) {
                parent = root.transform().Find(path.substr(0, slash));
            }
            return Rect(path.substr(slash == std::string::npos ? 0 : slash + 1), parent, {0, 0}, {40, 40});
        };
        for (const auto& path : images) {
            // A trailing slash asks for a plain node without an image, to hold other children.
            if (path.back() == '/') {
                add(path.substr(0, path.size() - 1));
            } else {
                add(path).AddComponent<host::Image>();
            }
        }
        for (const auto& path : texts) {
            add(path).AddComponent<host::Text>();
        }
        root.SetActive(false);
        templates[name] = &root;
        return root;
    }
    int32_t EffectsNamed(const std::string& name) {
        int32_t count = 0;
        for (host::Transform* child : Game().ShowTransform->children()) {
            // Only direct children with exactly the template's name count, so 0 means that the
            // effect has gone or was never made.
            count += child->gameObject().name() == name ? 1 : 0;
        }
        return count;
    }

    std::map<std::string, host::GameObject*> templates;
    host::GameObject* canvas = nullptr;
    FakePanel panel;
    std::vector<std::string> playEvents;
    // Keeps only the latest data for each event name, while playEvents has every event in order.
    std::map<std::string, PlayLinks::EventData> eventData;
    std::vector<std::string> sounds;
    std::vector<std::function<void()>> reviveOffers;
    std::vector<int32_t> results;
    host::testing::Fingers fingers{[this](int n) { Frames(n); }};
};

}  // namespace minigame_6::testing
