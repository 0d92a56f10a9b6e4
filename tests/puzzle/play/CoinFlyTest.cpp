/*
 * Checks FlyCoins of CollectCoinManager with a fake burst that records how many coins it is told
 * to fly and reports a fixed duration of 0.5 s.
 */
#include "PlayFixture.h"

#include "puzzle/play/CollectCoinManager.h"

namespace minigame_6::testing {
namespace {

class BurstStandIn : public host::Component, public CoinBurst {
public:
    float StartSimulate(int32_t n, int32_t, bool, bool) override {
        coins = n;
        return 0.5f;
    }
    // Starts at -1 so that a burst that was never started stands out.
    int32_t coins = -1;
};

TEST_F(PlayTest, TheCoinBurstFliesAtMostAHundredCoinsAndLabelsTheWholeAmount) {
    auto& manager = CollectCoinManager::Instance();
    auto* burst = manager.gameObject().AddComponent<BurstStandIn>();
    manager.collect_coin = burst;
    host::GameObject& label = Rect("label", &canvas->transform(), {0, 0}, {100, 40});
    manager.Text_AddNum = label.AddComponent<host::Text>();

    struct Case {
        int32_t coins;
        int32_t flown;
        const char* sound;
    };
    for (const Case& c : {Case{250, 100, "coin_big"}, Case{40, 40, "small_coin"}}) {
        // Each case compares the whole list of sounds, so the one from the case before has to go
        // first.
        sounds.clear();
        EXPECT_FLOAT_EQ(manager.FlyCoins(nullptr, c.coins, 1), 0.5f);
        EXPECT_EQ(burst->coins, c.flown);
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
        EXPECT_EQ(manager.Text_AddNum->text(), "+" + std::to_string(c.coins));
        EXPECT_TRUE(label.activeSelf());
        // The burst reported 0.5 s, so after 0.6 s the label must be hidden again.
        Seconds(0.6f);
        EXPECT_FALSE(label.activeSelf());
    }

    // Without a coin layer the burst takes no time.
    manager.collect_coin = nullptr;
    EXPECT_FLOAT_EQ(manager.FlyCoins(nullptr, 10, 1), 0.0f);
}

}  // namespace
}  // namespace minigame_6::testing
