#include "puzzle/services/ChallengeLevelMaker.h"

#include "host/core/Random.h"
#include "puzzle/services/ChallengeSave.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace minigame_6 {
namespace {

using Maker = ChallengeLevelMaker;

constexpr int32_t kFirstMonth = 1;
constexpr int32_t kLastMonth = 12;
// Every fifth level, from the third on, asks for a score instead of items.
constexpr int32_t kScoreEvery = 5;
constexpr int32_t kScoreAt = 3;
constexpr int32_t kScoreBase = 300;
constexpr int32_t kScorePerLevel = 45;
constexpr int32_t kScoreStep = 50;
constexpr int32_t kScoreSpreadSteps = 6;
// A count that grows over the month: `base` on the first level, `base + span` on the last, plus a draw below
// `spread`.
struct Ramped {
    int32_t base;
    int32_t span;
    int32_t spread;
};
// Cubes on the board: a few on the first level, about twenty on the last.
constexpr Ramped kCubes{2, 16, 5};
constexpr Ramped kGemsPerKind{3, 9, 4};
constexpr Ramped kIce{2, 8, 3};
constexpr Ramped kBubbles{2, 7, 3};
constexpr Ramped kBoxes{2, 1, 2};
// One in this many gems of a goal starts on the board; the rest are dealt on pieces.
constexpr int32_t kGemsOnBoardShare = 3;
constexpr int32_t kPlacementTries = 400;
constexpr int32_t kMostColours = 3;
// Goals asked for at once: one until this level, at most two until the next, at most three after.
constexpr int32_t kOneGoalBefore = 10;
constexpr int32_t kTwoGoalsBefore = 40;
constexpr int32_t kSecondGemKindFrom = 30;
constexpr int32_t kScoreIceFrom = 25;
constexpr int32_t kScoreIceUpTo = 4;
constexpr int32_t kFireworkMaxHits = 3;
constexpr int32_t kDrinkMaxHits = 4;
// An obstacle section is read only from two entries on, so a kind is placed at least twice or not at all.
constexpr int32_t kMinObstacles = 2;
constexpr int32_t kNoGem = -1;

enum class Symmetry { MirrorX, MirrorY, Point, None };
constexpr std::array kSymmetries{Symmetry::MirrorX, Symmetry::MirrorY, Symmetry::Point, Symmetry::None};

uint64_t Seed(int32_t year, int32_t month, int32_t level) {
    // splitmix64 of the level's place in time, so neighbouring levels get unrelated draws
    uint64_t z = (static_cast<uint64_t>(year) * 16 + static_cast<uint64_t>(month)) * 128 + static_cast<uint64_t>(level);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The level being made: what stands on each cell, and the counts that keep every line clearable.
class Board {
public:
    explicit Board(host::Random& random) : random_(random) {}

    host::Random& random() { return random_; }
    std::vector<LevelCube>& cubes() { return cubes_; }
    std::vector<LevelObstacle>& obstacles() { return obstacles_; }

    // Places symmetric groups of cubes until there are `count` of them or no room is left.
    void PlaceCubes(int32_t count, Symmetry symmetry, const std::vector<int32_t>& palette) {
        for (int32_t tries = 0; tries < kPlacementTries && static_cast<int32_t>(cubes_.size()) < count; ++tries) {
            const std::vector<BoardPos> group = Images(RandomCell(), symmetry);
            if (!CanBlock(group)) {
                continue;
            }
            const int32_t colour = palette[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(palette.size())))];
            for (const BoardPos pos : group) {
                Block(pos);
                cubes_.push_back({pos, colour, kNoGem});
            }
        }
    }

    // Puts gems of `kind` on up to `count` plain cubes.
    void PlaceGems(int32_t kind, int32_t count) {
        for (const size_t index : Shuffled(cubes_.size())) {
            LevelCube& cube = cubes_[index];
            if (count > 0 && cube.GemIndex == kNoGem && !Covered(cube.Pos)) {
                cube.GemIndex = kind;
                --count;
            }
        }
    }

    // Ice on plain cubes first (a cleared line spends it), then on free cells. Answers how many were placed.
    int32_t PlaceIce(int32_t count) {
        int32_t placed = 0;
        for (const size_t index : Shuffled(cubes_.size())) {
            const LevelCube& cube = cubes_[index];
            if (placed < count && cube.GemIndex == kNoGem && !Covered(cube.Pos)) {
                Cover(cube.Pos, Obstacle::Ice, -1);
                ++placed;
            }
        }
        return placed + PlaceLoose(count - placed, Obstacle::Ice);
    }

