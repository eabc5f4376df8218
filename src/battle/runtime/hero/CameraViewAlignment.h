#pragma once

#include "engine/math/Matrix4.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Camera;
}

namespace game {

/// Bends the view of a tilted camera, so that what stands up from the ground is drawn straight up the screen.
class CameraViewAlignment final : public Component {
public:
    Handle<Camera> CamComponent;
    Vector4 Up = {0.0f, 1.0f, 0.0f, 0.0f};  ///< Where, in the view, one unit of height leads.
    bool Enabled = false;                   ///< On for a perspective view; apart from the component's own switch.

    /// Runs for every camera that is about to draw.
    void SetAlignment(Camera& camera);
    /// Takes the camera's pixels to the ground plane.
    static Matrix4 ScreenToWorldMatrix(const Camera& camera);
    Vector2 ScreenToWorldPoint(Vector2 screenPoint) const;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ReleaseCameras();

    std::vector<Handle<Camera>> _bentCameras;
};

}
