#pragma once

#include "host/widgets/LayoutGroup.h"

namespace host {

// Lays children out in cells of one size, filling rows (or columns) from a start corner. Without a constraint the
// number of columns is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize() const { return cellSize_; }
    void setCellSize(glm::vec2 v) { Set(cellSize_, v); }
    glm::vec2 spacing() const { return spacing_; }
    void setSpacing(glm::vec2 v) { Set(spacing_, v); }
    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner v) { Set(startCorner_, v); }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis v) { Set(startAxis_, v); }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint v) { Set(constraint_, v); }
    int32_t constraintCount() const { return constraintCount_; }
    void setConstraintCount(int32_t v) { Set(constraintCount_, v < 1 ? 1 : v); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }
    static void Describe(script::Class<GridLayoutGroup>& c);

private:
    void SetCellsAlongAxis(int32_t axis);
    // Cells that fit along an axis of that size.
    int32_t CellsThatFit(int32_t axis, float size) const;

    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int32_t constraintCount_ = 2;
};

}  // namespace host
