#pragma once

#include "core/containers/LocksContainer.h"
#include "engine/math/Curve.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class CameraBrain;
class CameraConfiner;
class VirtualCamera;
}

namespace game {

/// The maze scene's camera. Of three virtual cameras exactly one leads: one follows the hero, one the player drags
/// (coasting on after the finger lifts), one closes in on a lost fight. Scripted moves glide the dragged camera to a
/// point while the hero and the camera are locked.
class MazeCamera final : public Component {
public:
    Handle<engine::Camera> Camera;
    Handle<engine::CameraBrain> Brain;
    Handle<engine::VirtualCamera> ScrollingCamera;
    Handle<engine::VirtualCamera> FollowCamera;
    Handle<engine::VirtualCamera> CloseUpCamera;
    std::vector<Handle<engine::CameraConfiner>> Confiners;  ///< Kept inside the arena's bounding box.
    float VelocityRate = 1.0f;                              ///< Factor on the measured drag speed.
    float DecelerationRate = 0.05f;                         ///< Fraction of the coasting speed kept per second.
    float FocusDuration = 0.4f;                             ///< Seconds of a focus move.
    Curve FocusCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float DialogOffsetY = 1.0f;  ///< World units above a speaker that a dialogue focus aims at.
    /// While held, switching, dragging, coasting and focus moves do nothing; SetScrollingPosition still works.
    LocksContainer CameraLocker;

    bool IsScrolling() const { return _isScrolling; }
    Vector3 Velocity() const { return _velocity; }
    bool IsBlending() const;
    /// Where the rendering camera stands now.
    Vector3 CurrentPosition() const;

    /// The follow camera takes the hero, and every confiner the arena's bounds.
    void Initialize();
    void SetFollowCameraActive();
    void SetScrollingCameraActive();
    void SetCloseUpCameraActive(Vector3 position);
    void SetScrollingPosition(Vector3 position);
    void PrepareForScrolling(Vector2 screenPosition);
    void ProcessScrolling(Vector2 screenPosition);
    void OnFinishScrolling();
    void ResetInertia() { _velocity = {}; }
    /// At depth 0.
    Vector3 ScreenToWorldPoint(Vector2 screenPosition) const;
    Ray ScreenPointToRay(Vector2 screenPosition) const;
    /// Glides to the point with the hero and the camera locked, then calls back.
    void FocusOn(Vector3 position, Callback onArrived);
    /// A routine for the caller to run: the same glide towards a little above the speaker, without a callback.
    Routine FocusOnDialogRoutine(Vector3 speakerPosition);
    /// Coasting after a drag, for one frame. Exposed for tests.
    void ProcessInertia(float deltaTime);

private:
    void EachFrame() override;

    void ActivateOnly(const Handle<engine::VirtualCamera>& camera);
    void MoveScrollingCamera(Vector3 position);
    static Routine DoFocus(Handle<MazeCamera> camera, Vector3 target, Callback onArrived);

    bool _isScrolling = false;
    Vector3 ScrollingOrigin;
    Vector3 PrevPosition;
    Vector3 _velocity;
};

}
