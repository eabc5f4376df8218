#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// A row of points for a level's scripts: its direct children, in order.
class WayPoints final : public Component {
public:
    bool DrawGizmos = true;  ///< This and the next are notes for a level editor; the game ignores them.
    bool DrawGizmosSplineMode = false;

    /// The local positions, moved by the offset.
    std::vector<Vector2> GetPoints(Vector2 offset = {}) const;
    /// The world positions, each with the point's local scale as Z.
    std::vector<Vector3> GetPositionsAndScales() const;
};

}