    int32_t PlaceBubbles(int32_t count) { return PlaceLoose(count, Obstacle::Bubble); }

    // Boxes block their cell; answers the hits of all boxes placed.
    int32_t PlaceBoxes(int32_t count, Obstacle type, int32_t maxHits, int32_t hitsUpTo) {
        int32_t hits = 0;
        for (int32_t tries = 0; tries < kPlacementTries && count > 0; ++tries) {
            const BoardPos pos = RandomCell();
            if (Covered(pos) || !CanBlock({pos})) {
                continue;
            }
            const int32_t boxHits = std::min(maxHits, random_.Range(1, hitsUpTo + 1));
            Block(pos);
            Cover(pos, type, boxHits);
            hits += boxHits;
            --count;
        }
        return hits;
    }

    // Drops every obstacle of a kind (when too few of it could be placed to be read).
    void Remove(Obstacle type) {
        std::erase_if(obstacles_, [&](const LevelObstacle& o) {
            if (o.Type != type) {
                return false;
            }
            covered_[o.Pos.x][o.Pos.y] = false;
            if (o.Type == Obstacle::Firework || o.Type == Obstacle::Drink) {
                Unblock(o.Pos);
            }
            return true;
        });
    }

private:
    BoardPos RandomCell() { return {random_.Range(0, kBoardSize), random_.Range(0, kBoardSize)}; }

    static std::vector<BoardPos> Images(BoardPos pos, Symmetry symmetry) {
        const int32_t last = kBoardSize - 1;
        BoardPos image = pos;
        switch (symmetry) {
            case Symmetry::MirrorX:
                image = {last - pos.x, pos.y};
                break;
            case Symmetry::MirrorY:
                image = {pos.x, last - pos.y};
                break;
            case Symmetry::Point:
                image = {last - pos.x, last - pos.y};
                break;
            case Symmetry::None:
                return {pos};
        }
        return image == pos ? std::vector<BoardPos>{pos} : std::vector<BoardPos>{pos, image};
    }

    // All cells of the group are free and, once blocked, every line keeps its free cells.
    bool CanBlock(const std::vector<BoardPos>& group) const {
        auto rows = rowBlocked_;
        auto columns = columnBlocked_;
        const int32_t most = kBoardSize - Maker::kFreeCellsPerLine;
        for (const BoardPos pos : group) {
            if (blocked_[pos.x][pos.y] || covered_[pos.x][pos.y] || ++rows[pos.y] > most || ++columns[pos.x] > most) {
                return false;
            }
        }
        return true;
    }

    void Block(BoardPos pos) {
        blocked_[pos.x][pos.y] = true;
        ++rowBlocked_[pos.y];
        ++columnBlocked_[pos.x];
    }
    void Unblock(BoardPos pos) {
        blocked_[pos.x][pos.y] = false;
        --rowBlocked_[pos.y];
        --columnBlocked_[pos.x];
    }
    bool Covered(BoardPos pos) const { return covered_[pos.x][pos.y]; }
    void Cover(BoardPos pos, Obstacle type, int32_t sub) {
        covered_[pos.x][pos.y] = true;
        obstacles_.push_back({pos, type, sub});
    }

    // Ice or bubbles on cells that hold nothing else, a cube without a gem included.
    int32_t PlaceLoose(int32_t count, Obstacle type) {
        int32_t placed = 0;
        for (int32_t tries = 0; tries < kPlacementTries && placed < count; ++tries) {
            const BoardPos pos = RandomCell();
            const bool boxed = blocked_[pos.x][pos.y] && !IsCube(pos);
            if (Covered(pos) || boxed || HasGem(pos)) {
                continue;
            }
            Cover(pos, type, -1);
            ++placed;
        }
        return placed;
    }

    bool IsCube(BoardPos pos) const {
        return std::any_of(cubes_.begin(), cubes_.end(), [&](const LevelCube& c) { return c.Pos == pos; });
    }
    bool HasGem(BoardPos pos) const {
        return std::any_of(cubes_.begin(), cubes_.end(),
                           [&](const LevelCube& c) { return c.Pos == pos && c.GemIndex != kNoGem; });
    }

