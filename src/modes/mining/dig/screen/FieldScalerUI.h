#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GridLayout;
class RectTransform;
}

namespace game {

class MiningDependenciesUI;

/// Fits the field into the space the window gives it, keeping the field's aspect, and sizes the square cells and
/// the grid of cell views to match. It checks the space after every frame's updates.
class FieldScalerUI final : public Component {
public:
    Handle<MiningDependenciesUI> Dependencies;
    Handle<engine::RectTransform> ParentContainer;
    Handle<engine::RectTransform> MiniGameContainer;
    Handle<engine::RectTransform> FieldContainer;
    Handle<engine::GridLayout> CellsContainer;

    Event<> OnSizeChanged;

    /// The side of one cell view, in UI units.
    float CellSize() const { return _cellSize; }

    const Handle<engine::RectTransform>& CellsContainerTransform() const { return _cellsContainerTransform; }
    /// The parent rectangle the sizes were computed for.
    const Rect& LastParentRect() const { return _lastParentRect; }

    void RefreshSize(const Rect& parentRect);
    /// Places the grid's children at once, after the scroller reordered them.
    void ForceRebuildCellsContainerLayout();

private:
    Handle<engine::RectTransform> _cellsContainerTransform;
    float _cellSize = 0.0f;
    Rect _lastParentRect;

    // Sizes the cells before the grid is built.
    int ExecutionOrder() const override { return -80; }
    void WhenCreated() override;
    void EachLateFrame() override;
};

}
