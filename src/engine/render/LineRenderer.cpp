/*
 * Draws a ribbon through its positions, which are taken as world or as local coordinates, and
 * skips it when the painter does not see its bounds.
 */
#include "engine/render/LineRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace engine {

DESCRIBE(LineRenderer, RibbonRenderer) {
    FIELD(Positions);
    FIELD(UseWorldSpace);
    FIELD(Loop);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    // One infinite or NaN coordinate is enough to make the sum not finite.
    if (!std::isfinite(position.X + position.Y + position.Z)) {
        Throw("The position is not finite");
    }
    Positions.at(index) = position;
}

Bounds LineRenderer::WorldBounds() const {
    return UseWorldSpace ? BoundsAround(Positions) : ToWorld(BoundsAround(Positions));
}

void LineRenderer::Draw(Painter& painter) {
    if (!painter.Sees(WorldBounds())) {
        return;
    }
    Begin(painter);
    if (UseWorldSpace) {
        // World positions must not go through the object's transform as well.
        painter.SetMatrix({});
    }
    DrawRibbon(painter, Positions, Loop);
}

}
