/*
 * Switches the idle-miner view between a dragged camera and two follow cameras by giving one of
 * them priority 1 and the others 0. A drag runs through PrepareForScrolling, ProcessScrolling and
 * OnFinishScrolling, while EachFrame measures the view's speed and, once the finger is up, lets
 * the scrolling camera coast on it. Focus calls end the coasting and return to a follow camera.
 * Initialize comes first, placing the cameras and binding the confiners to the arena. The follow
 * cameras and the scrolling camera are used unchecked in most steps, so they must be set.
 */
#include "modes/mining/idle_miner/input/IdleMinerCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(IdleMinerCamera, Component) {
    FIELD(Camera);
    FIELD(ScrollingCamera);
    FIELD(FollowCameraA);
    FIELD(FollowCameraB);
    FIELD(Confiners);
    FIELD(VelocityRate);
    FIELD(DecelerationRate);
    METHOD(CenterOnActiveZone);
}

namespace {

constexpr float StopVelocity = 0.1f;
constexpr float FramesPerSecond = 60.0f;

std::string Describe(Vector3 point) {
    return engine::Format("({0}, {1}, {2})", point.X, point.Y, point.Z);
}

}

Handle<IdleMinerCamera> IdleMinerCamera::Active;

ON_RESET {
    IdleMinerCamera::Active = nullptr;
}

void IdleMinerCamera::WhenCreated() {
    Active = this;
}

void IdleMinerCamera::WhenDestroyed() {
    // A newer camera may have taken over Active by now, and destroying this one must not clear
    // that.
    if (Active.Get() == this) {
        Active = nullptr;
    }
}

Handle<engine::VirtualCamera> IdleMinerCamera::ActiveFollowCamera() const {
    // The parity of the index picks the camera: even means A, odd means B.
    return _followCameraIndex % 2 == 0 ? FollowCameraA : FollowCameraB;
}

Handle<engine::VirtualCamera> IdleMinerCamera::InactiveFollowCamera() const {
    return _followCameraIndex % 2 == 0 ? FollowCameraB : FollowCameraA;
}

bool IdleMinerCamera::IsScrollingMode() const {
    // Read from the priority and not from _isScrolling, so it stays true after the finger lifts,
    // until a follow camera is made active.
    return ScrollingCamera && ScrollingCamera->Priority > 0;
}

void IdleMinerCamera::Initialize(Handle<IdleMinerArena> arena, Handle<IdleMinerGame> game) {
    // The best worker is the first choice and the arena's start point the second; with neither,
    // the view starts at the origin.
    Handle<engine::Transform> target = game ? game->GetBestWorkerTransform() : nullptr;
    if (!target && arena) {
        target = arena->StartPoint;
    }
    const Handle<engine::VirtualCamera> follow = ActiveFollowCamera();
    if (target) {
        Follow(follow, target);
        MoveScrollingCamera(follow->GetTransform().Position());
        Log::Info("[IdleMinerCamera] Initialized with focus at " + Describe(target->Position()));
    } else {
        const float z = follow->GetTransform().Position().Z;
        follow->GetTransform().SetPosition({0.0f, 0.0f, z});
        MoveScrollingCamera(follow->GetTransform().Position());
        Log::Warning("[IdleMinerCamera] No focus target found, initialized at origin");
    }
    if (arena && arena->BoundingBox) {
        for (const Handle<engine::CameraConfiner>& confiner : Confiners) {
            confiner->BoundingShape = arena->BoundingBox;
            // The shape has just been replaced, so anything the confiner cached for the former one
            // has to go.
            confiner->InvalidateCache();
        }
        Log::Info(engine::Format("[IdleMinerCamera] {0} confiners bound to the arena", Confiners.size()));
    } else {
        Log::Warning("[IdleMinerCamera] BoundingBox not found in arena!");
    }
    SetFollowCameraActive();
}

// --- Switching ------------------------------------------------------------------------------------------------------

void IdleMinerCamera::SetFollowCameraActive() {
    // A held lock leaves all three priorities as they are, so the view stays with the camera that
    // had it.
    if (CameraLocker.IsLocked()) {
        return;
    }
    ActiveFollowCamera()->Priority = 1;
    InactiveFollowCamera()->Priority = 0;
    ScrollingCamera->Priority = 0;
}

void IdleMinerCamera::SetScrollingCameraActive() {
    if (CameraLocker.IsLocked()) {
        return;
    }
    ScrollingCamera->Priority = 1;
    FollowCameraA->Priority = 0;
    FollowCameraB->Priority = 0;
}

void IdleMinerCamera::Follow(const Handle<engine::VirtualCamera>& camera, const Handle<engine::Transform>& target) {
    camera->Follow = target;
    const Vector3 at = target->Position();
    // The camera takes the target's X and Y but keeps its own depth.
    const float z = camera->GetTransform().Position().Z;
    camera->GetTransform().SetPosition({at.X, at.Y, z});
}

void IdleMinerCamera::MoveScrollingCamera(Vector3 position) {
    engine::Transform& scrolling = ScrollingCamera->GetTransform();
    // Z of the argument is ignored, which is why ProcessScrolling can pass 0 for it.
    scrolling.SetPosition({position.X, position.Y, scrolling.Position().Z});
}

