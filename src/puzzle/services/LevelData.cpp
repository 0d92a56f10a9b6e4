/*
 * Flattens a board grid into a list of its non-empty cells, so (0, 1) comes before (1, 0); an
 * empty board gives an empty list.
 */
#include "puzzle/services/LevelData.h"

namespace minigame_6 {

std::vector<LevelCube> FilledCells(const CubeGrid& board) {
    std::vector<LevelCube> cubes;
    for (int32_t x = 0; x < kBoardSize; ++x) {
        for (int32_t y = 0; y < kBoardSize; ++y) {
            const CellState& cell = board[x][y];
            if (!cell.isEmpty) {
                cubes.push_back({{x, y}, cell.ColorIndex, cell.gemIndex});
            }
        }
    }
    return cubes;
}

}  // namespace minigame_6
