/*
 * Plays a block puzzle on an 8x8 board held as a 64-bit mask, with the rule code dealing and a
 * greedy player placing. A turn is Deal and then PlayTray: Deal copies the mask into the cell grid
 * handed to the dealers, and PlayTray spends the tray through Place. The labels posted during a
 * deal and the board saved before it let DealtPuzzle, LockedPiece and AnswerUnlocks judge that
 * deal, so they are asked before PlayTray empties the tray. After PlayTray returns false, NewGame
 * has to run before the next Deal to get an empty board.
 */
#include "SelfPlay.h"

#include "puzzle/rules/BlockHelpers.h"
#include "puzzle/rules/ShapeTable.h"

#include <algorithm>

namespace minigame_6::testing {

namespace {

constexpr auto kSecondsPerPlacement = std::chrono::seconds(5);
constexpr int32_t kLineWorth = 60;
constexpr int32_t kHoleCost = 12;
constexpr int32_t kNoAnchor = -1;

}  // namespace

// Dealing and the player's tie-breaks draw from separately seeded streams, so an extra draw from
// policy_ does not shift those of random.
SelfPlay::SelfPlay(uint64_t seed, GameMode mode, int32_t level)
    : random(seed * 7919 + 1), generators(seed * 104729 + 3), policy_(seed * 31 + 5) {
    state.GameMode = mode;
    state.currentLevel = level;
    now = PuzzleTime{} + std::chrono::hours(24 * 365 * 50);
    // Comes last because NewGame passes the clock to dealer.Init; it also makes games start at 1.
    NewGame();
}

DealContext SelfPlay::Context() {
    return DealContext{state, dealer, generator, random, generators, now, this};
}

void SelfPlay::NewGame() {
    ++games;
    board = 0;
    tray.clear();
    state.score = 0;
    state.playerStep = 0;
    state.refreshCubeTimes = 0;
    clearAllThisGame = 0;
    dealer.Init(now);
    SyncGrid();
}

// Place changes only the bitmask, so the cell grid is stale until this runs. A set bit is a filled
// cell.
void SelfPlay::SyncGrid() {
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            CellState& cell = state.mapCubes[x][y];
            cell = {};
            cell.isEmpty = (board & board::Bit(x, y)) == 0;
            cell.ColorIndex = cell.isEmpty ? 0 : 1;
        }
    }
}

const std::vector<int32_t>& SelfPlay::Deal() {
    // Cleared before dealing, since the dealers post into labels through the listener that Context
    // hands them.
    labels.clear();
    boardBeforeDeal = board;
    SyncGrid();
    ++state.refreshCubeTimes;
    DealContext ctx = Context();
    if (state.GameMode == GameMode::Challange) {
        tray = generator.GetCreateCubeIs(ctx);
    } else {
        tray = dealer.GetCreateCubeInClassicMode(ctx, state.playerStep, state.mapCubes);
    }
    AlgorithmsUtils1::BetterQueue(tray);
    // A tray counts once, however often the label was posted during its deal.
    if (std::find(labels.begin(), labels.end(), "ClearAll") != labels.end()) {
        ++clearAllThisGame;
        mostClearAllInAGame = std::max(mostClearAllInAGame, clearAllThisGame);
    }
    return tray;
}

bool SelfPlay::DealtPuzzle() const {
    // The empty check also guards labels.back() below.
    if (labels.empty() || state.PuzzleAnswer.size() != 2) {
        return false;
    }
    const std::string& last = labels.back();
    return (state.GameMode == GameMode::Classical && state.IsPuzzle) || last == "B" || last == "C";
}

// Takes out one tray entry per answer step, so duplicates survive: tray 5, 5, 9 with answer 5, 9
// leaves 5. Gives -1 unless exactly one piece remains, as after PlayTray has emptied the tray.
int32_t SelfPlay::LockedPiece() const {
    std::vector<int32_t> rest = tray;
    for (const PuzzleStep& step : state.PuzzleAnswer) {
        const auto it = std::find(rest.begin(), rest.end(), step.cubeType);
        if (it != rest.end()) {
            rest.erase(it);
        }
    }
    return rest.size() == 1 ? rest.front() : -1;
}

