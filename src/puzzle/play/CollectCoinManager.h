#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/Text.h"
#include "puzzle/services/Singleton.h"

#include <cstdint>

namespace host {
class Transform;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// What the coin fly needs of its burst effect: start `count` coins over `range` and answer the burst's
// whole duration in seconds (0 without a coin layer). The particle effect implements it.
class CoinBurst {
public:
    virtual ~CoinBurst() = default;
    virtual float StartSimulate(int32_t count, int32_t range, bool randomRotation, bool randomScale) = 0;
};

// The coin burst with its "+N" label, played when coins are paid with an effect.
class CollectCoinManager : public Singleton<CollectCoinManager> {
public:
    static constexpr const char* kClassName = "CollectCoinManager";
    static constexpr int32_t kMostCoins = 100;
    static void Describe(host::script::Class<CollectCoinManager>& c);

    // Flies the coins; answers how long they fly, which the caller's coin label counts up over.
    float FlyCoins(host::Transform* target, int32_t count, int32_t range);
    void TestFlyCoins() { FlyCoins(nullptr, TestCount, TestRange); }

    // The burst: the scene's particle effect (its coins end on the target), or a component implementing CoinBurst.
    host::Ref<host::Component> collect_coin;
    host::Ref<host::Text> Text_AddNum;
    int32_t TestCount = 0;
    int32_t TestRange = 0;
    host::Ref<host::Transform> Target;

private:
    float StartBurst(host::Transform* target, int32_t count, int32_t range);
};

}  // namespace minigame_6
