#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vector2 CellSize = {100, 100};
    Vector2 Spacing;
    int Columns = 0;             ///< 0: as many as fit the width.
    int Rows = 0;                ///< When given in place of Columns, the cells are filled column by column.
    bool CenterLastRow = false;  ///< Otherwise a short last row starts at the first column.

    void SetCellSize(Vector2 size);
    void SetColumns(int columns);

    std::optional<LayoutSize> Measure(Axis axis) override;

private:
    void ArrangeMembers(Axis axis) override;
    bool FillsByColumn() const { return Columns <= 0 && Rows > 0; }
    /// The columns and rows that so many children take.
    Vector2Int CellCounts(int memberCount) const;
    float Span(Axis axis, int cells) const;
};

}
