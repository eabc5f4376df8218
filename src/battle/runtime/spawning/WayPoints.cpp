/*
 * Builds point lists from the object's direct children, afresh at each call, so a moved child
 * shows in the next list.
 */
#include "battle/runtime/spawning/WayPoints.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(WayPoints, Component) {
    FIELD(DrawGizmos);
    FIELD(DrawGizmosSplineMode);
}

std::vector<Vector2> WayPoints::GetPoints(Vector2 offset) const {
    std::vector<Vector2> points;
    for (const Transform* child : GetTransform().Children()) {
        points.push_back(child->LocalPosition().XY() + offset);
    }
    return points;
}

std::vector<Vector3> WayPoints::GetPositionsAndScales() const {
    std::vector<Vector3> points;
    for (const Transform* child : GetTransform().Children()) {
        // Only X of the scale is kept: a child at (2, 5) scaled by 1.5 gives (2, 5, 1.5).
        points.emplace_back(child->Position2D(), child->LocalScale().X);
    }
    return points;
}

}
