/*
 * Checks the geometry of jigsaw cuts and the drawings they are made for. Most tests walk the
 * pictures by index, take the pieces from JigsawArt and flatten their curved outlines to polygons,
 * so that tiling, interlocking and size can be measured on plain points. The layout and seed tests
 * call JigsawCutter directly with chosen inputs, and the last test compares picture bodies as
 * text.
 */
#include "JigsawArt.h"
#include "JigsawCutter.h"
#include "JigsawPictures.h"

#include "puzzle/services/DataManager.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace jigsaw {
namespace {

constexpr double kW = JigsawPictures::kWidth;
constexpr double kH = JigsawPictures::kHeight;

// Even-odd test: a ray runs from p towards larger x and each edge it crosses flips the answer. In
// a square from 0 to 10, the point (4, 5) has the side at x = 10 on its right and the one at x = 0
// on its left, so one flip leaves it inside. Comparing with > on both ends counts a shared corner
// once and skips horizontal edges, which would otherwise divide by zero.
bool Inside(const std::vector<Point>& polygon, Point p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

std::vector<std::vector<Point>> Polygons(const std::vector<Piece>& pieces) {
    std::vector<std::vector<Point>> polygons;
    for (const auto& piece : pieces) {
        polygons.push_back(JigsawCutter::Flatten(piece.outline));
    }
    return polygons;
}

TEST(JigsawCutter, LayoutsHoldTheirCountAndVaryByPicture) {
    struct Case {
        int32_t count, variant;
    };
    for (const Case c : {Case{6, 0}, Case{7, 1}, Case{9, 2}, Case{10, 3}, Case{12, 1}, Case{14, 0}, Case{14, 1},
                         Case{1, 0}, Case{5, 0}, Case{11, 4}, Case{13, 2}, Case{30, 0}}) {
        const auto rows = JigsawCutter::Layout(c.count, c.variant);
        EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), c.count) << c.count << " variant " << c.variant;
        for (int32_t cells : rows) {
            EXPECT_GT(cells, 0) << c.count;
        }
    }
    // The variant alone must change the rows for an equal count.
    EXPECT_NE(JigsawCutter::Layout(10, 0), JigsawCutter::Layout(10, 1));
    EXPECT_THROW(JigsawCutter::Layout(0, 0), std::invalid_argument);
}

