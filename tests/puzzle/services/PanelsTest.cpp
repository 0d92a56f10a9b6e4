// The asset loader, the panel manager and its back key, the sound pool and the grey-out look, over a small
// content folder written by each test.

#include "ServicesFixture.h"

#include "support/FakeAndroid.h"

#include "framework/TraceMessage.h"
#include "host/assets/BuiltinAssets.h"
#include "host/assets/TextAsset.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/AudioSource.h"
#include "host/graph/GameObject.h"
#include "host/platform/Application.h"
#include "host/script/Class.h"
#include "host/widgets/Image.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"
#include "puzzle/services/AudioManager.h"
#include "puzzle/services/EventBrocast.h"
#include "puzzle/services/FloatingTextManager.h"
#include "puzzle/services/MyEventHandler.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/TextFields.h"
#include "puzzle/services/Tracker.h"
#include "puzzle/services/UIManager.h"
#include "puzzle/services/UI_Common.h"
#include "puzzle/services/Utils.h"
#include "ui/effects/EnableBatch.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace minigame_6::testing {

namespace {

// A panel that counts its one-time set-up and its back-key closes.
class CountingPanel : public UI_Common {
public:
    // The answer is PausePop whichever template made the panel, so the tests find panels by the id
    // they passed to ShowUI and not by this name.
    UIPanelName GetName() override { return UIPanelName::PausePop; }
    void DefaultClose() override {
        // The press is counted before the base runs its own close. That call has to stay, because
        // the tests also expect the panel to be hidden after a press.
        ++backPresses;
        UI_Common::DefaultClose();
    }
    static void Describe(host::script::Class<CountingPanel>& c) { c.Extends<UI_Common>(); }

    int inits = 0;
    int backPresses = 0;

protected:
    // Counts how often set-up runs. A panel that is closed and shown again from the cache must
    // still read 1.
    void InitComponent() override { ++inits; }
};

// The component type must be spelled exactly as the name registered in SetUp. The panel name is
// pasted in unescaped, so it has to be plain text without quotes or backslashes.
std::string PanelTemplate(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "CountingPanel"}]})";
}

// A mono 16-bit WAV of `samples` silent samples at 1,000 Hz.
std::string SilentWav(uint32_t samples) {
    // WAV numbers are stored low byte first, and each cast to char keeps the low eight bits of the
    // shifted value: le32(1000), which is 0x3E8, gives the bytes E8 03 00 00.
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t bytes = samples * 2;
    // The RIFF size counts what follows its own field: 4 bytes for WAVE, 24 for the format chunk,
    // 8 for the data header, then the samples. For 100 samples that is 36 + 200 = 236. The byte
    // rate of 2000 is 1,000 samples of 2 bytes each.
    return "RIFF" + le32(36 + bytes) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(1000) + le32(2000) + le16(2) +
           le16(16) + "data" + le32(bytes) + std::string(bytes, '\0');
}

class PanelsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        static bool described = false;
        // The fixture is set up again for each test, but the class description belongs to the
        // whole process. The exchange returns the old flag while setting it, so only the first
        // test registers the type.
        if (!std::exchange(described, true)) {
            host::script::Describe<CountingPanel>("CountingPanel", &CountingPanel::Describe);
        }
        host::audio::AudioDevice::MakeSilent();
        // The event table is reached through static calls and so outlives a test. Clearing it here
        // and again in TearDown keeps one test's back-key listener from answering in the next.
        MyEventHandler::Clear();
    }
    void TearDown() override {
        // Listeners go before the base fixture takes down its own part, the reverse of the order
        // in SetUp.
        MyEventHandler::Clear();
        ServicesTest::TearDown();
    }

    // Gives the shared manager its two layers on first use. Both are set together, so testing one
    // pointer is enough, and later calls in the same test return the manager with its layers
    // unchanged.
    UIManager& Panels() {
        UIManager& manager = UIManager::Instance();
        if (!manager.transform_UILayer) {
            manager.transform_UILayer = &host::GameObject::Create("UILayer")->transform();
            manager.transform_PopLayer = &host::GameObject::Create("PopLayer")->transform();
        }
        return manager;
    }
};

