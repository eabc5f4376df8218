#pragma once

#include "core/containers/LocksContainer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Camera;
class CameraConfiner;
class Transform;
class VirtualCamera;
}

namespace game {

class IdleMinerArena;
class IdleMinerGame;

/// The idle-miner scene's camera rig. A free camera is dragged up and down the mine and coasts on after the finger
/// lifts; two follow cameras take turns, so that a new focus blends over from the old one. All stay in the arena.
class IdleMinerCamera final : public Component {
public:
    static Handle<IdleMinerCamera> Active;

    Handle<engine::Camera> Camera;  ///< Turns screen points into world points at depth 0.
    Handle<engine::VirtualCamera> ScrollingCamera;
    Handle<engine::VirtualCamera> FollowCameraA;
    Handle<engine::VirtualCamera> FollowCameraB;
    std::vector<Handle<engine::CameraConfiner>> Confiners;
    float VelocityRate = 1.0f;       ///< Factor on the measured drag speed.
    float DecelerationRate = 0.95f;  ///< Fraction of the coasting speed kept each sixtieth of a second.
    LocksContainer CameraLocker;     ///< While held, switching between scrolling and following does nothing.

    bool IsScrolling() const { return _isScrolling; }
    Vector3 Velocity() const { return _velocity; }
    int FollowCameraIndex() const { return _followCameraIndex; }
    Handle<engine::VirtualCamera> ActiveFollowCamera() const;
    Handle<engine::VirtualCamera> InactiveFollowCamera() const;
    bool IsScrollingMode() const;

    void Initialize(Handle<IdleMinerArena> arena, Handle<IdleMinerGame> game);
    void SetFollowCameraActive();
    void SetScrollingCameraActive();
    void PrepareForScrolling(Vector2 screenPosition);
    void ProcessScrolling(Vector2 screenPosition);
    void OnFinishScrolling();
    Vector3 ScreenToWorldPoint(Vector2 screenPosition) const;
    /// Back to following after the player scrolled away.
    void CenterOnActiveZone();
    void FocusOn(Handle<engine::Transform> target);
    /// Through the other follow camera, so that the view blends over.
    void SmoothFocusOn(Handle<engine::Transform> target);
    /// Drag speed while scrolling, coasting after. Exposed for tests.
    void ProcessInertia(float deltaTime);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;

    void StopInertia() { _velocity = {}; }
    void Follow(const Handle<engine::VirtualCamera>& camera, const Handle<engine::Transform>& target);
    void MoveScrollingCamera(Vector3 position);

    bool _isScrolling = false;
    Vector3 _scrollingOrigin;
    Vector3 _prevPosition;
    Vector3 _velocity;
    int _followCameraIndex = 0;
};

}
