#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// Makes its object trail a target smoothly.
class CameraFollow final : public Component {
public:
    float SmoothTime = 0.3f;  ///< Seconds.
    Handle<Transform> Target;
    Vector3 Velocity;
    Vector3 Offset;  ///< From the target, in the world.

    /// Keeps the present distance as the offset.
    void SetTarget(Handle<Transform> target);
    void SetOffset(Vector3 offset) { Offset = offset; }

private:
    void EachLateFrame() override;
};

}
