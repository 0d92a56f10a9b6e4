/*
 * Plays a burst of coins and shows a "+N" label for as long as the burst lasts. FlyCoins picks the
 * sound and has StartBurst run the effect that collect_coin holds; the duration that comes back
 * times the label's hiding and is also the result.
 */
#include "puzzle/play/CollectCoinManager.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "puzzle/play/PlayLinks.h"
#include "ui/effects/ParticleAnimCalc.h"

#include <algorithm>
#include <string>

namespace minigame_6 {

namespace {
constexpr int32_t kBigCoinSound = 100;
}

void CollectCoinManager::Describe(host::script::Class<CollectCoinManager>& c) {
    c.Extends<host::Component>();
    c.Saved("collect_coin", &CollectCoinManager::collect_coin);
    c.Saved("Text_AddNum", &CollectCoinManager::Text_AddNum);
    c.Field("TestCount", &CollectCoinManager::TestCount);
    c.Field("TestRange", &CollectCoinManager::TestRange);
    c.Method("TestFlyCoins", &CollectCoinManager::TestFlyCoins);
}

float CollectCoinManager::StartBurst(host::Transform* target, int32_t count, int32_t range) {
    // Only the burst is capped: a count of 250 flies 100 coins, while the label still reads
    // "+250".
    const int32_t coins = std::min(count, kMostCoins);
    if (auto* particles = dynamic_cast<ui::ParticleAnimCalc*>(collect_coin.get())) {
        // The coins end their path on the coin icon of the panel that counts them.
        if (target && particles->tr_target) {
            particles->tr_target->setPosition(target->position());
        }
        return particles->StartSimulate(coins, static_cast<float>(range), true, true);
    }
    auto* burst = dynamic_cast<CoinBurst*>(collect_coin.get());
    // With neither kind of effect the duration is 0, so the label is hidden again after an empty
    // interval.
    return burst ? burst->StartSimulate(coins, range, true, true) : 0.0f;
}

float CollectCoinManager::FlyCoins(host::Transform* target, int32_t count, int32_t range) {
    PlayLinks::PlaySound(count < kBigCoinSound ? "small_coin" : "coin_big");
    const float duration = StartBurst(target, count, range);
    if (Text_AddNum) {
        Text_AddNum->setText("+" + std::to_string(count));
        Text_AddNum->gameObject().SetActive(true);
    }
    // Overlapping bursts share the label: the first one to end hides it.
    auto label = Text_AddNum;
    // The callback holds the label rather than this manager, and tests it because it may be gone
    // by then.
    host::tween::Tween::Sequence().AppendInterval(duration).AppendCallback([label] {
        if (label) {
            label->gameObject().SetActive(false);
        }
    });
    return duration;
}

}  // namespace minigame_6
