#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes the Camera on its object show the virtual camera of highest priority, easing over when that changes.
class CameraBrain final : public Component {
public:
    float BlendTime = 1.0f;  ///< Seconds; 0 cuts.
    bool IgnoreTimeScale = false;
    /// Added to the camera's position, in its own axes: for shakes.
    Vector3 Offset;

    Handle<VirtualCamera> ActiveCamera() const { return _active; }
    bool IsBlending() const;
    /// Moves the virtual cameras and the real one. Runs by itself in every frame, after EachLateFrame.
    void Advance(float deltaTime);

private:
    CameraShot Blended() const;
    void SwitchTo(Handle<VirtualCamera> next);

    Handle<VirtualCamera> _active;
    Handle<VirtualCamera> _outgoing;  ///< Empty when the blend starts from a frozen shot.
    CameraShot _from;
    CameraShot _shown;
    float _progress = 1.0f;
};

}
