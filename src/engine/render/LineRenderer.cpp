#include "engine/render/LineRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"

namespace engine {

DESCRIBE(LineRenderer, RibbonRenderer) {
    FIELD(Positions);
    FIELD(UseWorldSpace);
    FIELD(Loop);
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
        painter.SetMatrix({});
    }
    DrawRibbon(painter, Positions, Loop);
}

}
