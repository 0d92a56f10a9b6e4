// The loading panel over the packed content: it asks for this month's levels only when some are missing, and
// opens the home screen without waiting for them.

#include "ScreensFixture.h"

#include "puzzle/screens/MainPanel.h"
#include "puzzle/services/DataManager.h"
#include "puzzle/services/ResourceManager.h"
#include "puzzle/services/UIManager.h"

namespace minigame_6::testing {

namespace {

class LoadingPanelTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ResourceManager::levelHost = "levels:";
        // Requests that never answer: the home screen must not wait for them.
        ServiceLinks::Get().startGet = [this](const std::string& url) {
            requested.push_back(url);
            return std::make_shared<host::http::HttpCall>();
        };
    }
    void TearDown() override {
        ResourceManager::levelHost.clear();
        ScreensTest::TearDown();
    }
    bool HomeShown() {
        auto* home = UIManager::Instance().GetUI<MainPanel>(UIPanelName::MainPanel);
        return home && home->IsVisible();
    }

    std::vector<std::string> requested;
};

TEST_F(LoadingPanelTest, MissingLevelsOfThisMonthAreFetchedWhileTheHomeScreenOpens) {
    DataManager::Instance().SaveDownloadLevelData(2025, 6, 1, "3_500##");
    StartScene();
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(ResourceManager::Instance().IsDownloading(2025, 6));
    ASSERT_EQ(requested.size(), 100u);
    EXPECT_EQ(requested.front(), "levels:/block/ChallengeLevel_2025_6/Level_1.txt");
    EXPECT_EQ(requested.back(), "levels:/block/ChallengeLevel_2025_6/Level_100.txt");
}

TEST_F(LoadingPanelTest, AWholeMonthIsNotFetchedAgain) {
    for (int32_t level = 1; level <= DataManager::LEVEL_MAX; ++level) {
        DataManager::Instance().SaveDownloadLevelData(2025, 6, level, "3_500##");
    }
    StartScene();
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(requested.empty());
}

}  // namespace

}  // namespace minigame_6::testing
