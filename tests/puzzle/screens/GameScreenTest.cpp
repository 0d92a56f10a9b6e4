// The in-game screen over the packed content: every asset the play can ask for is shipped, a classic game
// starts from the home screen's button and takes a dragged piece, and a dead end asks for the revive offer.

#include "ScreensFixture.h"

#include "host/audio/AudioClip.h"
#include "host/clips/ClipGraphic.h"
#include "host/graph/GameObject.h"
#include "host/render/SpriteAtlas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "puzzle/play/CubeItem.h"
#include "puzzle/play/DraggableBlock.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/ObstacleBox.h"
#include "puzzle/play/ObstacleIce.h"
#include "puzzle/screens/BoxBonusPop.h"
#include "puzzle/screens/GameOverPop.h"
#include "puzzle/screens/GamePanel.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/screens/PausePop.h"
#include "puzzle/screens/PropBtnCtrl.h"
#include "puzzle/screens/QuitPop.h"
#include "puzzle/services/ClassicSave.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/UIManager.h"

#include <fmt/format.h>

#include <tuple>

namespace minigame_6::testing {

namespace {

// Plays classic games on the real panels, with most tests starting from a saved game that fixes
// the board, the tray and the score. The save must be in the store before the home screen's
// Classic button is tapped, because the game is built from it then. Pieces are moved by simulated
// fingers in screen coordinates, worked back from the board cell they should reach. Panels, labels
// and the game manager are then checked after enough frames for their animations. Two tests work
// on the shipped assets without a game.
class GameScreenTest : public GameScreensTest {
protected:
    // A saved classic game: filled cells (colour 2) and the tray as "type_colour" entries.
    void SaveGame(const std::vector<std::pair<int32_t, int32_t>>& cells, const std::string& tray, int32_t score) {
        // Each cell ends in "=", the last one too: {0, 0} and {7, 7} give "0,0_2=7,7_2=".
        std::string board;
        for (auto [x, y] : cells) {
            board += fmt::format("{},{}_2=", x, y);
        }
        Store().SetString("MAPDATA_CLASSIC", board);
        Store().SetString("BLOCKDATA_CLASSIC", tray);
        Store().SetInt("CURRENTSCORE_Classical", score);
    }
    // A saved game with every second cell free, so that none of its two-cell bars fits anywhere.
    void SaveDeadEnd() {
        std::vector<std::pair<int32_t, int32_t>> cells;
        for (int32_t x = 0; x < 8; ++x) {
            for (int32_t y = 0; y < 8; ++y) {
                // Filling the cells with an odd sum makes a chessboard. The neighbours of a free
                // cell are all filled, so no bar of two finds room, and with four cells in each
                // line no line is full.
                if ((x + y) % 2 == 1) {
                    cells.emplace_back(x, y);
                }
            }
        }
        // The tray holds only the bars, types 1 and 2. A single cube among them would still fit
        // and the game would go on.
        SaveGame(cells, "1_1,2_1,1_1,", 120);
    }

    // From the home screen's Classic button to a game whose pieces can be dragged.
    void StartClassicFromHome() {
        StartScene();
        Seconds(2);  // the home screen's entries pop in
        auto* home = UIManager::Instance().GetUI<MainPanel>(UIPanelName::MainPanel);
        // These checks are fatal because the lines after them use the pointer. They leave only
        // this helper, which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(home, nullptr);
        Tap(home->GetClassicBtn());
        Seconds(3);
        ASSERT_NE(Bar(), nullptr);
        ASSERT_TRUE(Bar()->IsVisible());
        EXPECT_FALSE(home->IsVisible());
    }

