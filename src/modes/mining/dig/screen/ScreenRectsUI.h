#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
}

namespace game {

/// Where the visible field and the grid of cell views lie on the screen, in pixels from the bottom left, checked
/// after every frame's updates.
class ScreenRectsUI final : public Component {
public:
    Handle<engine::RectTransform> FieldContainer;
    Handle<engine::RectTransform> CellsContainer;

    /// Either rectangle moved or changed size.
    Event<> OnRectsChanged;

    Handle<engine::Canvas> RootCanvas() const { return _rootCanvas; }
    Rect FieldRect() const { return _fieldRect; }
    Rect CellsRect() const { return _cellsRect; }
    Rect PrevFieldRect() const { return _prevFieldRect; }
    Rect PrevCellsRect() const { return _prevCellsRect; }

    void RecalculateRects();
    void CheckRectsChanged();

private:
    Handle<engine::Canvas> _rootCanvas;
    Rect _fieldRect;
    Rect _cellsRect;
    Rect _prevFieldRect;
    Rect _prevCellsRect;

    // Created right after the game, before the views that read the rectangles.
    int ExecutionOrder() const override { return -90; }
    void WhenCreated() override;
    void EachLateFrame() override;
};

}
