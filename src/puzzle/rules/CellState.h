#pragma once

#include <array>
#include <cstdint>

namespace minigame_6 {

// What the dealers read of one board cell of the game controller. A cell object that does not exist
// is handed in as a default (empty) cell.
struct CellState {
    bool isEmpty = true;          // no cube and no box stands on the cell
    bool isAssumeOccupy = false;  // treat as occupied
    bool isAssumeBroken = false;  // treat as cleared; the board-clearing search raises it during a trial
    int32_t ColorIndex = 0;
    int32_t gemIndex = -1;
};

// The controller's board, indexed [x][y].
using CubeGrid = std::array<std::array<CellState, 8>, 8>;

}  // namespace minigame_6