    // Drags the piece of a tray slot so that its centre lands on board cell [x, y].
    void DragPiece(int32_t slot, int32_t x, int32_t y) {
        // Cell 0 has its centre at -294 on both axes and each further cell adds one pitch. With a
        // pitch of 84, cell 4 lies at -294 + 336 = 42. The point is local to the board and is
        // turned into a world point for the drag.
        constexpr float kPitch = Minigame6GameManager::CUBECOVERLENGTH;
        DragPieceTo(slot, Bar()->node_map->TransformPoint({-294.0f + kPitch * static_cast<float>(x),
                                                           -294.0f + kPitch * static_cast<float>(y), 0.0f}));
    }
    // The lifted piece rides above the finger by the lift and follows it 1.15 times as far.
    void DragPieceTo(int32_t slot, glm::vec3 target) {
        host::Transform& holder = *Game().CubeBornPos[static_cast<size_t>(slot)];
        host::Transform& parent = *holder.parent();
        const glm::vec3 rest = holder.position();
        // The lift is given in the parent's units. Transforming it and taking the parent's
        // position away leaves a world offset that includes the canvas scale.
        const glm::vec3 lift = parent.TransformPoint({0.0f, DraggableBlock::OffsetY(), 0.0f}) - parent.position();
        // The way to the target is first cut by the lift, which the piece gains without any finger
        // movement, and then divided by the rate. Without this the piece would land too high and
        // too far.
        const glm::vec3 finger = rest + (target - rest - lift) / DraggableBlock::OFFSET_RATE;
        const glm::vec2 from = host::RectTransform::WorldToScreenPoint(nullptr, rest);
        const glm::vec2 to = host::RectTransform::WorldToScreenPoint(nullptr, finger);
        fingers.Drag(from, to, 6);
        // The release comes only after these frames, when the piece has caught up with the finger.
        Frames(6);
        fingers.Up(to);
    }
};

// Each kind of box is hit until nothing is left. The clip of a hit is named after the count before
// and after it, and the object may be destroyed only after the clip of the last one.
TEST_F(GameScreenTest, ABoxPlaysEachHitAndGoesWhenItsLastHitHasPlayed) {
    auto& assets = ResourceManager::Instance();
    // The box stands alone, with no cubes around it on the board.
    const std::array<std::array<host::Ref<CubeItem>, 8>, 8> noCells{};
    for (const char* name : {"Prefab/Obstacle_Firework", "Prefab/Obstacle_Drink"}) {
        host::GameObject* made = assets.LoadPrefab(name)->Instantiate(nullptr);
        ASSERT_NE(made, nullptr) << name;
        made->SetActive(true);
        auto* box = made->GetComponent<ObstacleBox>();
        ASSERT_NE(box, nullptr) << name;
        auto* hit = made->transform().Find("spine_1")->gameObject().GetComponent<host::clips::ClipGraphic>();
        ASSERT_NE(hit, nullptr) << name;
        box->Init(0, 0, noCells, box->MaxCount());
        // The handle turns false when the object is destroyed, so it can be asked after the box is
        // gone. The plain pointer could not.
        host::Ref<host::GameObject> alive(made);
        // `left` is the count after the hit. A box of three runs through 2, 1 and 0, which gives
        // "yanhua3-2", "yanhua2-1" and "yanhua1-0".
        for (int32_t left = box->MaxCount() - 1; left >= 0; --left) {
            box->BreakOnce(1);
            const std::string expected = std::string(box->MaxCount() == 3 ? "yanhua" : "kele") +
                                         std::to_string(left + 1) + "-" + std::to_string(left);
            EXPECT_EQ(hit->ClipName(), expected);
            Frames(2);
            EXPECT_TRUE(alive) << name << " goes only once its last hit has played";
            // The next hit has to wait for this time, as one during the cooldown would not count.
            Seconds(1.1f);  // past the clip and the cooldown
        }
        EXPECT_FALSE(alive) << name;
    }
}

// Looks at the three dealt slots only, since the hold slot starts empty. The flash hangs beside
// the slot's holder under the same parent, and its last clip name can still be read after the
// flash has ended.
TEST_F(GameScreenTest, EachSlotFlashesAsItsDealtPieceGrowsIn) {
    StartClassicFromHome();
    for (int32_t slot = 0; slot < 3; ++slot) {
        host::Transform* flash = Game().CubeBornPos[static_cast<size_t>(slot)]->parent()->Find("spine_appear");
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->gameObject().GetComponent<host::clips::ClipGraphic>()->ClipName(), "kuai-chuxian") << slot;
    }
}

// Asks for templates, clips, sprites, sounds and start maps by the names used in play, so that a
// missing one fails here with its name and not in the middle of a game.
TEST_F(GameScreenTest, EveryAssetThePlayAsksForIsShipped) {
    auto& assets = ResourceManager::Instance();
    // Templates, with the parts the code looks up in them.
    const std::map<std::string, std::vector<std::string>> templates{
        {"UIPanel/GamePanel", {"node_map/node_cubes", "node_recordPop", "cube_item/img_color/img_gem"}},
        {"Prefab/NewBest", {}},
        {"Prefab/propItem", {}},
        {"Prefab/Finger", {}},
        {"Prefab/Combo",
         {"img_combo", "node_num/img_num1", "node_num/img_num2", "node_num/img_num3", "img_bg1", "img_bg2"}},
        {"Prefab/MultupleBreak", {}},
        {"Prefab/AddScore", {}},
        {"Prefab/Spine_OutOfMoves", {"txt_content"}},
        {"Prefab/Obstacle_Ice", {}},
        {"Prefab/Prebreak_Row_8", {"spine_1"}},
        {"Prefab/Prebreak_Column_8", {"spine_1"}},
        {"Prefab/Spine/Spine_Break", {}},
        {"Prefab/Spine/Spine_Star", {}},
        {"Prefab/Star", {}},
        {"Prefab/Spine/Spine_ObatacleOrBoom", {}},
        {"Prefab/TargetItem", {"img_icon", "img_highlight", "txt_num", "img_icon/img_ice", "spine_tick"}},
        {"Prefab/Obstacle_Firework", {"img_1", "img_2", "img_3"}},
        {"Prefab/Obstacle_Drink", {"img_1", "img_2", "img_3", "img_4"}},
        {"Prefab/Obstacle_Bubble", {"img_icon"}},
        {"Prefab/AddTarget", {}},
        {"Prefab/AddChallengeScore", {"txt_score"}},
        {"UIPanel/ChallengeGameOverPop",
         {"node_success/item_target/img_icon", "node_multiple/img_point", "btn_continue/node_layout/txt_count",
          "btn_ads/node_layout/txt_count", "node_success/node_score/node_slider/node_fill/txt_target",
          "node_fail/node_score/node_slider/node_fill/img_score/txt_score", "node_success/node_coins/img_icon",
          "node_preMonth/btn_back", "node_preMonth/btn_back1", "node_preMonth/btn_next", "node_preMonth/btn_replay",
          "node_preMonth/node_coin/txt_count"}},
    };
    // An empty list of parts still checks that the template loads and can be instantiated. Parts
    // are searched by their path from the template's root, so a renamed parent fails as well.
    for (const auto& [name, parts] : templates) {
        auto prefab = assets.LoadPrefab(name);
        ASSERT_NE(prefab, nullptr) << name;
        host::GameObject* made = prefab->Instantiate(nullptr);
        ASSERT_NE(made, nullptr) << name;
        for (const auto& part : parts) {
            EXPECT_NE(made->transform().Find(part), nullptr) << name << " lacks " << part;
        }
        // Destroyed at once, so that the instances do not pile up in the world that the following
        // checks share.
        host::World::Instance().DestroyImmediate(made);
    }
    for (const char* name : {"Prefab/MultupleBreak", "Prefab/Spine/Spine_Break", "Prefab/AddScore"}) {
        host::GameObject* made = assets.LoadPrefab(name)->Instantiate(nullptr);
        // It does not matter where in the template the graphic sits, only that there is one to
        // draw.
        EXPECT_NE(made->GetComponentInChildren<host::Graphic>(), nullptr) << name;
        host::World::Instance().DestroyImmediate(made);
    }
    // The clips that effects play by name: template, the part that plays them ("" for the first clip found).
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> clips{
        {"Prefab/Spine/Spine_ObatacleOrBoom", "", {"bingkuai", "pao"}},
        {"Prefab/Spine/Spine_Star",
         "",
         {"shandian-red", "shandian-orange", "shandian-yellow", "shandian-green", "shandian-blue", "shandian-navyblue",
          "shandian-pink", "shandian-purple"}},
        {"UIPanel/GamePanel", "node_bottom/node_block/pos_3/spine_appear", {"kuai-chuxian"}},
    };
    for (const auto& [name, path, names] : clips) {
        host::GameObject* made = assets.LoadPrefab(name)->Instantiate(nullptr);
        // With an empty path the search starts at the root and takes the first clip graphic below
        // it. Otherwise it starts at the named part.
        host::Transform* part = path.empty() ? &made->transform() : made->transform().Find(path);
        ASSERT_NE(part, nullptr) << name << " lacks " << path;
        auto* graphic = part->gameObject().GetComponentInChildren<host::clips::ClipGraphic>();
        ASSERT_NE(graphic, nullptr) << name;
        for (const auto& clip : names) {
            // Play answers false for a clip that the graphic does not have, so starting it is the
            // test.
            EXPECT_TRUE(graphic->Play(clip, false)) << name << " lacks " << clip;
        }
        host::World::Instance().DestroyImmediate(made);
    }
    host::GameObject* ice = assets.LoadPrefab("Prefab/Obstacle_Ice")->Instantiate(nullptr);
    EXPECT_NE(ice->GetComponent<ObstacleIce>(), nullptr);
    host::World::Instance().DestroyImmediate(ice);

    // Sprites by atlas.
    std::map<std::string, std::vector<std::string>> sprites;
    // The names are built from the same numbers that the play counts with: colours 1 to 8, then
    // gems 1 to 5 for the cubes and again for the goals.
    for (int32_t c = 1; c <= 8; ++c) {
        sprites["tgamepanel"].push_back(fmt::format("block_{}", c));
    }
    for (int32_t g = 1; g <= 5; ++g) {
        sprites["tgamepanel"].push_back(fmt::format("block_gem{}", g));
    }
    for (int32_t g = 1; g <= 5; ++g) {
        sprites["tgamepanel"].push_back(fmt::format("target_gem{}", g));
    }
    for (const char* s : {"block_10", "img_combo1", "img_combo2", "img_combo3", "target_type2", "target_type3",
                          "block_obstacle3", "goal_tick"}) {
        sprites["tgamepanel"].push_back(s);
    }
    // Digits start at 0, because a combo such as 10 needs one.
    for (int32_t d = 0; d <= 9; ++d) {
        sprites["tcombo"].push_back(std::to_string(d));
    }
    for (int32_t n = 1; n <= 7; ++n) {
        sprites["tmultiple"].push_back(std::to_string(n));
    }
    for (const auto& [atlas, names] : sprites) {
        // The cast gives null both for an atlas that is missing and for an asset of another type
        // under that name.
        auto sheet = std::dynamic_pointer_cast<host::SpriteAtlas>(assets.Load(atlas, typeid(host::SpriteAtlas)));
        ASSERT_NE(sheet, nullptr) << atlas;
        for (const auto& name : names) {
            EXPECT_NE(sheet->GetSprite(name), nullptr) << atlas << "/" << name;
        }
    }

    // Sounds of the group "Sounds".
    for (std::string name : {"begin", "button", "popup", "unbelievable", "up_block", "get_block", "put_block", "rotate",
                             "disappear", "out of moves", "sound_revive", "lightening", "ice", "bubble",
                             "woodbox_broke", "icebox_broke", "small_coin", "coin_big"}) {
        EXPECT_NE(assets.Load("Sounds/" + name, typeid(host::audio::AudioClip)), nullptr) << name;
    }
    for (int32_t n = 1; n <= 8; ++n) {
        EXPECT_NE(assets.Load(fmt::format("Sounds/combo{}", n), typeid(host::audio::AudioClip)), nullptr) << n;
        // The Multiple sounds begin at 2, so there is none to ask for at 1.
        if (n >= 2) {
            EXPECT_NE(assets.Load(fmt::format("Sounds/Multiple_{}", n), typeid(host::audio::AudioClip)), nullptr);
        }
    }

    // The special start maps: colours or stars, and never a full line.
    for (int32_t index = 1; index <= DataManager::CLASSIC_MAP_COUNT; ++index) {
        const std::string text = ResourceManager::Instance().ReadClassicMap(index);
        ASSERT_FALSE(text.empty()) << index;
        const auto grid = ClassicSave::ReadStartMap(text);
        ASSERT_TRUE(grid) << index;
        // `line` serves as row and as column, so eight rounds cover all sixteen lines. A value of
        // 0 or more is a filled cell, a negative one is free.
        for (int32_t line = 0; line < 8; ++line) {
            bool rowFull = true;
            bool columnFull = true;
            for (int32_t i = 0; i < 8; ++i) {
                rowFull = rowFull && (*grid)[line][i] >= 0;
                columnFull = columnFull && (*grid)[i][line] >= 0;
            }
            EXPECT_FALSE(rowFull || columnFull) << "map " << index << " line " << line;
        }
    }
}

TEST_F(GameScreenTest, TheClassicButtonStartsAGameThatTakesADraggedPiece) {
    // The two filled corners keep clear of [4, 4], and three single cubes fit wherever they are
    // dropped.
    SaveGame({{0, 0}, {7, 7}}, "0_3,0_3,0_3,", 40);
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    GamePanel& bar = *Bar();
    auto& game = Game();
    EXPECT_EQ(game.GameSate, GameState::Playing);
    EXPECT_EQ(game.MapTransform.get(), bar.node_map.get());
    // Three tray slots and the hold slot.
    EXPECT_EQ(game.CubeBornPos.size(), 4u);
    EXPECT_EQ(bar.node_obstacleTrans.size(), 4u);
    EXPECT_EQ(bar.txt_currentScore->text(), "40") << "the saved score shows at the start";
    // No best score was stored, and the saved running score of 40 does not show as one.
    EXPECT_EQ(bar.txt_bestScore->text(), "0");
    ASSERT_FALSE(game.SlotEmpty(0));
    // Checked before the drag, or a cell that was filled from the start would pass as a landed
    // piece.
    ASSERT_TRUE(game.MapCube(4, 4)->IsEmpty());

    DragPiece(0, 4, 4);
    Seconds(1);
    EXPECT_FALSE(game.MapCube(4, 4)->IsEmpty()) << "the piece lands where it was dropped";
    EXPECT_TRUE(game.SlotEmpty(0));
    // Only a rise is asked for, so the test does not depend on the points for a placement.
    EXPECT_GT(std::stoi(bar.txt_currentScore->text()), 40) << "the score label counts the placement";

    ASSERT_TRUE(game.SlotEmpty(Minigame6GameManager::kHoldSlot));
    // The hold slot is no board cell, so the piece is dragged to the node's world position. Slot 1
    // is used because slot 0 was emptied above.
    DragPieceTo(1, bar.findChild("node_bottom/node_hold")->position());
    Seconds(0.5f);
    EXPECT_TRUE(game.SlotEmpty(1));
    EXPECT_FALSE(game.SlotEmpty(Minigame6GameManager::kHoldSlot)) << "the piece waits in the hold slot";
}

TEST_F(GameScreenTest, ADeadEndAsksForTheReviveOfferAndThePauseWaits) {
    SaveDeadEnd();
    // The saved score is 120, well below this best.
    Store().SetInt("BESTSCORE_Classical", 500);  // no new best, so the revive is offered
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    Seconds(1);
    // The request to open is looked up in the log by the panel's name, so the check does not
    // depend on how far the pop-up's entrance has got.
    EXPECT_TRUE(Logged("open panel:RevivePop")) << "the dead end offers the revive by the pop-up's name";
    EXPECT_EQ(Game().GameSate, GameState::Playing) << "the offer is open; nothing ends the game yet";
    Tap(Bar()->findChild("btn_setting"));
    Frames(2);
    EXPECT_FALSE(Logged("open panel:PausePop")) << "the pause waits for the offer's answer";
}

// Walks back from the result to the reward box, to the home screen and to the quit question. Each
// press may close only the panel on top, so the state is checked after every step.
TEST_F(GameScreenTest, TheBackKeyLeadsFromTheResultThroughTheBoxToHomeWhereItAsksToQuit) {
    SaveDeadEnd();
    Store().SetInt("BESTSCORE_Classical", 500);
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    Seconds(12);  // the revive offer counts down, then the game-over sequence leads to the result
    auto* result = UIManager::Instance().GetUI<GameOverPop>(UIPanelName::GameOverPop);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->IsVisible());
    Seconds(5);
    // The result takes no input until its entrance is over, and a back key sent earlier would be
    // lost.
    ASSERT_TRUE(result->canClick);
    // Taken before the first press, so that a reward paid on the way out would show.
    const int32_t coins = DataManager::Instance().GetCoinNum();

