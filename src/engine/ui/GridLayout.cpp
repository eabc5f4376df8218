/*
 * Measures and places children in a grid of equal cells. Both passes take the number of cells from
 * CellCounts and their length from Span, so the size asked for matches the size filled. When
 * neither Columns nor Rows is given, the column count comes from the available width, so the width
 * has to be settled before heights are measured or children placed.
 */
#include "engine/ui/GridLayout.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

DESCRIBE(GridLayout, LayoutGroup) {
    FIELD(CellSize);
    FIELD(Spacing);
    FIELD(Columns);
    FIELD(Rows);
    FIELD(CenterLastRow);
    type.Shorthand("CellSize");
}

namespace {

constexpr float RoundingSlack = 0.01f;

int DivideRoundingUp(int count, int divisor) {
    // Seven children in rows of three give 6 / 3 + 1 = 3. The divisor must be positive.
    return count > 0 ? (count - 1) / divisor + 1 : 0;
}

}

void GridLayout::SetCellSize(Vector2 size) {
    CellSize = size;
    Layout::MarkDirty(*this);
}

void GridLayout::SetColumns(int columns) {
    Columns = columns;
    Layout::MarkDirty(*this);
}

std::optional<LayoutSize> GridLayout::Measure(Axis axis) {
    const int count = static_cast<int>(Members().size());
    const float padding = Along(Padding.Total(), axis);
    if (axis == Axis::Horizontal && Columns <= 0 && Rows <= 0) {
        // The column count is still open here, so the width ranges from one cell to all children
        // side by side.
        return LayoutSize{padding + Span(axis, std::min(count, 1)), padding + Span(axis, count), 0};
    }
    const Vector2Int cells = CellCounts(count);
    const float length = padding + Span(axis, axis == Axis::Horizontal ? cells.X : cells.Y);
    return LayoutSize{length, length, 0};
}

void GridLayout::ArrangeMembers(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const Vector2Int cells = CellCounts(count);
    const bool isHorizontal = axis == Axis::Horizontal;
    const float first = AlignedStart(axis, Span(axis, isHorizontal ? cells.X : cells.Y));
    const float step = Along(CellSize + Spacing, axis);
    // Seven children in three columns leave two cells empty, which indents the last row by one
    // cell, half of them on either side.
    const int emptyCells = CenterLastRow && !FillsByColumn() ? cells.X * cells.Y - count : 0;

    for (int i = 0; i < count; ++i) {
        const int column = FillsByColumn() ? i / cells.Y : i % cells.X;
        const int row = FillsByColumn() ? i % cells.Y : i / cells.X;
        const float indent = row == cells.Y - 1 ? emptyCells * 0.5f : 0;
        const float place = isHorizontal ? column + indent : row;
        Place(*members[i], axis, first + place * step, Along(CellSize, axis));
    }
}

Vector2Int GridLayout::CellCounts(int memberCount) const {
    if (FillsByColumn()) {
        return {DivideRoundingUp(memberCount, Rows), std::min(Rows, memberCount)};
    }
    // One spacing is added because n cells have n - 1 gaps: cells of 100 with spacing 10 in a
    // width of 320 give 330 / 110 = 3 columns. The slack keeps a rounding error from losing the
    // third.
    const float room = Room(Axis::Horizontal) + Spacing.X + RoundingSlack;
    const int columns = Columns > 0 ? Columns : std::max(1, Math::FloorToInt(room / (CellSize.X + Spacing.X)));
    // A short grid keeps to the columns that a full one would have, unless its last row is to be centred.
    const int used = CenterLastRow || CellSize.X + Spacing.X <= 0 ? std::min(columns, memberCount) : columns;
    return {used, DivideRoundingUp(memberCount, columns)};
}

float GridLayout::Span(Axis axis, int cells) const {
    // Three cells of 100 with spacing 10 take 3 * 110 - 10 = 320. No cells take 0, not a negative
    // spacing.
    return cells > 0 ? Along(CellSize + Spacing, axis) * cells - Along(Spacing, axis) : 0;
}

}