TEST_F(PanelsTest, TheLoaderRunsAFewLoadsAtATimeMergesRequestsAndAnswersCachedPathsAtOnce) {
    // Each pair is a reported processor count and the number of loads allowed at once. A count
    // outside the accepted range falls back to one and is not clipped to the nearest limit: 12
    // gives 1, not 8, as do 0 and -3.
    for (const auto& [reported, used] : {std::pair{4, 4}, {8, 8}, {12, 1}, {0, 1}, {-3, 1}}) {
        ResourceManager loader;
        loader.Init(reported);
        EXPECT_EQ(loader.mProcessorCount, used) << reported;
    }
    for (int i = 0; i < 10; ++i) {
        Write("text" + std::to_string(i) + ".txt", "t" + std::to_string(i));
    }
    ResourceManager& loader = ResourceManager::Instance();
    loader.Init(4);
    std::vector<std::string> answers;
    // The tag is copied into the returned callback, which runs frames after this lambda has ended.
    // The answers are held by reference, so the vector must outlive every pending load.
    auto listener = [&](const std::string& tag) {
        return [&answers, tag](const std::shared_ptr<host::Asset>& asset) {
            // A null asset would add the bare tag with no colon, so an answer to the missing file
            // would be noticed in the count below.
            answers.push_back(
                tag + (asset ? ":" + std::string(std::static_pointer_cast<host::TextAsset>(asset)->text()) : ""));
        };
    };
    for (int i = 0; i < 10; ++i) {
        loader.Load("text" + std::to_string(i), listener("r" + std::to_string(i)), typeid(host::TextAsset));
    }
    loader.Load("text0", listener("again"), typeid(host::TextAsset));
    loader.Load("missing", listener("missing"), typeid(host::TextAsset));
    // Twelve requests were made, but the second one for text0 joins the first. That leaves ten
    // texts and the missing path waiting.
    EXPECT_EQ(loader.mWaitting.size(), 11u);
    // One frame is enough to move four requests out of the queue, but not to complete them, so
    // nothing has answered yet.
    Frames(1);
    EXPECT_EQ(loader.mInLoads.size(), 4u);
    EXPECT_TRUE(answers.empty());
    Frames(8);
    // Finished loads are completed newest first; a merged request answers right after the one it joined.
    const auto first = std::find(answers.begin(), answers.end(), "r0:t0");
    // Both iterators are asserted before use, since a missing answer would otherwise make the next
    // line read past the end of the vector.
    ASSERT_NE(first, answers.end());
    ASSERT_NE(first + 1, answers.end());
    EXPECT_EQ(*(first + 1), "again:t0");
    // The first batch is text0 to text3, and completing it from the newest down gives r3, r2, r1,
    // r0 and then the merged request.
    EXPECT_EQ(answers.front(), "r3:t3");
    EXPECT_EQ(answers.size(), 11u) << "every request but the missing one is answered";
    // The failed load must leave the lists too, or it would hold one of the four places for good.
    EXPECT_TRUE(loader.mInLoads.empty() && loader.mWaitting.empty());

    answers.clear();
    loader.Load("text3", listener("cached"), typeid(host::TextAsset));
    // No frame runs between the request and this check, so the callback must have been called
    // inside Load itself.
    EXPECT_EQ(answers, std::vector<std::string>{"cached:t3"});
    // The keep flag makes ReleaseAsset leave text3 cached, while text4, released without the flag,
    // is gone at once.
    loader.IsKeepInMemory("text3", true);
    loader.ReleaseAsset("text3");
    EXPECT_NE(loader.GetAsset("text3"), nullptr);
    loader.ReleaseAsset("text4");
    EXPECT_EQ(loader.GetAsset("text4"), nullptr);
}

