#pragma once

#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "puzzle/services/UI_Common.h"

#include <vector>

namespace host {
class Image;
}

namespace minigame_6 {

// The path of one challenge month: a node a level (index 0 = level 1) with its finished look, the bobbing
// marker over the current level, and the overlay of a finished month.
class MonthMapItem : public UI_Common {
public:
    static constexpr const char* kCurrentSprite = "img_block2";
    static constexpr const char* kAtlas = "tbadge";

    void Awake() override;
    void Init();
    // The level-up wave: every node won since `startLevel` pops in turn, the marker with the last one.
    void PlayAnim(int32_t startLevel);
    // The node of a level, or none (for the map's scroll).
    host::Transform* NodeOf(int32_t level) const;

    static void Describe(host::script::Class<MonthMapItem>& c);

    host::Ref<host::GameObject> node_point;
    std::vector<host::Ref<host::Image>> listImg;
    std::vector<host::Ref<host::Image>> listFinishImg;
    int32_t currentLv = 1;
    host::tween::Tween seq;
    host::Ref<host::GameObject> node_finish;

protected:
    void InitComponent() override;

private:
    void MarkCurrent(host::Image& node);
    std::vector<host::tween::Tween> wave_;
};

}  // namespace minigame_6
