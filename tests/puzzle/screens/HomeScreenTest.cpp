// The puzzle's scene over the packed content: the loading panel hands over to the home screen, and every panel
// template the screens ask for exists and binds the children the code looks up.

#include "ScreensFixture.h"

#include "host/graph/GameObject.h"
#include "host/widgets/Text.h"
#include "puzzle/screens/LoadingPanel.h"
#include "puzzle/screens/MainPanel.h"
#include "puzzle/services/UIManager.h"

#include <algorithm>

namespace minigame_6::testing {

namespace {

using HomeScreenTest = ScreensTest;

TEST_F(HomeScreenTest, TheSceneOpensTheHomeScreenThroughTheLoadingPanel) {
    // The coins are stored before the scene starts, so the count is already there when the home
    // screen first fills its label. The stored 1234 has to come out as "1,234", with a thousands
    // separator.
    Store().SetInt("PLAYERCOINNUM", 1234);
    StartScene();
    UIManager& panels = UIManager::Instance();
    EXPECT_FALSE(panels.isTest);
    ASSERT_TRUE(panels.transform_UILayer);
    ASSERT_TRUE(panels.transform_PopLayer);

    auto* loading = panels.GetUI<LoadingPanel>(UIPanelName::LoadingPanel);
    ASSERT_NE(loading, nullptr);
    // No frames are run between StartScene and these checks, so the hand-over from loading to home
    // has to be complete when StartScene returns.
    EXPECT_FALSE(loading->IsVisible()) << "the loading panel closes once the home screen is asked for";

    auto* home = panels.GetUI<MainPanel>(UIPanelName::MainPanel);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsVisible());
    EXPECT_EQ(home->transform().parent(), panels.transform_UILayer.get());
    ASSERT_TRUE(home->txt_coins);
    EXPECT_EQ(home->txt_coins->text(), "1,234");
    for (const auto* bound : {home->node_title.get(), home->effect_title.get(), home->img_challenge_dot.get(),
                              home->img_jigsaw_dot.get(), home->node_error.get(), home->tuto_jigsaw.get(),
                              home->btn_jigsaw.get(), home->node_finger.get(), home->node_jigsawlock.get()}) {
        EXPECT_NE(bound, nullptr);
    }
    EXPECT_NE(home->GetClassicBtn(), nullptr);
    EXPECT_FALSE(home->node_error->activeSelf());
    EXPECT_TRUE(home->img_challenge_dot->activeSelf()) << "the challenge dot shows until tapped today";
    EXPECT_TRUE(home->node_jigsawlock->activeSelf()) << "the jigsaw waits for its first box";
}

TEST_F(HomeScreenTest, TheTitleLandsAndTheEntriesPopIn) {
    StartScene();
    auto* home = UIManager::Instance().GetUI<MainPanel>(UIPanelName::MainPanel);
    ASSERT_NE(home, nullptr);
    // The pointer is kept across the frames below: the entry is the same object throughout and is
    // only switched on, not created late.
    host::Transform* classic = home->GetClassicBtn();
    EXPECT_FALSE(classic->gameObject().activeSelf()) << "the classic entry waits for the title";
    Frames(120);  // two seconds at the fixture's frame time
    // Position and scale are compared with a tolerance because they are checked for where the
    // motion ends, not for an exact float.
    EXPECT_NEAR(home->node_title->transform().localPosition().y, 297.0f, 0.5f);
    EXPECT_TRUE(home->effect_title->activeSelf());
    EXPECT_TRUE(classic->gameObject().activeSelf());
    EXPECT_NEAR(home->btn_jigsaw->transform().localScale().x, 1.0f, 0.01f);
}

TEST_F(HomeScreenTest, TheLobbyEventGoesOutOncePerPanelWithTheNetworkState) {
    StartScene();
    auto& panels = UIManager::Instance();
    auto* home = panels.GetUI<MainPanel>(UIPanelName::MainPanel);
    ASSERT_NE(home, nullptr);
    // The second showing reuses the panel that was closed here. With the count still at 1
    // afterwards, the event belongs to the panel object and not to each time it is shown.
    home->Close();
    panels.ShowUI(UIPanelName::MainPanel);
    Frames(2);
    EXPECT_EQ(std::ranges::count(Events(), std::string("open_lobby_page")), 1);
    EXPECT_TRUE(Logged("LogClientEvent:open_lobby_page data:[Network, 1]"));
}

TEST_F(HomeScreenTest, SettingsInTestModeAlsoPayTestCoins) {
    Store().SetInt("PLAYERCOINNUM", 5);
    StartScene();
    auto* home = UIManager::Instance().GetUI<MainPanel>(UIPanelName::MainPanel);
    ASSERT_NE(home, nullptr);
    // The click outside test mode has to come first, while the balance is still the stored 5. The
    // same click in test mode then adds 10000, which gives 10005.
    home->ClickSet();
    EXPECT_EQ(Store().GetInt("PLAYERCOINNUM"), 5) << "only in test mode";
    SetTestMode(true);
    home->ClickSet();
    EXPECT_EQ(Store().GetInt("PLAYERCOINNUM"), 10005);
}

}  // namespace

}  // namespace minigame_6::testing