// A listener may clear the loader while loads that finished in the same frame wait to be completed: those are
// dropped with it, and a panel whose template was dropped loads afresh at its next show.
TEST_F(PanelsTest, ALoaderClearedUnderItsListenersDropsTheRestAndAPanelLoadsAgain) {
    for (int i = 0; i < 3; ++i) {
        Write("text" + std::to_string(i) + ".txt", "t");
    }
    ResourceManager& loader = ResourceManager::Instance();
    // Three files fit within four places, so they can all be in progress together when the first
    // listener clears the loader.
    loader.Init(4);
    int answered = 0;
    for (int i = 0; i < 3; ++i) {
        loader.Load(
            "text" + std::to_string(i),
            [&](const std::shared_ptr<host::Asset>&) {
                ++answered;
                // This empties the loader's lists while it is still completing finished loads, so
                // the completing code must not go on using entries it held before calling the
                // listener.
                loader.Clear();
            },
            typeid(host::TextAsset));
    }
    Frames(4);
    EXPECT_EQ(answered, 1) << "the loads left were dropped by the clear";
    EXPECT_TRUE(loader.mInLoads.empty() && loader.mWaitting.empty());

    Write("templates/UIPanel/PausePop.json", PanelTemplate("PausePop"));
    UIManager& panels = Panels();
    panels.ShowUI(UIPanelName::PausePop);
    // The template is dropped while its panel waits for it. The manager must not go on treating
    // the panel as loading, or the second ShowUI would wait for an answer that never comes.
    loader.Clear();
    Frames(4);
    EXPECT_EQ(panels.GetUI(UIPanelName::PausePop), nullptr);
    int shown = 0;
    panels.ShowUI(UIPanelName::PausePop, std::nullopt, [&] { ++shown; });
    Frames(4);
    ASSERT_NE(panels.GetUI(UIPanelName::PausePop), nullptr) << "the panel never came";
    EXPECT_EQ(shown, 1);

    // Destroying goes through a handle, so a panel already gone is no harm.
    const host::Ref<UI_Common> pause = panels.GetUI<UI_Common>(UIPanelName::PausePop);
    panels.DestroyUI(pause);
    // A frame passes so that the destruction has taken effect before the same handle is used
    // again.
    Frames(1);
    panels.DestroyUI(pause);
    EXPECT_EQ(panels.GetUI(UIPanelName::PausePop), nullptr);
}

TEST_F(PanelsTest, APanelIsMadeOnceOnItsLayerAndTheFirstShownHoldsTheBackKey) {
    Write("templates/UIPanel/PausePop.json", PanelTemplate("PausePop"));
    Write("templates/UIPanel/MainPanel.json", PanelTemplate("MainPanel"));
    ResourceManager::Instance().Init(2);
    UIManager& panels = Panels();
    std::vector<std::string> calls;
    panels.ShowUI(UIPanelName::PausePop, std::nullopt, [&] { calls.push_back("first"); });
    panels.ShowUI(UIPanelName::PausePop, std::nullopt, [&] { calls.push_back("second"); });
    EXPECT_TRUE(calls.empty()) << "a first load answers in a later frame";
    Frames(3);
    // Both callbacks run, in the order of the requests, although only one panel was built for
    // them.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(panels.uiInterfaces.size(), 1u);
    EXPECT_EQ(panels.transform_PopLayer->childCount(), 1) << "two requests while loading make one instance";

    auto* pause = panels.GetUI<CountingPanel>(UIPanelName::PausePop);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->inits, 1);
    EXPECT_TRUE(pause->IsVisible());

    // The pause pop-up holds the back key; the home screen shown over it does not take it, but gets it once the
    // pause lets it go.
    panels.ShowUI(UIPanelName::MainPanel);
    Frames(3);
    auto* home = panels.GetUI<CountingPanel>(UIPanelName::MainPanel);
    ASSERT_NE(home, nullptr);
    // The home screen goes under the UI layer while the pause pop-up went under the pop-up layer,
    // so each layer has a single child.
    EXPECT_EQ(panels.transform_UILayer->childCount(), 1);
    MyEventHandler::BrocastOnce(UI_Common::kBackKeyEvent);
    EXPECT_EQ(pause->backPresses, 1);
    EXPECT_EQ(home->backPresses, 0);
    // Closing hides the panel but keeps the instance, which is why its press count can still be
    // read after this.
    EXPECT_FALSE(pause->IsVisible());
    Frames(1);  // one press a frame
    MyEventHandler::BrocastOnce(UI_Common::kBackKeyEvent);
    EXPECT_EQ(pause->backPresses, 1);
    EXPECT_EQ(home->backPresses, 1) << "the screen left on top holds the key";
    EXPECT_FALSE(home->IsVisible());
    EXPECT_FALSE(MyEventHandler::IsEventRegistered(UI_Common::kBackKeyEvent)) << "nobody holds it until a next show";

    // A destroyed holder gives the key back.
    panels.ShowUI(UIPanelName::MainPanel);
    EXPECT_EQ(home->inits, 1) << "a cached panel shows again without its set-up";
    EXPECT_TRUE(MyEventHandler::IsEventRegistered(UI_Common::kBackKeyEvent));
    // Destroying has to withdraw the listener as well as the panel. A listener left behind would
    // refer to an object that no longer exists.
    panels.DestroyUI(home);
    Frames(1);
    EXPECT_FALSE(MyEventHandler::IsEventRegistered(UI_Common::kBackKeyEvent));
    EXPECT_EQ(panels.GetUI(UIPanelName::MainPanel), nullptr);
}