    auto back = [this] {
        MyEventHandler::BrocastOnce(UI_Common::kBackKeyEvent);
        // Long enough for one panel to leave and the next to arrive before the next press.
        Seconds(3);
    };
    back();
    EXPECT_FALSE(result->IsVisible());
    EXPECT_FALSE(Bar()->IsVisible());
    auto* box = UIManager::Instance().GetUI<BoxBonusPop>(UIPanelName::BoxBonusPop);
    ASSERT_NE(box, nullptr) << "the first game fills the reward box";
    ASSERT_TRUE(box->IsVisible());
    EXPECT_EQ(DataManager::Instance().GetCoinNum(), coins) << "the back key pays no reward";

    back();
    auto* home = UIManager::Instance().GetUI<MainPanel>(UIPanelName::MainPanel);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_TRUE(home->IsVisible()) << "the back key leaves the box for the home screen";

    MyEventHandler::BrocastOnce(UI_Common::kBackKeyEvent);
    Frames(2);
    auto* quit = UIManager::Instance().GetUI<QuitPop>(UIPanelName::QuitPop);
    ASSERT_NE(quit, nullptr) << "the home screen a game returned to answers the back key";
    EXPECT_TRUE(quit->IsVisible());
}

// Sets the combo directly on the bar, so the width, caption and warning are checked without
// playing combos. The shake follows on the same bar.
TEST_F(GameScreenTest, TheBarShowsCombosAndShakesInCanvasUnits) {
    SaveGame({{0, 0}}, "0_3,0_3,0_3,", 0);
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    GamePanel& bar = *Bar();
    // The width is the sizeDelta of a RectTransform, which the plain transform does not have.
    auto* fill = dynamic_cast<host::RectTransform*>(&bar.img_comboFill->transform());
    ASSERT_NE(fill, nullptr);
    struct Case {
        int32_t combo, placeNum;
        float width;
        const char* caption;
        bool warning;
    };
    // The full width is 408. One placement without a clear leaves 0.66 of it, 269.28, and two
    // leave 0.33, 134.64, where the warning comes on. Without a combo the bar is empty and the
    // caption has no number.
    for (const Case& c : {Case{1, 2, 134.64f, "Combo x1", true}, Case{3, 0, 408.0f, "Combo x3", false},
                          Case{3, 1, 269.28f, "Combo x3", false}, Case{0, 0, 0.0f, "Combo", false}}) {
        bar.RefreshComboClassic(c.combo, c.placeNum);
        EXPECT_FLOAT_EQ(fill->sizeDelta().x, c.width) << c.combo << "," << c.placeNum;
        EXPECT_EQ(bar.txt_comboTip->text(), c.caption);
        EXPECT_EQ(bar.img_comboTip->gameObject().activeSelf(), c.warning);
    }
    EXPECT_EQ(bar.lastCombo, 0);

    bar.ShakeMapPosition(2.0f, 0.0f);
    // Four frames at 60 a second make the 1/15 s.
    Frames(4);  // the first step, 1/15 s
    const glm::vec3 first = bar.transform().localPosition();
    EXPECT_NEAR(first.x, -54.4f, 0.5f);
    EXPECT_NEAR(first.y, 36.8f, 0.5f);
    Seconds(0.3f);
    // The length covers all axes at once. A rest of the shake would leave the whole bar displaced,
    // with the board on it.
    EXPECT_NEAR(glm::length(bar.transform().localPosition()), 0.0f, 1e-3f) << "the bar comes home";
}