    std::vector<size_t> Shuffled(size_t count) {
        std::vector<size_t> order(count);
        for (size_t i = 0; i < count; ++i) {
            order[i] = i;
        }
        for (size_t i = count; i > 1; --i) {
            std::swap(order[i - 1], order[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(i)))]);
        }
        return order;
    }

    host::Random& random_;
    std::array<std::array<bool, kBoardSize>, kBoardSize> blocked_{};  // a cube or a box
    std::array<std::array<bool, kBoardSize>, kBoardSize> covered_{};  // an obstacle
    std::array<int32_t, kBoardSize> rowBlocked_{};
    std::array<int32_t, kBoardSize> columnBlocked_{};
    std::vector<LevelCube> cubes_;
    std::vector<LevelObstacle> obstacles_;
};

// Where the level stands in its month, 0 for the first and 1 for the last.
double Progress(int32_t level) {
    return static_cast<double>(level - 1) / (Maker::kLevels - 1);
}

int32_t Ramp(double progress, const Ramped& ramp, host::Random& random) {
    return ramp.base + static_cast<int32_t>(std::lround(progress * ramp.span)) + random.Range(0, ramp.spread);
}

std::vector<int32_t> Palette(host::Random& random, int32_t size) {
    std::vector<int32_t> colours;
    while (static_cast<int32_t>(colours.size()) < size) {
        const int32_t colour = random.Range(1, Maker::kColours + 1);
        if (std::find(colours.begin(), colours.end(), colour) == colours.end()) {
            colours.push_back(colour);
        }
    }
    return colours;
}

// The obstacle goals by the level that first asks for them.
constexpr std::array<std::pair<int32_t, GoalType>, 4> kObstacleGoals{{{Maker::kIceFrom, GoalType::Ice},
                                                                      {Maker::kBubbleFrom, GoalType::Bubble},
                                                                      {Maker::kFireworkFrom, GoalType::Firework},
                                                                      {Maker::kDrinkFrom, GoalType::Drink}}};

// The item goals of a level: a newly met obstacle alone, else one to three kinds among those met so far.
std::vector<GoalType> GoalKinds(int32_t level, host::Random& random) {
    for (const auto& [from, kind] : kObstacleGoals) {
        if (level == from) {
            return {kind};
        }
    }
    std::vector<GoalType> met{GoalType::Gem};
    for (const auto& [from, kind] : kObstacleGoals) {
        if (level > from) {
            met.push_back(kind);
        }
    }
    int32_t wanted = 1;
    if (level >= kTwoGoalsBefore) {
        wanted = 2 + random.Range(0, 2);
    } else if (level >= kOneGoalBefore) {
        wanted = 1 + random.Range(0, 2);
    }
    std::vector<GoalType> chosen;
    while (static_cast<int32_t>(chosen.size()) < std::min<int32_t>(wanted, static_cast<int32_t>(met.size()))) {
        const GoalType kind = met[static_cast<size_t>(random.Range(0, static_cast<int32_t>(met.size())))];
        if (std::find(chosen.begin(), chosen.end(), kind) == chosen.end()) {
            chosen.push_back(kind);
        }
    }
    return chosen;
}

// Adds the goal of one item kind and what the board needs to give it; nothing when too little fits.
void AddGoal(GoalType kind, int32_t level, Board& board, std::vector<LevelGoal>& goals) {
    host::Random& random = board.random();
    const double t = Progress(level);
    const auto obstacleGoal = [&](Obstacle type, int32_t placed) {
        if (placed < kMinObstacles) {
            board.Remove(type);
            return;
        }
        goals.push_back({kind, placed, kNoGem});
    };
    switch (kind) {
        case GoalType::Gem: {
            const int32_t kinds = level >= kSecondGemKindFrom && random.Range(0, 2) == 0 ? 2 : 1;
            const int32_t first = random.Range(1, Maker::kGemKinds + 1);
            for (int32_t i = 0; i < kinds; ++i) {
                const int32_t gem = (first - 1 + i * 2) % Maker::kGemKinds + 1;
                const int32_t count = Ramp(t, kGemsPerKind, random);
                // Gems are dealt on pieces while a goal lacks them; a few start on the board.
                board.PlaceGems(gem, count / kGemsOnBoardShare);
                goals.push_back({GoalType::Gem, count, gem});
            }
            break;
        }
        case GoalType::Ice:
            obstacleGoal(Obstacle::Ice, board.PlaceIce(Ramp(t, kIce, random)));
            break;
        case GoalType::Bubble:
            obstacleGoal(Obstacle::Bubble, board.PlaceBubbles(Ramp(t, kBubbles, random)));
            break;
        case GoalType::Firework: {
            const int32_t boxes = Ramp(t, kBoxes, random);
            const int32_t hitsUpTo = 1 + static_cast<int32_t>(std::lround(t * (kFireworkMaxHits - 1)));
            obstacleGoal(Obstacle::Firework, board.PlaceBoxes(boxes, Obstacle::Firework, kFireworkMaxHits, hitsUpTo));
            break;
        }
        case GoalType::Drink: {
            const int32_t boxes = Ramp(t, kBoxes, random);
            const int32_t hitsUpTo = 1 + static_cast<int32_t>(std::lround(t * (kDrinkMaxHits - 1)));
            obstacleGoal(Obstacle::Drink, board.PlaceBoxes(boxes, Obstacle::Drink, kDrinkMaxHits, hitsUpTo));
            break;
        }
        case GoalType::Score:
            break;
    }
}

