/*
 * Turns touches into scrolling over the clan-war map, using one virtual camera that follows a
 * target and one that is dragged. A single finger is tracked from down to up; it starts as a tap
 * and becomes a scroll once it has travelled far enough, which brings the scrolling camera to the
 * front. Step samples the speed each frame while _isScrolling is set, and after a scroll is
 * released it lets the camera glide on and slow down.
 */
#include "meta/clans/war/ClanWarCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Touch.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "meta/clans/war/ClanWarMapView.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(ClanWarCamera, Component) {
    FIELD(Camera);
    FIELD(ScrollingCamera);
    FIELD(FollowCamera);
    FIELD(Confiners).Optional();
    FIELD(VelocityRate).Optional();
    FIELD(DecelerationRate).Optional();
    FIELD(ScrollThreshold).Optional();
}

namespace {

// Both limits are compared with squared lengths: 0.1 stands for a speed of about 0.32 units a
// second.
constexpr float StillSquaredSpeed = 9.9999994e-11f;
constexpr float StopSquaredSpeed = 0.1f;
constexpr float VelocitySmoothing = 10.0f;

}

void ClanWarCamera::WhenCreated() {
    _clickResults.clear();
}

void ClanWarCamera::WhenEnabled() {
    engine::Touch::OnFingerDown().Add(this, &ClanWarCamera::HandleFingerDown);
    engine::Touch::OnFingerMove().Add(this, &ClanWarCamera::HandleFingerMove);
    engine::Touch::OnFingerUp().Add(this, &ClanWarCamera::HandleFingerUp);
}

void ClanWarCamera::WhenDisabled() {
    engine::Touch::OnFingerDown().RemoveAll(this);
    engine::Touch::OnFingerMove().RemoveAll(this);
    engine::Touch::OnFingerUp().RemoveAll(this);
    // The finger's release would not be heard while disabled, and a finger still on record would
    // make HandleFingerDown refuse every later touch.
    _currentFinger.reset();
}

void ClanWarCamera::Init(ClanWarMapView& map, Handle<engine::Transform> follow) {
    for (const Handle<engine::CameraConfiner>& confiner : Confiners) {
        confiner->BoundingShape = map.Bounds;
        // The confiner has just been given another shape, so what it cached for the former one
        // must go.
        confiner->InvalidateCache();
    }
    FollowCamera->Follow = follow;
    if (follow) {
        SetFollowCameraActive();
    }
}

void ClanWarCamera::SetFollowCameraActive() {
    // While the locker is locked both priorities stay as they are, here and in the scrolling
    // counterpart.
    if (_cameraLocker.IsLocked()) {
        return;
    }
    ScrollingCamera->Priority = 0;
    FollowCamera->Priority = 1;
}

void ClanWarCamera::SetScrollingCameraActive() {
    if (_cameraLocker.IsLocked()) {
        return;
    }
    ScrollingCamera->Priority = 1;
    FollowCamera->Priority = 0;
}

Vector3 ClanWarCamera::ScreenToWorldPoint(Vector2 point) const {
    return Camera->ScreenToWorldPoint({point.X, point.Y, 0.0f});
}

engine::Ray ClanWarCamera::ScreenPointToRay(Vector2 point) const {
    return Camera->ScreenPointToRay(point);
}

Vector3 ClanWarCamera::OwnPosition() const {
    return GetTransform().Position();
}

void ClanWarCamera::MoveScrollingCamera(Vector3 position) {
    // Only x and y follow the argument; the scrolling camera keeps its own depth.
    position.Z = ScrollingCamera->GetTransform().Position().Z;
    ScrollingCamera->GetTransform().SetPosition(position);
}

bool ClanWarCamera::IsOverUI(Vector2 screenPoint) {
    engine::EventSystem::RaycastAll(screenPoint, _clickResults);
    return !_clickResults.empty();
}

void ClanWarCamera::HandleFingerDown(const engine::Finger& finger) {
    const Vector2 at = finger.Position;
    const bool onScreen = engine::Screen::Contains(at);
    // Further fingers are ignored until the tracked one lifts, and a touch that begins over the
    // interface does not move the map.
    if (_currentFinger || !onScreen || IsOverUI(at)) {
        return;
    }
    _currentFinger = finger.Id;
    _fingerStart = at;
    _currentGesture = GestureType::Tap;
    // Set already at the touch, so a glide still running stops under the finger.
    _isScrolling = true;
    _scrollingOrigin = ScreenToWorldPoint(at);
    _velocity = {};
    _prevPosition = OwnPosition();
    // The scrolling camera starts from the place now in view, so the later switch to it does not
    // jump.
    MoveScrollingCamera(_prevPosition);
}

void ClanWarCamera::HandleFingerMove(const engine::Finger& finger) {
    if (!_currentFinger || *_currentFinger != finger.Id) {
        return;
    }
    if (_currentGesture == GestureType::Tap) {
        const Vector2 travelled = finger.Position - _fingerStart;
        // Squares are compared, which spares the root: with a threshold of 10, a travel of (6, 7)
        // gives 85 < 100 and stays a tap, while (8, 7) gives 113 and scrolls.
        if (travelled.SqrMagnitude() < ScrollThreshold * ScrollThreshold) {
            return;
        }
        _currentGesture = GestureType::Scroll;
        SetScrollingCameraActive();
    }
    // The map point first touched stays under the finger.
    MoveScrollingCamera(_scrollingOrigin - (ScreenToWorldPoint(finger.Position) - OwnPosition()));
}

void ClanWarCamera::HandleFingerUp(const engine::Finger& finger) {
    if (!_currentFinger || *_currentFinger != finger.Id) {
        return;
    }
    // After a mere tap the flag stays set, so Step goes on sampling and no glide begins.
    if (_currentGesture == GestureType::Scroll) {
        _isScrolling = false;
    }
    _currentFinger.reset();
}

void ClanWarCamera::EachFrame() {
    Step(engine::Time::Delta());
}

void ClanWarCamera::Step(float deltaTime) {
    // Also guards the division by the frame time below.
    if (deltaTime <= 0.0f) {
        return;
    }
    if (_isScrolling) {
        const Vector3 own = OwnPosition();
        // Distance over time, scaled by VelocityRate: 0.2 units in 0.02 seconds at a rate of 1 is
        // 10 units a second.
        const Vector3 target = (own - _prevPosition) * (VelocityRate / deltaTime);
        // Blending evens out jerky frames: 0.02 seconds takes over 0.2 of the difference. The
        // clamp keeps a frame longer than 0.1 seconds from overshooting the target.
        _velocity += (target - _velocity) * std::clamp(deltaTime * VelocitySmoothing, 0.0f, 1.0f);
        _prevPosition = own;
        return;
    }
    if (_velocity.SqrMagnitude() < StillSquaredSpeed) {
        return;
    }
    // The rate is the share of speed left after one second, whatever the frame rate: at 0.1, a
    // speed of 10 drops to 1 in a second.
    _velocity = _velocity * std::pow(DecelerationRate, deltaTime);
    // Once zeroed, the speed adds nothing to the move below, and the next frame already returns at
    // the check above.
    if (_velocity.SqrMagnitude() < StopSquaredSpeed) {
        _velocity = {};
    }
    MoveScrollingCamera(ScrollingCamera->GetTransform().Position() + _velocity * deltaTime);
}

}
