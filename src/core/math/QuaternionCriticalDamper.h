#pragma once

#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>

namespace game::Utils::Math {

/// Lets a rotation follow a moving goal smoothly, without overshooting.
class QuaternionCriticalDamper {
public:
    Quaternion Goal;
    Vector3 Velocity;  ///< The axis times radians a second.
    float Damping = 0.0f;
    Quaternion Value;

    explicit QuaternionCriticalDamper(float timeToGoal, Quaternion initial = Quaternion::Identity);

    void SetTimeToGoal(float seconds);
    void SetGoal(Quaternion rotation) { Goal = rotation; }
    /// Comes to rest on that rotation, or else on the goal.
    void Reset(std::optional<Quaternion> rotation = {});
    /// One step of the scaled frame time.
    void Update();
};

}
