/*
 * Eases its own transform towards a fixed offset from a target in each late frame.
 */
#include "core/components/camera/CameraFollow.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(CameraFollow, Component) {
    FIELD(SmoothTime);
    FIELD(Target).Optional();
    FIELD(Offset);
}

void CameraFollow::SetTarget(Handle<Transform> target) {
    Target = target;
    // Keeps the present distance, so the new target causes no jump. The target must exist.
    Offset = GetTransform().Position() - target->Position();
}

void CameraFollow::EachLateFrame() {
    if (!Target) {
        return;
    }
    const Vector3 from = GetTransform().Position();
    const Vector3 goal = Target->Position() + Offset;
    // Velocity carries the speed from frame to frame; SmoothDamp reads and updates it.
    GetTransform().SetPosition(Vector3::SmoothDamp(from, goal, Velocity, SmoothTime, Math::Infinity, Time::Delta()));
}

}