// --- Dragging -------------------------------------------------------------------------------------------------------

// This behaviour sits on the rendering camera, so its own position is the position of the view.
void IdleMinerCamera::PrepareForScrolling(Vector2 screenPosition) {
    _isScrolling = true;
    // The world point under the finger at the start; ProcessScrolling keeps this point under the
    // finger for the whole drag.
    _scrollingOrigin = ScreenToWorldPoint(screenPosition);
    StopInertia();
    // Starting from the current view keeps movement since an earlier drag out of the first speed
    // measurement.
    _prevPosition = GetTransform().Position();
    // Moved to the view before it is made active, so that the switch does not make the picture
    // jump.
    MoveScrollingCamera(_prevPosition);
    SetScrollingCameraActive();
}

void IdleMinerCamera::ProcessScrolling(Vector2 screenPosition) {
    const Vector3 view = GetTransform().Position();
    const Vector3 underFinger = ScreenToWorldPoint(screenPosition);
    // Subtracting the view leaves the finger's offset from the camera, which does not depend on
    // where the view is now. With the origin at Y 5, the view at 2 and the finger over 4, the
    // offset is 2 and the camera goes to 3, which puts the finger over 5 again.
    MoveScrollingCamera(
        {_scrollingOrigin.X - (underFinger.X - view.X), _scrollingOrigin.Y - (underFinger.Y - view.Y), 0.0f});
}

void IdleMinerCamera::OnFinishScrolling() {
    // The velocity is kept on purpose: it is what ProcessInertia coasts on from the next frame.
    _isScrolling = false;
}

Vector3 IdleMinerCamera::ScreenToWorldPoint(Vector2 screenPosition) const {
    Vector3 point = Camera->ScreenToWorldPoint({screenPosition.X, screenPosition.Y, 0.0f});
    point.Z = 0.0f;
    return point;
}

void IdleMinerCamera::EachFrame() {
    ProcessInertia(Time::Delta());
}

void IdleMinerCamera::ProcessInertia(float deltaTime) {
    // The drag branch divides by deltaTime, so a frame without elapsed time is skipped.
    if (deltaTime <= 0.0f) {
        return;
    }
    if (_isScrolling) {
        const Vector3 position = GetTransform().Position();
        const Vector3 measured = (position - _prevPosition) * (VelocityRate / deltaTime);
        const float t = std::clamp(deltaTime * 10.0f, 0.0f, 1.0f);
        // Moves the velocity part of the way to the measured one, which evens out jerky frames. At
        // 0.02 seconds t is 0.2, so from rest a measured 10 gives 2; from 0.1 seconds up the
        // measured value is taken whole.
        _velocity = _velocity + (measured - _velocity) * t;
        _prevPosition = position;
        return;
    }
    if (_velocity == Vector3()) {
        return;
    }
    // The exponent counts sixtieths of a second, so the slowdown does not depend on the frame
    // rate: at the default 0.95, one frame of 1/30 second keeps 0.9025, the same as two of 1/60.
    _velocity = _velocity * std::pow(DecelerationRate, deltaTime * FramesPerSecond);
    // The squared length is compared, so coasting ends at a speed below about 0.32. Sideways speed
    // counts here although it is not applied below.
    if (_velocity.SqrMagnitude() < StopVelocity) {
        _velocity = {};
    }
    // The mine coasts vertically only.
    engine::Transform& scrolling = ScrollingCamera->GetTransform();
    const Vector3 from = scrolling.Position();
    scrolling.SetPosition({from.X, from.Y + deltaTime * _velocity.Y, from.Z + deltaTime * _velocity.Z});
}

// --- Focus ----------------------------------------------------------------------------------------------------------

void IdleMinerCamera::CenterOnActiveZone() {
    // ProcessInertia does not look at which camera is active, so leftover velocity would go on
    // moving the scrolling camera behind the follow view.
    StopInertia();
    SetFollowCameraActive();
}

void IdleMinerCamera::FocusOn(Handle<engine::Transform> target) {
    if (!target) {
        return;
    }
    const Handle<engine::VirtualCamera> follow = ActiveFollowCamera();
    // Re-aims the follow camera already in turn and sets it straight on the target, in contrast to
    // SmoothFocusOn, which changes cameras.
    Follow(follow, target);
    MoveScrollingCamera(follow->GetTransform().Position());
    StopInertia();
    SetFollowCameraActive();
    Log::Info("[IdleMinerCamera] FocusOn " + target->GetSceneObject().Name() + " at " + Describe(target->Position()));
}

void IdleMinerCamera::SmoothFocusOn(Handle<engine::Transform> target) {
    if (!target) {
        return;
    }
    // Asking again for the target already in view changes nothing. After scrolling away, the same
    // target still goes through, to bring the view back.
    if (ActiveFollowCamera()->Follow == target && !IsScrollingMode()) {
        return;
    }
    // Advancing the index first makes the other camera the active one. The former camera keeps its
    // target and place, which gives the blend its starting point.
    ++_followCameraIndex;
    Follow(ActiveFollowCamera(), target);
    StopInertia();
    SetFollowCameraActive();
    Log::Info(engine::Format("[IdleMinerCamera] SmoothFocusOn {0} via camera {1}", target->GetSceneObject().Name(),
                             _followCameraIndex % 2));
}

}
