#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Collider;
class VirtualCamera;
}

namespace game {

/// The lab scene's camera. The battle rig's follow camera tracks the hero; the scrolling camera takes the view while
/// its priority is raised to ActivePriority, moves under a dragging finger and coasts on after it lifts.
class VirusLabCamera final : public Component {
public:
    Handle<engine::Camera> Camera;
    Handle<engine::VirtualCamera> ScrollingCamera;
    int ActivePriority = 5;
    float VelocityRate = 1.0f;       ///< Factor on the measured drag speed that becomes inertia.
    float DecelerationRate = 0.05f;  ///< Fraction of the inertia speed left after a second.

    int InactivePriority = 0;  ///< The scrolling camera's priority in the scene; taken by Init.
    bool IsScrolling = false;
    Vector3 ScrollingOrigin;
    Vector3 PrevPosition;
    Vector3 Velocity;  ///< World units a second.
    bool SavedScrolling = false;
    Vector3 SavedScrollingPosition;

    /// Where the view really is.
    Vector3 Position() const;

    void Init();
    void SetConfiner(const Handle<engine::Collider>& bounds);
    Vector3 ScreenToWorldPoint(Vector2 screenPoint) const;
    engine::Ray ScreenPointToRay(Vector2 screenPoint) const;
    void SaveState();
    void RestoreState();
    Vector3 GetReturnPosition(Vector3 followPosition) const;
    void SetScrollingCameraActive();
    void SetFollowCameraActive();
    bool IsScrollingCameraActive() const;
    void PrepareForScrolling(Vector2 screenPoint);
    void ProcessScrolling(Vector2 screenPoint);
    void OnFinishScrolling();
    void ResetInertia();
    void ProcessInertia(float deltaTime);

protected:
    void EachFrame() override;

private:
    void MoveScrollingCamera(Vector3 position);
};

}