// Every point of the picture lies in exactly one piece's outline, so the pieces tile it with no gap or overlap.
TEST(JigsawCutter, PiecesOfEveryPictureTileItExactly) {
    int32_t total = 0;
    for (int32_t index = 0; index < JigsawPictures::kCount; ++index) {
        const auto pieces = JigsawArt::Pieces(index);
        ASSERT_EQ(static_cast<int32_t>(pieces.size()), minigame_6::DataManager::JIGSAW_PUZZLE_COUNT[index]);
        total += static_cast<int32_t>(pieces.size());
        double cellArea = 0;
        for (size_t a = 0; a < pieces.size(); ++a) {
            const Box& c = pieces[a].cell;
            cellArea += c.Width() * c.Height();
            for (size_t b = a + 1; b < pieces.size(); ++b) {
                const Box& d = pieces[b].cell;
                // Each extent is clamped at zero before multiplying. Cells apart on both axes, say
                // by 3 and by 2, would otherwise give -3 * -2 = 6, an overlap that does not exist.
                const double overlap = std::max(0.0, std::min(c.x1, d.x1) - std::max(c.x0, d.x0)) *
                                       std::max(0.0, std::min(c.y1, d.y1) - std::max(c.y0, d.y0));
                EXPECT_NEAR(overlap, 0.0, 1e-9) << "picture " << index << " cells " << a << ", " << b;
            }
        }
        // With no two cells overlapping, an area sum equal to the picture's means that nothing is
        // left over between them.
        EXPECT_NEAR(cellArea, kW * kH, 1e-6) << index;
        const auto polygons = Polygons(pieces);
        // The outlines are sampled on a grid with steps of 2.93 across and 2.71 down, so a gap or
        // overlap narrower than that can slip between the points.
        for (double y = 0.37; y < kH; y += 2.71) {
            for (double x = 0.53; x < kW; x += 2.93) {
                int32_t owners = 0;
                for (const auto& polygon : polygons) {
                    owners += Inside(polygon, {x, y}) ? 1 : 0;
                }
                ASSERT_EQ(owners, 1) << "picture " << index << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(total, 163);
}

// A cut of plain rectangles also tiles: each piece must reach into a neighbour or be reached into.
TEST(JigsawCutter, EveryPieceInterlocksWithANeighbour) {
    constexpr double kTabReach = 8.0;
    for (int32_t index = 0; index < JigsawPictures::kCount; ++index) {
        const auto pieces = JigsawArt::Pieces(index);
        for (size_t k = 0; k < pieces.size(); ++k) {
            const Box& c = pieces[k].cell;
            bool shaped = false;
            for (const Point& p : JigsawCutter::Flatten(pieces[k].outline)) {
                // Both distances are signed. In a cell from 0 to 100 on each axis, the point (112,
                // 50) gives outside = 12, a tab of this piece; (85, 50) gives inside = 15, a notch
                // for a neighbour's tab. A point on a straight side gives 0 for both, so a plain
                // rectangle never passes the reach of 8.
                const double outside = std::max({c.x0 - p.x, p.x - c.x1, c.y0 - p.y, p.y - c.y1});
                const double inside = std::min({p.x - c.x0, c.x1 - p.x, p.y - c.y0, c.y1 - p.y});
                shaped = shaped || outside > kTabReach || inside > kTabReach;
            }
            EXPECT_TRUE(shaped) << "picture " << index << " piece " << k;
        }
    }
}

// A piece's sprite holds its whole outline, and at tray scale it fits a tray cell.
TEST(JigsawCutter, BoundsHoldTheOutlineAndFitTheTray) {
    constexpr double kTrayWidth = 250.0;
    constexpr double kTrayHeight = 221.0;
    for (int32_t index = 0; index < JigsawPictures::kCount; ++index) {
        for (const auto& piece : JigsawArt::Pieces(index)) {
            const Box& b = piece.bounds;
            for (const Point& p : JigsawCutter::Flatten(piece.outline, 40)) {
                // The comparisons are strict: an outline point lying on the edge of the bounds
                // already fails.
                EXPECT_TRUE(p.x > b.x0 && p.x < b.x1 && p.y > b.y0 && p.y < b.y1) << index;
            }
            EXPECT_LE(b.Width(), kTrayWidth) << index;
            EXPECT_LE(b.Height(), kTrayHeight) << index;
        }
    }
}

TEST(JigsawCutter, ACutIsTheSameForTheSameSeedOnly) {
    const auto rows = JigsawCutter::Layout(9, 0);
    const auto a = JigsawCutter::Cut(kW, kH, rows, 7);
    const auto b = JigsawCutter::Cut(kW, kH, rows, 7);
    const auto c = JigsawCutter::Cut(kW, kH, rows, 8);
    std::string pathsA, pathsB, pathsC;
    // The paths are joined over all pieces, so one differing outline is enough to tell two cuts
    // apart. Indexing b and c by the size of a relies on equal rows giving equal piece counts.
    for (size_t k = 0; k < a.size(); ++k) {
        pathsA += JigsawCutter::PathData(a[k].outline);
        pathsB += JigsawCutter::PathData(b[k].outline);
        pathsC += JigsawCutter::PathData(c[k].outline);
    }
    EXPECT_EQ(pathsA, pathsB);
    EXPECT_NE(pathsA, pathsC);
}

// Each picture is its own drawing, and only the collection's pictures exist.
TEST(JigsawPictures, EachPictureIsItsOwnAndOnlyTheCollectionsExist) {
    // A set drops duplicates, so two pictures with the same body leave it smaller than kCount.
    std::set<std::string> bodies;
    for (int32_t index = 0; index < JigsawPictures::kCount; ++index) {
        const std::string body = JigsawPictures::Body(index);
        EXPECT_EQ(body, JigsawPictures::Body(index)) << "picture " << index << " is drawn by chance";
        bodies.insert(body);
    }
    EXPECT_EQ(bodies.size(), static_cast<size_t>(JigsawPictures::kCount));
    EXPECT_THROW(JigsawPictures::Body(-1), std::out_of_range);
    EXPECT_THROW(JigsawPictures::Body(JigsawPictures::kCount), std::out_of_range);
}

}  // namespace
}  // namespace jigsaw
