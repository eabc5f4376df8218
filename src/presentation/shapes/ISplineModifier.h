#pragma once

#include "engine/object/Object.h"
#include "engine/render/SpriteShape.h"
#include "presentation/shapes/PolyLine.h"

namespace game::ShapeTools {

/// Builds something along a sprite shape, anew each time the shape regenerates.
class ISplineModifier : public virtual Object {
public:
    virtual void Process(SpriteShape& shape, const GeometryUtils::PolyLine& line) = 0;
};

}