TEST_F(GameScreenTest, TheRotatePropTogglesAndANewGameLeavesItOff) {
    SaveGame({{0, 0}}, "0_3,7_3,11_3,", 0);  // a single cube does not turn; the other two do
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    GamePanel& bar = *Bar();
    auto& data = DataManager::Instance();

    // With nothing to spend, the button must lead to the shop and leave the mode off.
    data.SetPropCount(PropType::Rotate, 0);
    bar.ClickRotate();
    Frames(2);
    EXPECT_TRUE(Logged("open panel:PropPop")) << "no prop left: the shop opens";
    EXPECT_FALSE(bar.isPropRotate);

    data.SetPropCount(PropType::Rotate, 2);
    bar.PropNodeCtrl(true);
    bar.ClickRotate();
    EXPECT_TRUE(bar.isPropRotate);
    // The bar and the game each keep a flag for the mode, and the two have to change together.
    // That is why both are checked after each switch.
    EXPECT_TRUE(Game().InRotate);
    // One mark for each slot: the single cube has none, the two pieces that turn have one, and the
    // empty hold slot has none.
    const std::vector<bool> marks{false, true, true, false};
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(bar.icon_props[i]->activeSelf(), marks[i]) << "mark " << i;
    }
    EXPECT_TRUE(bar.propBtnCtrl->node_open->activeSelf());
    // The same button switches the mode off again and takes the marks away.
    bar.ClickRotate();
    EXPECT_FALSE(bar.isPropRotate);
    EXPECT_FALSE(Game().InRotate);
    EXPECT_FALSE(bar.icon_props[1]->activeSelf());

    // Rotate mode left on when a game is replaced must not swallow the next press.
    bar.ClickRotate();
    ASSERT_TRUE(bar.isPropRotate);
    // Starting over has to reset the bar's flag as well as the game's own.
    Game().ReplayGame();
    EXPECT_FALSE(bar.isPropRotate);
    EXPECT_FALSE(Game().InRotate);
}

