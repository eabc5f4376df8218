#pragma once

#include "core/containers/LocksContainer.h"
#include "engine/input/Finger.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

#include <optional>
#include <vector>

namespace engine {
class Camera;
class CameraConfiner;
class VirtualCamera;
}

namespace game {

class ClanWarMapView;

/// Pans the clan-war map with one finger and lets it coast after a flick. It sits on the rendering camera, so its
/// own position is the view's as the active virtual camera moves it; a tap that does not travel far leaves the map
/// still, and a touch that starts on a screen control never pans it.
class ClanWarCamera final : public engine::Component {
public:
    enum class GestureType { Tap = 0, Scroll = 1 };

    Handle<engine::Camera> Camera;
    Handle<engine::VirtualCamera> ScrollingCamera;
    Handle<engine::VirtualCamera> FollowCamera;
    std::vector<Handle<engine::CameraConfiner>> Confiners;
    float VelocityRate = 1.0f;
    float DecelerationRate = 0.1f;  ///< The share of the speed left after a second of coasting.
    float ScrollThreshold = 20.0f;  ///< Screen pixels a finger travels before the map pans.

    /// While it is locked, neither camera takes over.
    LocksContainer& CameraLocker() { return _cameraLocker; }

    /// Confines both cameras to the map and follows the transform when there is one.
    void Init(ClanWarMapView& map, Handle<engine::Transform> follow);
    void SetFollowCameraActive();
    void SetScrollingCameraActive();
    Vector3 ScreenToWorldPoint(Vector2 point) const;
    engine::Ray ScreenPointToRay(Vector2 point) const;
    void OnFinishScrolling() { _isScrolling = false; }

    bool IsScrolling() const { return _isScrolling; }
    GestureType CurrentGesture() const { return _currentGesture; }
    Vector3 Velocity() const { return _velocity; }

    /// One frame of the speed estimate or of coasting.
    void Step(float deltaTime);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

private:
    void HandleFingerDown(const engine::Finger& finger);
    void HandleFingerMove(const engine::Finger& finger);
    void HandleFingerUp(const engine::Finger& finger);
    bool IsOverUI(Vector2 screenPoint);
    Vector3 OwnPosition() const;
    void MoveScrollingCamera(Vector3 position);

    LocksContainer _cameraLocker;
    std::optional<int> _currentFinger;
    Vector2 _fingerStart;
    GestureType _currentGesture = GestureType::Tap;
    bool _isScrolling = false;
    Vector3 _scrollingOrigin;
    Vector3 _prevPosition;
    Vector3 _velocity;
    std::vector<engine::RaycastResult> _clickResults;
};

}
