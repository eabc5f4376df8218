#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// A smooth path through waypoints in its object's local space.
class DollyTrack final : public Component {
public:
    std::vector<Vector3> Waypoints;

    /// The point in the world at a fraction of the way. Without waypoints, the object's position.
    Vector3 PointAt(float fraction) const;
};

/// Puts the virtual camera on its object on a track.
class DollyFollower final : public Component {
public:
    Handle<DollyTrack> Track;
    float PathPosition = 0.0f;  ///< 0 at the start of the track, 1 at its end.
    Vector3 Offset{0.0f, 0.0f, -10.0f};

    Vector3 Position() const;
};

}