// The shop is a panel of its own above the game, so closing the bar does not close it. Ending the
// game through the pause has to take it along.
TEST_F(GameScreenTest, LeavingTheGameClosesTheRotatePropShopItLeftOpen) {
    SaveGame({{0, 0}}, "0_3,7_3,11_3,", 0);
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    DataManager::Instance().SetPropCount(PropType::Rotate, 0);
    Bar()->ClickRotate();  // no prop left: the shop opens over the game
    Frames(2);
    UIManager& panels = UIManager::Instance();
    // Both parts are needed: a panel may exist and be hidden, and the last check would then pass
    // without the shop ever having been open.
    ASSERT_TRUE(panels.GetUI(UIPanelName::PropPop) && panels.GetUI(UIPanelName::PropPop)->IsVisible());
    Bar()->ClickPause();  // the back key while the shop is open does the same
    Frames(2);
    auto* pause = panels.GetUI<PausePop>(UIPanelName::PausePop);
    ASSERT_TRUE(pause);
    // Called directly instead of tapped, so the pop-up's entrance does not have to finish first.
    pause->ClickEnd();
    Frames(2);
    EXPECT_TRUE(panels.GetUI(UIPanelName::MainPanel)->IsVisible());
    EXPECT_FALSE(panels.GetUI(UIPanelName::PropPop)->IsVisible()) << "a purchase there would spend coins on no game";
}

