/*
 * Computes where a virtual camera must go to keep its target framed. It measures the target's
 * offset from the wanted screen point in the camera's own axes, decides how much of it to close,
 * and turns that move back into the world. No state is kept between calls.
 */
#include "engine/camera/FramingFollower.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float OrthographicDistance = 10.0f;

/// How far an offset reaches beyond a zone around zero.
Vector2 Beyond(Vector2 offset, Vector2 halfZone) {
    // With a half zone of 2, an offset of 5 gives 3 and one of -1 gives 0.
    return offset - Vector2::Max(-halfZone, Vector2::Min(offset, halfZone));
}

}

DESCRIBE(FramingFollower, Component) {
    FIELD(TrackedObjectOffset);
    FIELD(ScreenPosition);
    FIELD(DeadZoneWidth);
    FIELD(DeadZoneHeight);
    FIELD(SoftZoneWidth);
    FIELD(SoftZoneHeight);
    FIELD(Damping);
    FIELD(CameraDistance);
}

Vector3 FramingFollower::Frame(const CameraShot& shot, Vector3 target, std::optional<float> deltaTime) const {
    // The half height of a perspective view grows in proportion to distance, so dividing by its
    // value at 1 gives the distance at which it equals OrthographicSize.
    const float natural = shot.Orthographic ? OrthographicDistance : shot.OrthographicSize / shot.HalfViewAt(1.0f).Y;
    const float distance = CameraDistance > 0.0f ? CameraDistance : natural;
    const Vector2 halfView = shot.HalfViewAt(distance);
    const Vector3 seen = shot.Rotation.Inverse() * (target + TrackedObjectOffset - shot.Position);
    const Vector2 offset = seen.XY() - (ScreenPosition * 2.0f - Vector2::One) * halfView;
    Vector2 move = offset;
    if (deltaTime) {
        const Vector2 deadZone{DeadZoneWidth, DeadZoneHeight};
        const Vector2 softZone = Vector2::Max({SoftZoneWidth, SoftZoneHeight}, deadZone);
        // Independent of the frame rate: with a Damping of 1, half a second leaves a tenth of the
        // gap.
        const float closed = Damping > 0.0f ? 1.0f - std::pow(0.01f, *deltaTime / Damping) : 1.0f;
        move = Beyond(offset, deadZone * halfView) * closed;
        // Whatever the damped move leaves outside the soft zone is closed at once.
        move += Beyond(offset - move, softZone * halfView);
    }
    // Depth is corrected in full, without damping.
    return shot.Position + shot.Rotation * Vector3(move, seen.Z - distance);
}

}
