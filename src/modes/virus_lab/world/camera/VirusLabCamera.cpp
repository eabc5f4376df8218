/*
 * Moves the lab view by dragging and inertia, and hands it between the follow and scrolling
 * cameras by changing one priority. Init must run first, since it records the priority that means
 * inactive and sets the bounds. A drag runs from PrepareForScrolling through ProcessScrolling to
 * OnFinishScrolling, while EachFrame measures its speed and later spends it as coasting. Position
 * reads the real view, whereas moves are written to the scrolling camera.
 */
#include "modes/virus_lab/world/camera/VirusLabCamera.h"

#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/BattleCameraBounds.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLauncher.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(VirusLabCamera, Component) {
    FIELD(Camera);
    FIELD(ScrollingCamera);
    FIELD(ActivePriority);
    FIELD(VelocityRate);
    FIELD(DecelerationRate);
}

namespace {

/// Below this squared speed there is no inertia at all.
constexpr float StillVelocity = 1e-10f;
/// Below this squared speed inertia stops.
constexpr float StopVelocity = 0.1f;

}

// The engine camera's own place, wherever this component sits: that is where the view really is.
Vector3 VirusLabCamera::Position() const {
    return Camera ? Camera->GetTransform().Position() : GetTransform().Position();
}

void VirusLabCamera::Init() {
    // Has to be read before the priority is first raised, or switching back to the follow camera
    // would leave the scrolling one on top.
    InactivePriority = ScrollingCamera->Priority;
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    const Handle<BattleCamera> rig = world && world->Launcher ? world->Launcher->BattleCamera : nullptr;
    if (rig && rig->FollowCamera) {
        // Starts the scrolling camera where the follow camera is, so the first switch does not
        // begin from its place in the scene.
        MoveScrollingCamera(rig->FollowCamera->GetTransform().Position());
    }
    if (!world || !world->Landscape) {
        return;
    }
    const Handle<BattleCameraBounds> bounds =
        world->Landscape->GetComponentInChildren<BattleCameraBounds>(Inactive::Include);
    if (!bounds) {
        return;
    }
    const Handle<Collider> collider = bounds->Collider();
    // Both cameras get the same collider, so following and scrolling stop at the same edges.
    if (rig) {
        rig->SetBounds(collider);
    }
    SetConfiner(collider);
}

void VirusLabCamera::SetConfiner(const Handle<engine::Collider>& bounds) {
    Handle<engine::CameraConfiner> confiner = ScrollingCamera->GetComponent<engine::CameraConfiner>();
    if (!confiner) {
        confiner = ScrollingCamera->GetSceneObject().AddComponent<engine::CameraConfiner>();
    }
    confiner->BoundingShape = bounds;
    // The shape has just been replaced, so anything the confiner cached for the previous one no
    // longer applies.
    confiner->InvalidateCache();
}

Vector3 VirusLabCamera::ScreenToWorldPoint(Vector2 screenPoint) const {
    Vector3 point = Camera->ScreenToWorldPoint({screenPoint.X, screenPoint.Y, 0.0f});
    // World points are flattened to the Z = 0 plane, so drag differences have no depth part.
    point.Z = 0.0f;
    return point;
}

engine::Ray VirusLabCamera::ScreenPointToRay(Vector2 screenPoint) const {
    return Camera->ScreenPointToRay(screenPoint);
}

void VirusLabCamera::SaveState() {
    SavedScrolling = IsScrollingCameraActive();
    SavedScrollingPosition = ScrollingCamera->GetTransform().Position();
}

// Puts the position back before choosing the camera; either choice also clears the inertia, so the
// view does not coast on after a block.
void VirusLabCamera::RestoreState() {
    ScrollingCamera->GetTransform().SetPosition(SavedScrollingPosition);
    if (SavedScrolling) {
        SetScrollingCameraActive();
    } else {
        SetFollowCameraActive();
    }
}

Vector3 VirusLabCamera::GetReturnPosition(Vector3 followPosition) const {
    return SavedScrolling ? SavedScrollingPosition : followPosition;
}

void VirusLabCamera::SetScrollingCameraActive() {
    ResetInertia();
    ScrollingCamera->Priority = ActivePriority;
}

void VirusLabCamera::SetFollowCameraActive() {
    ResetInertia();
    ScrollingCamera->Priority = InactivePriority;
}

bool VirusLabCamera::IsScrollingCameraActive() const {
    return ScrollingCamera->Priority == ActivePriority;
}

void VirusLabCamera::PrepareForScrolling(Vector2 screenPoint) {
    IsScrolling = true;
    // The world point first touched is the anchor that ProcessScrolling keeps under the finger.
    ScrollingOrigin = ScreenToWorldPoint(screenPoint);
    ResetInertia();
    // Without this, the first speed sample would include the distance travelled since the previous
    // drag.
    PrevPosition = Position();
    MoveScrollingCamera(PrevPosition);
}

void VirusLabCamera::ProcessScrolling(Vector2 screenPoint) {
    const Vector3 underFinger = ScreenToWorldPoint(screenPoint);
    // With the anchor at X 10, the view at 4 and the finger now over 12, the offset is 8 and the
    // camera moves to 2, which brings 10 back under the finger.
    MoveScrollingCamera(ScrollingOrigin - (underFinger - Position()));
}

void VirusLabCamera::OnFinishScrolling() {
    IsScrolling = false;
}

void VirusLabCamera::ResetInertia() {
    Velocity = Vector3::Zero;
}

void VirusLabCamera::EachFrame() {
    ProcessInertia(engine::Time::Delta());
}

void VirusLabCamera::ProcessInertia(float deltaTime) {
    // A paused frame has no duration, and the speed measurement below divides by it.
    if (deltaTime <= 0.0f) {
        return;
    }
    if (IsScrolling) {
        const Vector3 position = Position();
        // Blends each sample into the velocity to smooth out jitter: a 0.02 second frame takes 20%
        // of the new sample, and frames of 0.1 seconds or longer take it whole.
        const float k = std::clamp(deltaTime * 10.0f, 0.0f, 1.0f);
        const Vector3 measured = (position - PrevPosition) * (VelocityRate / deltaTime);
        Velocity = Velocity + (measured - Velocity) * k;
        PrevPosition = position;
        return;
    }
    if (Velocity.SqrMagnitude() < StillVelocity) {
        return;
    }
    // The power makes the slowdown independent of frame rate. At a rate of 0.05, about 22% of the
    // speed is left after half a second.
    Velocity = Velocity * std::pow(DecelerationRate, deltaTime);
    // The limit is on the squared speed, so 0.1 means coasting ends below roughly 0.32 units a
    // second.
    if (Velocity.SqrMagnitude() < StopVelocity) {
        ResetInertia();
        return;
    }
    MoveScrollingCamera(ScrollingCamera->GetTransform().Position() + Velocity * deltaTime);
}

void VirusLabCamera::MoveScrollingCamera(Vector3 position) {
    engine::Transform& scrolling = ScrollingCamera->GetTransform();
    // Keeps the camera's own Z, since callers pass positions whose depth belongs to another camera
    // or to a drag calculation.
    scrolling.SetPosition({position.X, position.Y, scrolling.Position().Z});
}

}