TEST_F(GameScreenTest, ThePauseAndTheHintFingerFollowTheGame) {
    Store().SetInt("GUIDE_STEP", 0);  // the tutorial is still ahead
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    GamePanel& bar = *Bar();
    // An index above 0 means that the tutorial is running, which the stored step 0 brings about.
    EXPECT_GT(Game().GuideStepIndex, 0);
    Tap(bar.findChild("btn_setting"));
    EXPECT_FALSE(Logged("open panel:PausePop")) << "the tutorial has no pause";

    // Ends the tutorial by hand, so that the same game can show the hint finger and open the
    // pause.
    Game().GuideStepIndex = 0;
    bar.HoldFingerCtrl(true, bar.list_pos_born[0]->position(), false);
    EXPECT_TRUE(bar.hold_finger->activeSelf());
    // The last argument makes the bar forget the hint as well as hide it. A later call to show it
    // then has no effect.
    bar.HoldFingerCtrl(false, host::Vector3(0.0f), true);
    EXPECT_FALSE(bar.hold_finger->activeSelf());
    bar.HoldFingerCtrl(true, host::Vector3(0.0f), false);
    EXPECT_FALSE(bar.hold_finger->activeSelf()) << "a hint forgotten at its end does not come back";

    bar.ClickPause();
    EXPECT_TRUE(Logged("open panel:PausePop"));
}