// The level as parsed from its text; a level whose goals found no room falls back to a few gems.
LevelData Finish(Board& board, std::vector<LevelGoal> goals) {
    if (goals.empty()) {
        goals.push_back({GoalType::Gem, 3, 1});
    }
    LevelData data{LevelData::kParsed, std::move(goals), board.cubes(), std::nullopt};
    if (board.obstacles().size() >= static_cast<size_t>(kMinObstacles)) {
        data.ObstacleList = board.obstacles();
    }
    return data;
}

}  // namespace

std::optional<LevelData> ChallengeLevelMaker::Make(int32_t year, int32_t month, int32_t level) {
    if (month < kFirstMonth || month > kLastMonth || level < 1 || level > kLevels) {
        return std::nullopt;
    }
    host::Random random(Seed(year, month, level));
    Board board(random);
    const double t = Progress(level);
    // One draw after the other: the order of draws is what makes a level.
    const Symmetry symmetry =
        kSymmetries[static_cast<size_t>(random.Range(0, static_cast<int32_t>(kSymmetries.size())))];
    const int32_t cubes = Ramp(t, kCubes, random);
    const int32_t colours = 1 + random.Range(0, kMostColours);
    board.PlaceCubes(cubes, symmetry, Palette(random, colours));
    if (board.cubes().size() == 1) {
        board.cubes().clear();  // a single cube would not be read
    }

    std::vector<LevelGoal> goals;
    if (level % kScoreEvery == kScoreAt) {
        const int32_t target =
            kScoreBase + kScorePerLevel * (level - 1) + kScoreStep * random.Range(0, kScoreSpreadSteps);
        goals.push_back({GoalType::Score, target / kScoreStep * kScoreStep, kNoGem});
        if (level >= kScoreIceFrom && board.PlaceIce(random.Range(kMinObstacles, kScoreIceUpTo + 1)) < kMinObstacles) {
            board.Remove(Obstacle::Ice);
        }
        return Finish(board, std::move(goals));
    }
    for (const GoalType kind : GoalKinds(level, random)) {
        AddGoal(kind, level, board, goals);
    }
    return Finish(board, std::move(goals));
}

std::optional<std::string> ChallengeLevelMaker::Text(int32_t year, int32_t month, int32_t level) {
    const auto made = Make(year, month, level);
    return made ? std::optional(Write(*made)) : std::nullopt;
}

std::string ChallengeLevelMaker::Write(const LevelData& level) {
    std::string obstacles;
    for (const LevelObstacle& o : level.ObstacleList.value_or(std::vector<LevelObstacle>{})) {
        if (!obstacles.empty()) {
            obstacles += '=';
        }
        fmt::format_to(std::back_inserter(obstacles), "{},{}_{}", o.Pos.x, o.Pos.y, static_cast<int32_t>(o.Type));
        if (o.SubType != -1) {
            fmt::format_to(std::back_inserter(obstacles), "_{}", o.SubType);
        }
    }
    const auto goals = level.GoalList.value_or(std::vector<LevelGoal>{});
    const auto cubes = level.CubeList.value_or(std::vector<LevelCube>{});
    return fmt::format("{}#{}#{}", ChallengeSave::EncodeGoals(goals), ChallengeSave::EncodeBoard(cubes), obstacles);
}

}  // namespace minigame_6
