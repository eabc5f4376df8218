#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class SpriteShape;
}

namespace game {

/// A lane set of the tower-defence arena: the spline of its object sampled into evenly spaced way points, and parallel
/// copies of that path to both sides. Enemies walk one of the lanes towards the bases.
class SplineWayPoints final : public Component {
public:
    using Lane = std::vector<Vector2>;

    int PointsCount = 10;  ///< Way points per lane; at least 2 are made.
    int LanesPerSide = 1;
    float LaneStep = 0.5f;          ///< Sideways distance between neighbouring lanes.
    float LaneRandomOffset = 0.2f;  ///< Radius of the jitter of each way point of an enemy's copy.
    bool DrawGizmos = true;
    bool DrawOffsetBounds = true;                 ///< An editor flag that nothing reads.
    Handle<engine::SpriteShape> ShapeController;  ///< Found on the same object at first use when not set.
    std::vector<Lane> CachedLanes;

    int TotalLanes() const { return 2 * LanesPerSide + 1; }
    /// Built at the first request and kept.
    const std::vector<Lane>& Lanes();

    /// In world space, spread evenly by arc length from the first control point to the last.
    Lane GetPoints();
    void RebuildLanes();
    /// The lane itself when there is no jitter; else a copy with every point moved within the jitter's disc.
    Lane GetJitteredLane(const Lane& lane) const;

private:
    Handle<engine::SpriteShape> Shape();
};

}
