/*
 * Computes a grid's size requests and places its children in equal cells. The passes depend on
 * their order: horizontal input, horizontal layout, vertical input, vertical layout, because a
 * flexible grid derives its row count from the width it was given. The horizontal layout pass just
 * sizes the children, and the vertical one positions them on both axes.
 */
#include "host/widgets/GridLayoutGroup.h"

#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
// Keeps a width that is exactly a whole number of cells from losing one to rounding.
constexpr float kFitTolerance = 0.001f;

// Rounds up for `a` of 0 or more: 7 children in lines of 3 need 3 lines, and 0 children need none.
// `b` must be at least 1.
int32_t CeilDiv(int32_t a, int32_t b) {
    return (a + b - 1) / b;
}
}  // namespace

// n cells have n - 1 gaps, so one spacing is added to the size before dividing by cell plus
// spacing. With cells of 100, spacing 10, no padding and a size of 320, 330 / 110 gives 3; without
// the added spacing it would give 2. At least one cell is reported, even where none fits.
int32_t GridLayoutGroup::CellsThatFit(int32_t axis, float size) const {
    const float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0.0f) {
        return INT32_MAX;
    }
    return std::max(
        1, static_cast<int32_t>(std::floor((size - PaddingOnAxis(axis) + spacing_[axis] + kFitTolerance) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int32_t count = static_cast<int32_t>(rectChildren().size());
    int32_t minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns. The minimum stays at one
        // column, so a parent may squeeze the grid down to that.
        preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // The last column has no gap after it, so one spacing comes off: 3 columns of 100 with spacing
    // 10 and padding 20 take 20 + 330 - 10 = 340.
    auto width = [&](int32_t columns) {
        return PaddingOnAxis(0) + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int32_t count = static_cast<int32_t>(rectChildren().size());
    int32_t rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // Reads the actual width, so the horizontal layout must have been applied by now; a stale
        // width would give the wrong number of rows. At a width that fits 3 columns, 7 children
        // need 3 rows.
        rows = CeilDiv(count, CellsThatFit(0, rectTransform().rect().width));
    }
    const float height = PaddingOnAxis(1) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int32_t axis) {
    const auto& children = rectChildren();
    const int32_t count = static_cast<int32_t>(children.size());
    if (axis == 0) {
        // Sizes first; positions once both axes are known.
        for (RectTransform* child : children) {
            SetChildAlongAxis(*child, 0, 0.0f, cellSize_.x);
            SetChildAlongAxis(*child, 1, 0.0f, cellSize_.y);
        }
        // The placement waits for the vertical pass, as a flexible grid needs the final height to
        // count its rows.
        return;
    }
    // Without children `lines` would be 0, and `std::clamp` must not be called with an upper bound
    // below its lower one.
    if (count == 0) {
        return;
    }
    const Rect& own = rectTransform().rect();
    int32_t columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = CellsThatFit(0, own.width);
        rows = CellsThatFit(1, own.height);
    }
    // The start axis decides which way a line runs: `perLine` is the number of cells filled before
    // the next line begins.
    const bool byRows = startAxis_ == Axis::Horizontal;
    const int32_t perLine = byRows ? columns : rows;
    const int32_t lines = CeilDiv(count, perLine);
    // Counts the columns really occupied, so that alignment moves the visible block and not empty
    // cells: 2 children in a row that could hold 5 are aligned as a block 2 cells wide.
    const int32_t usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int32_t usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);
    const glm::vec2 required(
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    const int32_t corner = static_cast<int32_t>(startCorner_);
    for (int32_t i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands at x 2, y 1 when filling rows, and at x 1, y 2 when
        // filling columns.
        int32_t x = byRows ? i % perLine : i / perLine;
        int32_t y = byRows ? i / perLine : i % perLine;
        // The corner value holds two choices: odd means right, 2 or more means lower. `LowerRight`
        // is 3 and so mirrors both axes. With 3 used columns, a right-hand start turns x 0 into 2.
        if (corner % 2 == 1) {
            x = usedColumns - 1 - x;
        }
        if (corner / 2 == 1) {
            y = usedRows - 1 - y;
        }
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

void GridLayoutGroup::Describe(script::Class<GridLayoutGroup>& c) {
    using G = GridLayoutGroup;
    c.Extends<LayoutGroup>();
    c.Saved("cellSize", &G::cellSize_);
    c.Saved("spacing", &G::spacing_);
    c.Saved("startCorner", &G::startCorner_);
    c.Saved("startAxis", &G::startAxis_);
    c.Saved("constraint", &G::constraint_);
    c.Saved("constraintCount", &G::constraintCount_);
    c.Property("cellSize", &G::cellSize, &G::setCellSize);
    c.Property("spacing", &G::spacing, &G::setSpacing);
    c.Property("startCorner", &G::startCorner, &G::setStartCorner);
    c.Property("startAxis", &G::startAxis, &G::setStartAxis);
    c.Property("constraint", &G::constraint, &G::setConstraint);
    c.Property("constraintCount", &G::constraintCount, &G::setConstraintCount);
}

}  // namespace host