TEST_F(PanelsTest, TheBackKeyReachesTheNewestPopupOnTheScreenWhateverTheOrderPanelsWereFirstShownIn) {
    for (const char* name : {"MainPanel", "SettingPop", "QuitPop"}) {
        Write(std::string("templates/UIPanel/") + name + ".json", PanelTemplate(name));
    }
    ResourceManager::Instance().Init(2);
    UIManager& panels = Panels();
    // Three frames cover a first load from the template; a cached panel needs none of them. The
    // result is null if the panel was never made, so callers assert it before use.
    auto show = [&](UIPanelName id) {
        panels.ShowUI(id);
        Frames(3);
        return panels.GetUI<CountingPanel>(id);
    };
    // The frame after the broadcast matters: only one press is accepted per frame, so two presses
    // in a row without it would count as one.
    auto press = [&] {
        MyEventHandler::BrocastOnce(UI_Common::kBackKeyEvent);
        Frames(1);
    };
    // The quit question is made first and closed; then the home screen holds the key, settings open over it and
    // the question over settings.
    CountingPanel* quit = show(UIPanelName::QuitPop);
    ASSERT_NE(quit, nullptr);
    // The question is closed but not destroyed, so its later show reuses this instance. It was
    // made first yet ends up on top, which separates the order of creation from the order on the
    // screen.
    quit->Close();
    CountingPanel* home = show(UIPanelName::MainPanel);
    CountingPanel* settings = show(UIPanelName::SettingPop);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(settings, nullptr);
    show(UIPanelName::QuitPop);
    press();
    EXPECT_EQ(quit->backPresses, 1) << "the question on top takes the press";
    EXPECT_EQ(settings->backPresses, 0);
    EXPECT_TRUE(settings->IsVisible());
    press();
    EXPECT_EQ(settings->backPresses, 1) << "then settings, over the home screen";
    EXPECT_EQ(home->backPresses, 0);
    press();
    EXPECT_EQ(home->backPresses, 1) << "then the home screen that held the key all along";
    // A pop-up hidden without closing (its object switched off) no longer takes presses.
    home = show(UIPanelName::MainPanel);
    show(UIPanelName::SettingPop);
    // Switching the object off bypasses Close, so the panel gets no chance to give up the key. The
    // next press must pass over it: settings stays at 1 and the home screen goes from 1 to 2.
    settings->gameObject().SetActive(false);
    press();
    EXPECT_EQ(settings->backPresses, 1);
    EXPECT_EQ(home->backPresses, 2);
}

TEST_F(PanelsTest, APanelClosedWhileItLoadsStaysClosed) {
    Write("templates/UIPanel/PausePop.json", PanelTemplate("PausePop"));
    ResourceManager::Instance().Init(2);
    UIManager& panels = Panels();
    bool shown = false;
    panels.ShowUI(UIPanelName::PausePop, std::nullopt, [&] { shown = true; });
    // The panel does not exist yet, so the close has to cancel the pending show together with its
    // callback.
    panels.CloseUI(UIPanelName::PausePop);
    Frames(3);
    EXPECT_FALSE(shown);
    auto* pause = panels.GetUI<CountingPanel>(UIPanelName::PausePop);
    // Either result is accepted: no panel was made, or it was made and left hidden.
    EXPECT_TRUE(pause == nullptr || !pause->IsVisible());
    panels.ShowUI(UIPanelName::PausePop, std::nullopt, [&] { shown = true; });
    Frames(3);
    EXPECT_TRUE(shown) << "a later show opens it";
}

