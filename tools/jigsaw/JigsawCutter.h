#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jigsaw {

// Picture space: units of the canvas, origin at the picture's top-left corner, y down (as SVG draws).
struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Box {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    double Width() const { return x1 - x0; }
    double Height() const { return y1 - y0; }
    Point Centre() const { return {(x0 + x1) * 0.5, (y0 + y1) * 0.5}; }
};

// One cubic of an outline, drawn from where the previous one ended. A straight run has its controls at its ends.
struct Cubic {
    Point c1, c2, to;
};

// A closed outline, clockwise on screen.
struct Outline {
    Point start;
    std::vector<Cubic> curves;
};

struct Piece {
    Box cell;  // the rectangle the piece owns once its tabs and blanks cancel out
    Outline outline;
    Box bounds;  // whole units around the outline: the piece's sprite
};

// Cuts a picture into rows of equal height, each row into cells of equal width, and joins neighbouring cells
// with interlocking tabs and blanks. Two pieces draw their shared edge from the same curve, so the pieces tile
// the picture exactly. Pieces are numbered row by row from the top-left.
class JigsawCutter {
public:
    // Cells per row, top row first, for a picture of `count` pieces. `variant` picks among the designs kept for
    // that count, so that pictures of one count are not all cut alike.
    static std::vector<int32_t> Layout(int32_t count, int32_t variant);

    static std::vector<Piece> Cut(double width, double height, const std::vector<int32_t>& rows, uint64_t seed);

    // The outline as a polygon, `steps` points a cubic.
    static std::vector<Point> Flatten(const Outline& outline, int32_t steps = 16);

    // The outline as SVG path data.
    static std::string PathData(const Outline& outline);
};

}  // namespace jigsaw
