#include "entries/Entries.h"

#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/services/ChallengeSave.h"
#include "puzzle/services/ClassicSave.h"

namespace vossel::fuzz {

using namespace minigame_6;

namespace {

const IsPieceId kCatalogue = &BlockHelpers::IsCatalogueId;

void RequireKnownPieces(const std::optional<std::vector<BlockData>>& slots) {
    if (slots) {
        for (const BlockData& slot : *slots) {
            Require(slot.Id == kEmptySlotId || BlockHelpers::IsCatalogueId(slot.Id), "a slot with an unknown piece");
        }
    }
}

// A list of one empty slot saves as "", which reads as no list at all: the only loss the slot text allows.
bool SameSlots(const std::optional<std::vector<BlockData>>& loaded,
               const std::optional<std::vector<BlockData>>& reloaded) {
    return reloaded == loaded || (!reloaded && loaded == std::vector<BlockData>(1));
}

std::vector<LevelCube> Filled(const MapGrid& grid) {
    std::vector<LevelCube> filled;
    for (int32_t x = 0; x < kBoardSize; ++x) {
        for (int32_t y = 0; y < kBoardSize; ++y) {
            if (grid[x][y] != kEmptyCell) {
                filled.push_back({{x, y}, grid[x][y], -1});
            }
        }
    }
    return filled;
}

}  // namespace

// Board, then slots, one per line. Whatever loads must save to texts that load to the same game.
void ClassicSaveText(Input input) {
    const auto parts = Parts(input, 2);
    const ClassicGame game = ClassicSave::Load(parts[0], parts[1], kCatalogue);
    RequireKnownPieces(game.slots);
    const std::string board = game.board ? ClassicSave::EncodeBoard(Filled(*game.board)) : "";
    const std::string slots = game.slots ? ClassicSave::EncodeSlots(*game.slots) : "";
    const ClassicGame again = ClassicSave::Load(board, slots, kCatalogue);
    Require(SameSlots(game.slots, again.slots), "classic slots change when saved again");
    // A board whose cells all hold -1 saves as "", which loads as absent unless a piece waits.
    Require(!again.board || again.board == game.board, "a classic board changes when saved again");
    ClassicSave::ReadStartMap(AsText(input));
}

// Goals, board, slots, ice, bubbles, fireworks and drinks, one per line; saved again, the game is the same.
void ChallengeSaveText(Input input) {
    const auto parts = Parts(input, 7);
    const ChallengeSaveTexts texts{std::string(parts[0]), std::string(parts[1]), std::string(parts[2]),
                                   std::string(parts[3]), std::string(parts[4]), std::string(parts[5]),
                                   std::string(parts[6])};
    const ChallengeGame game = ChallengeSave::Load(texts, kCatalogue);
    Require(game.level.ColorIndex == LevelData::kMalformed, "a resumed game with a parse status");
    RequireKnownPieces(game.slots);
    if (!game.level.GoalList) {
        Require(!game.level.CubeList && !game.slots && game.obstacles == ObstacleDataChallenge{},
                "half a challenge save");
        return;
    }
    for (const LevelCube& cube : game.level.CubeList.value()) {
        Require(IsOnBoard(cube.Pos), "a saved cube off the board");
    }
    const auto cells = [](const std::optional<std::vector<BoardPos>>& list) {
        return list ? ChallengeSave::EncodeCells(*list) : "";
    };
    const auto boxes = [](const std::optional<std::vector<ObstacleData>>& list) {
        return list ? ChallengeSave::EncodeBoxes(*list) : "";
    };
    const ChallengeSaveTexts saved{ChallengeSave::EncodeGoals(*game.level.GoalList),
                                   ChallengeSave::EncodeBoard(*game.level.CubeList),
                                   game.slots ? ChallengeSave::EncodeSlots(*game.slots) : "",
                                   cells(game.obstacles.IceList),
                                   cells(game.obstacles.BubbleList),
                                   boxes(game.obstacles.FireworkList),
                                   boxes(game.obstacles.DrinkList)};
    const ChallengeGame again = ChallengeSave::Load(saved, kCatalogue);
    Require(again.level == game.level, "challenge goals or board change when saved again");
    Require(SameSlots(game.slots, again.slots), "challenge slots change when saved again");
    Require(again.obstacles == game.obstacles, "challenge obstacles change when saved again");
}

}  // namespace vossel::fuzz
