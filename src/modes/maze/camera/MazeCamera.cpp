/*
 * Steers the maze view by giving one of three virtual cameras priority and by moving the scrolling
 * one for drags, coasting and focus glides. A drag runs through PrepareForScrolling,
 * ProcessScrolling and OnFinishScrolling, while EachFrame measures its velocity and spends it
 * afterwards. CameraLocker gates these paths, but MoveScrollingCamera does not test it, which lets
 * DoFocus move the camera under its own lock. Initialize needs an active maze with its arena in
 * place.
 */
#include "modes/maze/camera/MazeCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(MazeCamera, Component) {
    FIELD(Camera);
    FIELD(Brain);
    FIELD(ScrollingCamera);
    FIELD(FollowCamera);
    FIELD(CloseUpCamera);
    FIELD(Confiners);
    FIELD(VelocityRate);
    FIELD(DecelerationRate);
    FIELD(FocusDuration);
    FIELD(FocusCurve);
    FIELD(DialogOffsetY);
}

namespace {

// Both limits are compared with squared magnitudes, so StopVelocity stands for a speed of about
// 0.32 units a second and StillVelocity for 0.00001.
constexpr float StillVelocity = 1e-10f;
constexpr float StopVelocity = 0.1f;

}

bool MazeCamera::IsBlending() const {
    return Brain && Brain->IsBlending();
}

Vector3 MazeCamera::CurrentPosition() const {
    return Camera->GetTransform().Position();
}

void MazeCamera::Initialize() {
    const Handle<MazeHero> hero = Maze::Active->Hero;
    if (hero) {
        FollowCamera->Follow = hero->GetTransform();
        const Vector3 heroPosition = hero->GetTransform().Position();
        // The camera keeps its own depth; only X and Y come from the hero.
        const float z = FollowCamera->GetTransform().Position().Z;
        FollowCamera->GetTransform().SetPosition({heroPosition.X, heroPosition.Y, z});
        FollowCamera->SkipDamping();
    }
    MoveScrollingCamera(FollowCamera->GetTransform().Position());
    for (const Handle<engine::CameraConfiner>& confiner : Confiners) {
        confiner->BoundingShape = Maze::Active->Arena->BoundingBox;
        // The bounding shape was just replaced, so anything cached from the former one no longer
        // holds.
        confiner->InvalidateCache();
    }
}

// --- Switching ------------------------------------------------------------------------------------------------------

void MazeCamera::ActivateOnly(const Handle<engine::VirtualCamera>& camera) {
    // Without this, speed left from an earlier drag would go on moving the scrolling camera after
    // the switch.
    ResetInertia();
    ScrollingCamera->Priority = camera == ScrollingCamera ? 1 : 0;
    FollowCamera->Priority = camera == FollowCamera ? 1 : 0;
    CloseUpCamera->Priority = camera == CloseUpCamera ? 1 : 0;
}

void MazeCamera::SetFollowCameraActive() {
    if (!CameraLocker.IsLocked()) {
        ActivateOnly(FollowCamera);
    }
}

void MazeCamera::SetScrollingCameraActive() {
    if (!CameraLocker.IsLocked()) {
        ActivateOnly(ScrollingCamera);
    }
}

void MazeCamera::SetCloseUpCameraActive(Vector3 position) {
    if (CameraLocker.IsLocked()) {
        return;
    }
    const float z = CloseUpCamera->GetTransform().Position().Z;
    CloseUpCamera->GetTransform().SetPosition({position.X, position.Y, z});
    ActivateOnly(CloseUpCamera);
}

void MazeCamera::SetScrollingPosition(Vector3 position) {
    MoveScrollingCamera(position);
}

void MazeCamera::MoveScrollingCamera(Vector3 position) {
    engine::Transform& scrolling = ScrollingCamera->GetTransform();
    scrolling.SetPosition({position.X, position.Y, scrolling.Position().Z});
}

// --- Dragging -------------------------------------------------------------------------------------------------------

void MazeCamera::PrepareForScrolling(Vector2 screenPosition) {
    if (CameraLocker.IsLocked()) {
        return;
    }
    _isScrolling = true;
    // The world point grabbed at touch-down, which ProcessScrolling keeps under the finger.
    ScrollingOrigin = ScreenToWorldPoint(screenPosition);
    ResetInertia();
    PrevPosition = CurrentPosition();
    // The drag starts from what the screen shows, since the scrolling camera may stand elsewhere
    // while another one leads.
    MoveScrollingCamera(PrevPosition);
}