TEST_F(PanelsTest, DeviceClassesFollowShapeAndSize) {
    // Height over width is about 1.78 for 1080 by 1920, 1.33 for 1536 by 2048 and 2.17 for 1080 by
    // 2340. At 1.6, the 7-inch 1200 by 1920 screen is neither a pad nor tall.
    EXPECT_FALSE(UIManager::ClassifyPad(1080, 1920, 5.5f));
    EXPECT_FALSE(UIManager::ClassifyTall(1080, 1920));
    EXPECT_TRUE(UIManager::ClassifyPad(1536, 2048, 9.7f));
    EXPECT_TRUE(UIManager::ClassifyTall(1080, 2340));
    EXPECT_FALSE(UIManager::ClassifyPad(1200, 1920, 7.0f));
    EXPECT_FALSE(UIManager::ClassifyTall(1200, 1920));
}

TEST_F(PanelsTest, SoundsShareAGrowingPoolAndAOneAtATimeSoundWaitsForItsEnd) {
    Write("sounds/button.wav", SilentWav(100));         // 0.1 s
    Write("sounds/woodbox_broke.wav", SilentWav(500));  // 0.5 s
    ResourceManager::Instance().Init(4);
    AudioManager& audio = AudioManager::Instance();
    Frames(1);
    EXPECT_TRUE(audio.IsVibrate());
    EXPECT_TRUE(audio.SoundState());
    EXPECT_FALSE(audio.MusicState());

    audio.PlaySound("woodbox_broke", "Sounds", false, true);
    // The last argument asks for one at a time, so this repeat is dropped while the first is still
    // pending or playing. The button clicks do not ask for that and take a source each.
    audio.PlaySound("woodbox_broke", "Sounds", false, true);
    audio.BtnClick();
    audio.BtnClick();
    Frames(3);
    EXPECT_EQ(audio.soundAudioSourceList.size(), 3u) << "one wood box, two clicks";
    // At 60 frames a second this is about 0.67 s, long enough for both the 0.5 s and the 0.1 s
    // clips to end.
    Frames(40);  // past the wood box's half second
    audio.PlaySound("woodbox_broke", "Sounds", false, true);
    Frames(2);
    EXPECT_EQ(audio.soundAudioSourceList.size(), 3u) << "the freed sources are reused";
    int busy = 0;
    for (const auto& source : audio.soundAudioSourceList) {
        // A source still holding a clip counts as busy. Finished ones must have had their clip
        // cleared, so only the replayed wood box is left.
        busy += source->clip() ? 1 : 0;
    }
    EXPECT_EQ(busy, 1);

    audio.SetSoundState(false);
    // The fallback passed here is 1, so reading 0 proves that the setting was really written to
    // the store.
    EXPECT_EQ(Store().GetInt(AudioManager::SOUND_STATE, 1), 0);
}

