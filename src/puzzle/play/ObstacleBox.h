#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/widgets/Image.h"

namespace host::clips {
class ClipGraphic;
}
#include "puzzle/services/BoardPos.h"

#include <string>
#include <vector>

namespace minigame_6 {

class CubeItem;

// A box that blocks a board cell and takes a hit from each clear of a line through it, at most one a
// second; it breaks with its last hit. Its count images "img_1".."img_{max}" show the hits left.
class ObstacleBox : public host::Component {
public:
    static constexpr float BREAK_CD = 1.0f;

    struct Kind {
        int32_t maxCount;
        const char* brokeSound;
        const char* hitClip;  // a hit from n to m hits left plays "{hitClip}{n}-{m}"
        bool firework;
    };
    explicit ObstacleBox(Kind kind) : kind_(kind) { UseHooks(host::kUpdate); }
    void Awake() override;
    void Update() override;

    // Blocks cell [x, y] of `cells` with `num` hits (1 when num <= 0, at most the box's maximum).
    void Init(int32_t x, int32_t y, const std::array<std::array<host::Ref<CubeItem>, 8>, 8>& cells, int32_t num);
    void BreakOnce(int32_t colorIndex);
    int32_t MaxCount() const { return kind_.maxCount; }

    BoardPos burnPos;
    int32_t BreakNum = 0;
    bool beginBreak = false;
    float breakCountDown = 0;
    host::Ref<CubeItem> cubeItem;

private:
    void ShowCount(int32_t count);
    // Plays the hit from `BreakNum` + 1 to `BreakNum`; a box left without hits goes when it has played.
    void PlayHit();

    Kind kind_;
    std::vector<host::Ref<host::Image>> images_;
    host::Ref<host::clips::ClipGraphic> hitAnim_;
};

// A firework box: three hits at most; its hits count towards firework goals with the clearing colour.
class ObstacleFirework : public ObstacleBox {
public:
    static constexpr int32_t MAX_FIREWORK_COUNT = 3;
    ObstacleFirework() : ObstacleBox({MAX_FIREWORK_COUNT, "woodbox_broke", "yanhua", true}) {}
};

// A drink box: four hits at most.
class ObstacleDrink : public ObstacleBox {
public:
    static constexpr int32_t MAX_DRINK_COUNT = 4;
    ObstacleDrink() : ObstacleBox({MAX_DRINK_COUNT, "icebox_broke", "kele", false}) {}
};

}  // namespace minigame_6
