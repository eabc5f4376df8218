#pragma once

#include "engine/render/SpriteShape.h"

namespace game::ShapeTools {

/// Draws nothing, for shapes that only exist to drive their modifiers. The bounds still enclose the control points.
class EmptySplineGeometry final : public ShapeGeometryCreator {
public:
    int GetVertexArrayCount(const SpriteShape& shape) const override;
    void MakeCreatorJob(const SpriteShape& shape, ShapeGeometry& geometry) override;
};

}
