#pragma once

#include "engine/render/RibbonRenderer.h"

#include <vector>

namespace engine {

/// A band through a list of points.
class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vector3> Positions;
    bool UseWorldSpace = true;
    bool Loop = false;

    /// Throws for an index out of range and for a position that is not finite.
    void SetPosition(int index, Vector3 position);

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;
};

}
