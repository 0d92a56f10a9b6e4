#pragma once

#include "host/graph/Component.h"
#include "puzzle/services/BoardPos.h"

namespace minigame_6 {

// The ice overlay on a board cell: it spends one clear of the cell.
class ObstacleIce : public host::Component {
public:
    // The overlay sits this far below the centre of the cube it covers, on the board and on a piece.
    static constexpr float kLower = 15.7f;
    void Init(int32_t x, int32_t y) { burnPos = {x, y}; }
    BoardPos burnPos;
};

}  // namespace minigame_6