// Replays the answer on the saved board, clearing lines after each step because the second piece
// may need the room. The locked piece must fit nowhere before and somewhere after.
bool SelfPlay::AnswerUnlocks() const {
    uint64_t b = boardBeforeDeal;
    for (const PuzzleStep& step : state.PuzzleAnswer) {
        const ShapeInfo& shape = Shape(step.cubeType);
        const int32_t anchor = board::BitIndex(step.pos.x, step.pos.y);
        if ((shape.FitAnchors(b) >> anchor & 1) == 0) {
            return false;
        }
        b = board::ClearFullLines(b | shape.MaskAt(anchor)).board;
    }
    const int32_t locked = LockedPiece();
    return locked >= 0 && !Shape(locked).FitsSomewhere(boardBeforeDeal) && Shape(locked).FitsSomewhere(b);
}

// Does not test the fit; callers pass an anchor already known to fit.
bool SelfPlay::Place(int32_t id, int32_t anchor) {
    const ShapeInfo& shape = Shape(id);
    const board::Cleared cleared = board::ClearFullLines(board | shape.MaskAt(anchor));
    board = cleared.board;
    ++state.playerStep;
    // Lines count squared: a 4-cell piece clearing 2 lines earns 4 + 10 * 2 * 2 = 44.
    state.score += shape.cellCount + 10 * cleared.lines * cleared.lines;
    now += kSecondsPerPlacement;
    return true;
}

// The fitting anchor that clears most and leaves fewest isolated holes; ties broken at random.
int32_t SelfPlay::BestAnchor(int32_t id, int32_t& bestScore) {
    const ShapeInfo& shape = Shape(id);
    int32_t best = kNoAnchor;
    // anchors & (anchors - 1) drops the lowest set bit, so each fitting anchor is tried once.
    for (uint64_t anchors = shape.FitAnchors(board); anchors != 0; anchors &= anchors - 1) {
        const int32_t a = board::LowestBit(anchors);
        const uint64_t mask = shape.MaskAt(a);
        const board::Cleared cleared = board::ClearFullLines(board | mask);
        const uint64_t empty = ~cleared.board;
        // A hole is an empty cell with no empty cell beside it, counted after lines are cleared.
        const int32_t holes = board::Count(empty & ~board::SideNeighbours(empty));
        const int32_t contact = board::Count(board::SideNeighbours(mask) & board) + board::Count(mask & board::kBorder);
        // One line, contact 5 and one hole give (60 + 5 - 12) * 4 = 212 before the random part;
        // the factor 4 keeps that part below a real difference.
        const int32_t score = (kLineWorth * cleared.lines + contact - kHoleCost * holes) * 4 + policy_.Range(0, 4);
        if (best == kNoAnchor || score > bestScore) {
            best = a;
            bestScore = score;
        }
    }
    return best;
}

bool SelfPlay::PlayTray() {
    std::vector<int32_t> pieces = tray;
    // The greedy choice could block the locked piece, so a verified answer is played first, in its
    // own order.
    if (DealtPuzzle() && AnswerUnlocks()) {
        for (const PuzzleStep& step : state.PuzzleAnswer) {
            Place(step.cubeType, board::BitIndex(step.pos.x, step.pos.y));
            // The find succeeds: AnswerUnlocks needs a single leftover, so in a tray of three both
            // steps matched a piece.
            pieces.erase(std::find(pieces.begin(), pieces.end(), step.cubeType));
        }
    }
    while (!pieces.empty()) {
        int32_t bestPiece = -1;
        int32_t bestAnchor = kNoAnchor;
        int32_t bestScore = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            int32_t score = 0;
            const int32_t anchor = BestAnchor(pieces[i], score);
            // Scores can be negative, so the first fitting piece is taken whatever its score.
            if (anchor != kNoAnchor && (bestPiece < 0 || score > bestScore)) {
                bestPiece = static_cast<int32_t>(i);
                bestAnchor = anchor;
                bestScore = score;
            }
        }
        // Reached when none of the remaining pieces fits; one that did not fit earlier may do so
        // after another is placed.
        if (bestPiece < 0) {
            return false;
        }
        Place(pieces[bestPiece], bestAnchor);
        pieces.erase(pieces.begin() + bestPiece);
    }
    tray.clear();
    return true;
}

}  // namespace minigame_6::testing