void MazeCamera::ProcessScrolling(Vector2 screenPosition) {
    if (CameraLocker.IsLocked()) {
        return;
    }
    const Vector3 underFinger = ScreenToWorldPoint(screenPosition);
    // With the origin at X 5, the camera at 2 and the finger now over 4, the result is 5 - (4 - 2)
    // = 3, which brings the grabbed point back under the finger.
    MoveScrollingCamera(ScrollingOrigin - (underFinger - CurrentPosition()));
}

void MazeCamera::OnFinishScrolling() {
    _isScrolling = false;
}

void MazeCamera::EachFrame() {
    ProcessInertia(Time::Delta());
}

void MazeCamera::ProcessInertia(float deltaTime) {
    if (CameraLocker.IsLocked() || deltaTime <= 0.0f) {
        return;
    }
    if (_isScrolling) {
        const Vector3 position = CurrentPosition();
        // Smooths the measured speed: a frame of 0.02 s closes a fifth of the gap to it, and one
        // of 0.1 s or longer takes it over whole.
        const float t = std::clamp(deltaTime * 10.0f, 0.0f, 1.0f);
        const Vector3 measured = (position - PrevPosition) * (VelocityRate / deltaTime);
        _velocity = _velocity + (measured - _velocity) * t;
        PrevPosition = position;
        return;
    }
    if (_velocity.SqrMagnitude() < StillVelocity) {
        return;
    }
    // The power makes the decay independent of the frame rate: with a rate of 0.05, half a second
    // leaves about 22 percent of the speed.
    _velocity = _velocity * std::pow(DecelerationRate, deltaTime);
    if (_velocity.SqrMagnitude() < StopVelocity) {
        _velocity = {};
    }
    MoveScrollingCamera(ScrollingCamera->GetTransform().Position() + _velocity * deltaTime);
}

Vector3 MazeCamera::ScreenToWorldPoint(Vector2 screenPosition) const {
    Vector3 point = Camera->ScreenToWorldPoint({screenPosition.X, screenPosition.Y, 0.0f});
    point.Z = 0.0f;
    return point;
}

Ray MazeCamera::ScreenPointToRay(Vector2 screenPosition) const {
    return Camera->ScreenPointToRay(screenPosition);
}

// --- Focus moves ----------------------------------------------------------------------------------------------------

void MazeCamera::FocusOn(Vector3 position, Callback onArrived) {
    if (CameraLocker.IsLocked()) {
        return;
    }
    StartRoutine(DoFocus(this, position, std::move(onArrived)));
}

Routine MazeCamera::FocusOnDialogRoutine(Vector3 speakerPosition) {
    if (CameraLocker.IsLocked()) {
        return {};
    }
    return DoFocus(this, speakerPosition + Vector3(0.0f, DialogOffsetY, 0.0f), {});
}

Routine MazeCamera::DoFocus(Handle<MazeCamera> camera, Vector3 target, Callback onArrived) {
    const Handle<MazeHero> hero = Maze::Active ? Maze::Active->Hero : nullptr;
    if (hero) {
        hero->StopMove();
        hero->InteractLocker.Lock(camera);
    }
    // Must come before the lock, because SetScrollingCameraActive does nothing once the camera is
    // locked.
    camera->SetScrollingCameraActive();
    camera->CameraLocker.Lock(camera);
    const Vector3 from = camera->CurrentPosition();
    for (float time = 0.0f; time < camera->FocusDuration; time += Time::Delta()) {
        const float k = std::clamp(camera->FocusCurve.Evaluate(time / camera->FocusDuration), 0.0f, 1.0f);
        camera->MoveScrollingCamera(from + (target - from) * k);
        co_yield NextFrame;
    }
    // The loop ends on time, not on arrival, so the exact target is set here; a FocusDuration of 0
    // skips the loop and jumps.
    camera->MoveScrollingCamera(target);
    camera->CameraLocker.Unlock(camera);
    if (hero) {
        hero->InteractLocker.Unlock(camera);
    }
    // Called after both locks are released, so that this move's own locks do not block a camera
    // switch or another focus made by the callback.
    if (onArrived) {
        onArrived();
    }
}

}
