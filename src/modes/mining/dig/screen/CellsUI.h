#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class CellUI;
class MiningDependenciesUI;

/// The fixed grid of cell views, one row taller than the field shows so that a row can scroll in while another
/// scrolls out, and its upward shift by the fraction of the level that the animation has covered.
class CellsUI final : public Component {
public:
    Handle<MiningDependenciesUI> Dependencies;
    /// Its first child is the cell view that the others are copied from.
    Handle<engine::RectTransform> CellsContainer;

    Event<> OnCellsScroll;

    /// Row 0 is the top row of the grid; each row holds the views in column order.
    std::vector<std::vector<Handle<CellUI>>>& Cells() { return _cells; }
    float ScrollProgress() const { return _scrollProgress; }
    /// Columns, and the field's rows plus the spare one.
    static Vector2Int CellsCount();

    void InitCells();
    void RefreshCellsPosition();
    /// The grid's shift upward, in cells.
    void SetScroll(float progress);
    /// Grid coordinates, not field ones.
    bool IsCellExists(std::int32_t x, std::int32_t y) const;
    bool IsCellExists(Vector2Int index) const;

private:
    std::vector<std::vector<Handle<CellUI>>> _cells;
    float _scrollProgress = 0.0f;

    // Builds the grid before the input and the scroller use it.
    int ExecutionOrder() const override { return -70; }
    void WhenCreated() override;
};

}
