#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SortingGroup;
class Transform;

/// Shows a small world inside a canvas: the sprites, lines and particles below `Stage` are drawn where the canvas
/// reaches this graphic, in its order and under the clips and masks around it, and only while the canvas draws it.
/// Nothing is rendered apart and no texture is made; once set up a frame allocates nothing. The stage is placed so
/// that `Frame`, a rectangle in the stage's own units, shows as large as fits the graphic's rectangle, centred.
class CanvasStage final : public Graphic {
public:
    /// The root of what is shown, usually a child of this graphic's object. Its local position and scale are this
    /// graphic's to set; a sorting group on it, added when there is none, gathers what lies below.
    Handle<Transform> Stage;
    /// In stage units: a figure 2 units high standing at the origin fits in {-1.5, -0.25, 3, 2.5}.
    Rect Frame = {-1, -1, 2, 2};

    CanvasStage();

    /// Stage units a unit of the graphic's rectangle; 0 before the stage is fitted.
    float StageScale() const { return _stageScale; }
    /// Places the stage in the rectangle now. A change of the rectangle does so by itself.
    void FitStage();

    void Paint(Painter& painter, Color tint) override;

private:
    DESCRIBED;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenRectChanged() override;
    void WhenFieldsChanged() override;
    void TakeOverStage();
    void PlaceStage(Vector2 position, Vector2 fromMiddle);

    Handle<SortingGroup> _group;
    float _stageScale = 0;
};

}
