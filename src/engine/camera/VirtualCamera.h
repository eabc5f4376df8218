#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <optional>
#include <vector>

namespace engine {

/// What a virtual camera asks of the real camera's projection.
struct CameraLens {
    std::optional<bool> Orthographic;  ///< Empty: as the real camera is.
    float OrthographicSize = 9.6f;
    float FieldOfView = 40.0f;
};

/// A view of the world: what a virtual camera proposes and a brain blends.
struct CameraShot {
    Vector3 Position;
    Quaternion Rotation;
    bool Orthographic = true;
    float OrthographicSize = 9.6f;
    float FieldOfView = 40.0f;
    float Aspect = 1.0f;

    bool operator==(const CameraShot&) const = default;

    /// Half the width and height of what is seen at a distance in front of the camera.
    Vector2 HalfViewAt(float distance) const;
    static CameraShot Lerp(const CameraShot& from, const CameraShot& to, float t);
};

/// A place and a lens that the real camera can take; a CameraBrain shows the enabled one of highest priority. A
/// FramingFollower or a DollyFollower on its object moves it, and a CameraConfiner limits what it shows.
class VirtualCamera final : public Component {
public:
    int Priority = 0;
    Handle<Transform> Follow;
    CameraLens Lens;

    /// Of equal priorities, the one enabled last.
    static Handle<VirtualCamera> Highest();
    /// The enabled ones, in the order of enabling.
    static const std::vector<Handle<VirtualCamera>>& All();

    /// Has the next update jump to the target, as the first does.
    void SkipDamping();
    /// Moves it for this frame. `realCamera` gives the aspect and the projection. A brain calls this.
    void Advance(const CameraShot& realCamera, float deltaTime);
    /// As of the last Advance.
    const CameraShot& Shot() const { return _shot; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    CameraShot _shot;
    Handle<Transform> _followed;
    bool _jumps = true;
};

}
