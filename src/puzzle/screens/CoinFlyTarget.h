#pragma once

#include <cstdint>

namespace host {
class Transform;
}

namespace minigame_6 {

// A panel that paid coins fly to while it is visible: the icon they head for, and its balance label counting
// from the balance before the payment to that balance + `num` over `duration` seconds.
class CoinFlyTarget {
public:
    virtual ~CoinFlyTarget() = default;
    virtual host::Transform* GetCoinTarget() = 0;
    virtual void AddCoin(int32_t num, float duration) = 0;
};

}  // namespace minigame_6
