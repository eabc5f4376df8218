#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"

namespace engine {

/// Moves the virtual camera on its object, without turning it, so that its target stays framed. Zones are fractions
/// of the view: in the dead zone the target moves freely, from the soft zone the camera glides after it, and it never
/// leaves the soft zone.
class FramingFollower final : public Component {
public:
    Vector3 TrackedObjectOffset;
    Vector2 ScreenPosition{0.5f, 0.5f};  ///< The viewport point at the centre of the zones.
    float DeadZoneWidth = 0.0f;
    float DeadZoneHeight = 0.0f;
    float SoftZoneWidth = 0.8f;
    float SoftZoneHeight = 0.8f;
    float Damping = 1.0f;  ///< Seconds to close all but a hundredth of a gap.
    /// From the target. 0: so far that a perspective view is as high there as the lens's orthographic size says.
    float CameraDistance = 0.0f;

    /// Where the camera goes next. Without a time step it centres the target at once.
    Vector3 Frame(const CameraShot& shot, Vector3 target, std::optional<float> deltaTime) const;
};

}