TEST_F(PanelsTest, APopUpEntersAndAToastFoldsAwayOnTheirTimings) {
    auto panelObject = host::GameObject::Create("pop");
    auto* panel = panelObject->AddComponent<CountingPanel>();
    auto body = host::GameObject::Create("node_info", &panelObject->transform());
    auto* mask = host::GameObject::Create("img_mask", &panelObject->transform())->AddComponent<host::Image>();
    // The body is to settle at a scale of 2.0 and the mask at an alpha of 0.7. The growth starts
    // at 0.8, peaks at 2.16 and then falls back to 2.0.
    panel->AppearAnim(&body->transform(), mask, 2.0f, 0.7f);
    EXPECT_FLOAT_EQ(body->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(mask->color().a, 0.0f);
    // Ten frames are about 0.167 s, so the fade has just ended while the body is still growing.
    // The frame counts add up: 15 in all reach 0.25 s, and 22 reach about 0.37 s.
    Frames(10);  // past the fade's 0.16 s, within the growth's 0.25 s
    EXPECT_NEAR(mask->color().a, 0.7f, 1e-4f);
    EXPECT_GT(body->transform().localScale().x, 1.6f);
    Frames(5);  // at the overshoot, 0.25 s in
    EXPECT_NEAR(body->transform().localScale().x, 2.16f, 0.01f);
    Frames(7);  // settled after a further 0.1 s
    EXPECT_FLOAT_EQ(body->transform().localScale().x, 2.0f);

    auto toastObject = host::GameObject::Create("toast");
    auto* toast = toastObject->AddComponent<FloatingTextManager>();
    auto background = host::GameObject::Create("Img_Bg", &toastObject->transform());
    toast->Img_Bg = background->AddComponent<host::Image>();
    toast->Text_Tip = host::GameObject::Create("Text_Tip", &background->transform())->AddComponent<host::Text>();
    // The background starts switched off, so finding it active later shows that ShowText turned it
    // on.
    background->SetActive(false);
    toast->ShowText("first");
    toast->ShowText("second");
    EXPECT_TRUE(toast->show);
    EXPECT_TRUE(background->activeSelf());
    EXPECT_EQ(toast->Text_Tip->text(), "first") << "a toast that is up ignores the next";
    Frames(66);  // 1.1 s: folding
    EXPECT_LT(background->transform().localScale().y, 1.0f);
    EXPECT_GT(background->transform().localScale().y, 0.0f);
    Frames(20);  // 1.43 s: gone, and ready for the next
    EXPECT_FALSE(toast->show);
    EXPECT_FALSE(background->activeSelf());
    // The fold shrinks the height, so the scale must be put back to one or the next toast would
    // open already flat.
    EXPECT_EQ(background->transform().localScale(), glm::vec3(1.0f));
    toast->ShowText("second");
    EXPECT_EQ(toast->Text_Tip->text(), "second");
}

// A clip that does not ship is never played, and a one-at-a-time one keeps its channel taken for good.
TEST_F(PanelsTest, EveryClipThePuzzleNamesShipsAsARecipe) {
    const std::string named =
        "button,up_block,put_block,get_block,rotate,ice,bubble,lightening,disappear,begin,levelFinish,target_appear,"
        "gem_fly,out of moves,popup,you win,sound_revive,countdown,small_coin,coin_big,box_open,box_puzzle_fly,"
        "jigsaw_placed_right,jigsaw_completed,gameover_add_score,BestscorePop,unbelievable,logo,woodbox_broke,"
        "icebox_broke,gameover_target_tick,sound_drink,sound_firework,Lobby_bgm,music";
    std::vector<std::string> names;
    // Only commas split the list, so names with spaces such as "out of moves" stay whole. The
    // pieces are views into the named string, and each is copied into the vector.
    for (std::string_view name : TextFields::Split(named, ',')) {
        names.emplace_back(name);
    }
    // This adds combo1 to combo8 but Multiple_2 to Multiple_8, as there is no multiple of one.
    for (int i = 1; i <= 8; ++i) {
        names.push_back("combo" + std::to_string(i));
        if (i >= 2) {
            names.push_back("Multiple_" + std::to_string(i));
        }
    }
    for (const std::string& name : names) {
        // This looks in the content directory set by the build and not in the folder the test
        // writes. It expects instead of asserting, so one run reports each missing clip.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VOSSEL_CONTENT_DIR) / "sounds" / (name + ".json")))
            << name;
    }
}

TEST_F(PanelsTest, GreyingOutRecolorsASubtreeAndRestoresItsOwnColours) {
    auto button = host::GameObject::Create("button", nullptr, true);
    auto* image = button->AddComponent<host::Image>();
    image->setColor({1, 1, 1, 0.8f});
    auto label = host::GameObject::Create("label", &button->transform(), true);
    auto* text = label->AddComponent<host::Text>();
    text->setColor({0.1f, 0.2f, 0.3f, 1});
    auto* shadow = label->AddComponent<host::Shadow>();
    auto plain = host::GameObject::Create("plain", &button->transform(), true);
    auto* grey = plain->AddComponent<host::Image>();
    grey->setColor({0.6f, 0.6f, 0.6f, 1});
    auto red = host::GameObject::Create("red", &button->transform(), true);
    auto* redImage = red->AddComponent<host::Image>();
    redImage->setColor({1, 0, 0, 0.5f});

    ui::EnableBatch::Batch(button.get(), true);
    EXPECT_EQ(button->GetComponent<ui::EnableBatch>(), nullptr) << "enabling adds nothing";
    ui::EnableBatch::Batch(button.get(), false);
    // The second disable must not record the greyed colours as the object's own, or enabling would
    // restore 0.6 grey in place of white.
    ui::EnableBatch::Batch(button.get(), false);
    EXPECT_EQ(image->color(), (host::Color{0.6f, 0.6f, 0.6f, 0.8f}));
    // A colour already at the grey stays there, so the effect is not a plain multiplication, which
    // would give 0.36. Alpha is kept for the images: 0.8 and 0.5 come through unchanged.
    EXPECT_EQ(grey->color(), (host::Color{0.6f, 0.6f, 0.6f, 1}));
    EXPECT_EQ(redImage->color(), (host::Color{0.05f, 0.05f, 0.05f, 0.5f}));
    EXPECT_EQ(text->color(), (host::Color{1, 1, 1, 1}));
    EXPECT_EQ(shadow->effectColor, (host::Color{0.35f, 0.35f, 0.35f, 1}));
    ui::EnableBatch::Batch(button.get(), true);
    EXPECT_EQ(image->color(), (host::Color{1, 1, 1, 0.8f}));
    EXPECT_EQ(text->color(), (host::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(redImage->color(), (host::Color{1, 0, 0, 0.5f}));
}

TEST_F(PanelsTest, NumberTextsAndTraceBodies) {
    // The second argument of NumberSpFormat is the largest value written out in full: 1234567
    // keeps its commas under 9999999 but becomes 1.2M over 999999. Fractions are cut and negatives
    // give 0. The short forms cut as well, so 999999 is 999.9K, unless the last flag is set, which
    // turns 1299 into 1.3K and 1999 into 2K.
    const std::vector<std::pair<std::string, std::string>> cases{
        {Utils::NumberSpFormat(1234567.9, 9999999), "1,234,567"},
        {Utils::NumberSpFormat(1000, 999999), "1,000"},
        {Utils::NumberSpFormat(1005, 999999), "1,005"},
        {Utils::NumberSpFormat(999, 999999), "999"},
        {Utils::NumberSpFormat(0.99, 999999), "0"},
        {Utils::NumberSpFormat(-5, 999999), "0"},
        {Utils::NumberSpFormat(1234567, 999999), "1.2M"},
        {Utils::NumberShortM(999999, false, false), "999.9K"},
        {Utils::NumberShortK(1000, false, false), "1K"},
        {Utils::NumberShortM(2500000000.0, false, false), "2.5B"},
        {Utils::NumberShortK(1299, false, true), "1.3K"},
        {Utils::NumberShortK(1999, false, true), "2K"},
    };
    for (const auto& [got, want] : cases) {
        EXPECT_EQ(got, want);
    }

    const ::TraceMessage::Device device{1700000000,        "1.0.0", "Android", "abc000000000000",
                                        "abc000000000000", "desk",  "Linux"};
    // Only the end of the body is compared. The number after custom is the count of data pairs,
    // and the pairs are joined by commas after arg.
    EXPECT_TRUE(::TraceMessage::Build(device, "E", Tracker::DataText(EventData{{"k", "v"}}))
                    .ends_with("custom:1,model:desk,sysRelease:Linux,event:E, arg:[k, v]"));
    EXPECT_TRUE(::TraceMessage::Build({}, "E", Tracker::DataText(EventData{{"a", "1"}, {"b", "2"}}))
                    .ends_with("custom:2,model:,sysRelease:,event:E, arg:[a, 1],[b, 2]"));
    EXPECT_TRUE(::TraceMessage::Build({}, "E", Tracker::DataText(std::nullopt)).ends_with("event:E, arg:"));
}

TEST_F(PanelsTest, TheSupportMailGoesToTheApplicationsPluginWithTheVersion) {
    auto android = std::make_unique<vossel::testing::FakeAndroid>();
    // The raw pointer is taken before ownership moves to Install. It is good for reading the
    // recorded calls only until the fake is replaced below.
    auto* fake = android.get();
    host::Android::Install(std::move(android));
    Utils::supportAddress = "help@example.org";
    Utils::SendEmail("Vossel", "user", "help@example.org", "ProductName:Vossel", true);
    ASSERT_EQ(fake->calls.size(), 1u);
    EXPECT_EQ(fake->calls[0].className, "plugin.util");
    EXPECT_EQ(fake->calls[0].method, "SendEmail");
    // The version is appended to the subject, and the plugin receives the body before the address.
    // The "user" argument does not reach it.
    const host::Android::Arguments expected{"Vossel ver: " + host::Application::version(), "ProductName:Vossel",
                                            "help@example.org", ""};
    EXPECT_EQ(fake->calls[0].arguments, expected);
    // Removing the fake has to follow the last check, because the pointer to it is not to be used
    // afterwards. The support address is static and is cleared so that it does not carry over.
    host::Android::Install(nullptr);
    Utils::supportAddress.clear();
}

}  // namespace

}  // namespace minigame_6::testing
