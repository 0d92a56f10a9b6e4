#pragma once

#include "host/core/Random.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace jigsaw {

// One picture being drawn: its gradients and its shapes, with ids unique within it and a chance of its own, and
// the scenery that several pictures share. Coordinates are picture space (y down); "ground" is a y.
class JigsawScene {
public:
    struct Stop {
        double offset;
        std::string colour;
        double opacity = 1.0;
    };
    struct Point {
        double x, y;
    };

    JigsawScene(double width, double height, uint64_t seed);

    double Width() const { return width_; }
    double Height() const { return height_; }
    double Random(double min, double max);

    // A gradient's fill reference, "url(#id)". Linear runs from (x1, y1) to (x2, y2) of the shape's box.
    std::string Linear(const std::vector<Stop>& stops, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 1);
    std::string Radial(const std::vector<Stop>& stops, double cx = 0.5, double cy = 0.5, double r = 0.5);

    template <typename... Args>
    JigsawScene& Add(fmt::format_string<Args...> format, Args&&... args) {
        body_ += fmt::format(format, std::forward<Args>(args)...);
        return *this;
    }

    void Circle(double x, double y, double r, const std::string& fill, double opacity = 1.0);
    void Ellipse(double x, double y, double rx, double ry, const std::string& fill, double opacity = 1.0);
    void Rect(double x, double y, double w, double h, const std::string& fill, double rx = 0, double opacity = 1.0);
    void Path(const std::string& d, const std::string& fill, double opacity = 1.0);
    void Stroke(const std::string& d, const std::string& colour, double width, double opacity = 1.0);

    // A smooth closed or open curve through the points, as path data.
    static std::string Smooth(const std::vector<Point>& points, bool closed);
    // A rolling line across the whole picture at `ground`, filled down to the bottom.
    std::string Rolling(double ground, double amplitude, double waves, double phase) const;

    void Sky(const std::string& top, const std::string& bottom);
    void Sun(double x, double y, double r, const std::string& colour);
    void Cloud(double x, double y, double size, double opacity = 0.95);
    void Hill(double ground, double amplitude, double waves, double phase, const std::string& top,
              const std::string& bottom);
    void RoundTree(double x, double ground, double size, const std::string& leaf);
    void Pine(double x, double ground, double size, const std::string& colour, bool snow = false);
    void House(double x, double ground, double w, double h, const std::string& wall, const std::string& roof);
    void Stars(int32_t count, double bottom, double opacity = 1.0);
    void Water(double top, const std::string& near, const std::string& far);
    void Glints(double top, double bottom, int32_t count, double opacity);
    void Mountain(double x, double ground, double w, double h, const std::string& colour, bool snow);
    void Boat(double x, double water, double size, const std::string& hull, const std::string& sail);
    void Bird(double x, double y, double size, const std::string& colour);
    void Flower(double x, double y, double size, const std::string& petal);

    std::string Text() const;

private:
    double width_, height_;
    host::Random random_;
    int32_t ids_ = 0;
    std::string defs_, body_;
};

}  // namespace jigsaw