// Gives the game a made-up answer of two pieces, type 11 at [2, 2] and type 12 at [5, 5], and
// reports placements to the bar without dragging anything. The result says whether the placement
// earns the reward, while the flag on the game says whether the answer still holds.
TEST_F(GameScreenTest, APlacementFollowsThePuzzleAnswerOrBreaksIt) {
    SaveGame({{0, 0}}, "0_3,0_3,0_3,", 0);
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    GamePanel& bar = *Bar();
    auto& game = Game();
    // A check changes both the flag and the list of answers, so each case starts from a fresh set.
    auto arm = [&game](bool forced) {
        game.PuzzleAnswer = {{11, {2, 2}}, {12, {5, 5}}};
        game.IsForceOrder = forced;
        game.IsPazzleAllRight = true;
    };
    arm(true);
    // The order is forced and type 11 comes first, so type 12 breaks the answer although its cell
    // is right.
    EXPECT_FALSE(bar.CheckPuzzleAnswer(5, 5, 12, true)) << "forced order: the second piece first";
    EXPECT_FALSE(game.IsPazzleAllRight);
    EXPECT_FALSE(bar.CheckPuzzleAnswer(2, 2, 11, true)) << "a broken answer stays broken";

    // Without the forced order the second piece may come first.
    arm(false);
    EXPECT_FALSE(bar.CheckPuzzleAnswer(5, 5, 12, false)) << "it fitted nowhere else: no reward";
    EXPECT_TRUE(game.IsPazzleAllRight);
    // The placement was right and is taken off the list even though it earned nothing, which
    // leaves type 11 for the next check.
    ASSERT_EQ(game.PuzzleAnswer.size(), 1u);
    const int32_t overlays = bar.node_recordPop->childCount();
    EXPECT_TRUE(bar.CheckPuzzleAnswer(2, 2, 11, true));
    // The piece has four cells, so four children are added. Comparing with the count from before
    // keeps other overlays out of it.
    EXPECT_EQ(bar.node_recordPop->childCount(), overlays + 4) << "a face on each of the piece's cells";
    Seconds(1.0f);
    EXPECT_EQ(bar.node_recordPop->childCount(), overlays) << "the faces are gone after their sequence";
}

// The old best is 500, so 999 would already beat it. That no banner comes at 999 shows that the
// limit of a thousand holds by itself.
TEST_F(GameScreenTest, TheNewBestBannerShowsOnceAGameFromAThousandOn) {
    Store().SetInt("BESTSCORE_Classical", 500);
    SaveGame({{0, 0}}, "0_3,0_3,0_3,", 0);
    ASSERT_NO_FATAL_FAILURE(StartClassicFromHome());
    GamePanel& bar = *Bar();
    auto banners = [&bar] {
        int32_t count = 0;
        for (host::Transform* child : bar.node_recordPop->children()) {
            // Only the start of the name is compared, so an ending added to the instance's name
            // does not matter.
            count += child->gameObject().name().starts_with("NewBest") ? 1 : 0;
        }
        return count;
    };
    bar.RefreshScore(999, 999, false);
    Frames(3);
    EXPECT_EQ(banners(), 0) << "below a thousand";
    EXPECT_FALSE(Game().isShowNewBest);
    bar.RefreshScore(1000, 1000, false);
    Frames(3);
    EXPECT_EQ(banners(), 1);
    // The game remembers that the banner was shown, which is what keeps the next rise from showing
    // it again.
    EXPECT_TRUE(Game().isShowNewBest);
    Seconds(0.3f);
    EXPECT_EQ(bar.txt_bestScore->text(), "1000") << "the best label counts up with the score";
    // Higher than the best just set, so only the once-a-game rule can hold a second banner back.
    bar.RefreshScore(1400, 1400, false);
    Frames(3);
    EXPECT_EQ(banners(), 1) << "once a game";
    Seconds(2.0f);
    // The banner removes itself, so it is gone from the overlay's children and not just hidden.
    EXPECT_EQ(banners(), 0) << "the banner leaves and goes";
}

}  // namespace

}  // namespace minigame_6::testing
