/*
 * Keeps the list of enabled virtual cameras and works out the shot that each one proposes for a
 * frame. Enabling a camera adds it to the shared list, disabling removes it, and Highest searches
 * that list. Advance starts from the camera's own transform and lens, lets at most one follower
 * replace the position, and applies the confiner last so that no follower can undo its limit.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraConfiner.h"
#include "engine/camera/DollyFollower.h"
#include "engine/camera/FramingFollower.h"
#include "engine/math/Math.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"

#include <cmath>

namespace engine {

namespace {

std::vector<Handle<VirtualCamera>> cameras;

/// The component of that type on the camera's object, if it is switched on.
template <class T>
Handle<T> Working(const VirtualCamera& camera) {
    const Handle<T> component = camera.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}

ON_RESET {
    cameras.clear();
}

DESCRIBE(CameraLens) {
    FIELD(Orthographic);
    FIELD(OrthographicSize);
    FIELD(FieldOfView);
}

DESCRIBE(VirtualCamera, Component) {
    FIELD(Priority);
    FIELD(Follow).Optional();
    FIELD(Lens);
}

// The distance matters only in perspective: with a field of view of 90 the slope is 1, so at
// distance 10 half the height is 10.
Vector2 CameraShot::HalfViewAt(float distance) const {
    const float slope = std::tan(FieldOfView * 0.5f * Math::DegreesToRadians);
    const float halfHeight = Orthographic ? OrthographicSize : distance * slope;
    return {halfHeight * Aspect, halfHeight};
}

// Orthographic and Aspect are not blended: they come from `to` even at t = 0.
CameraShot CameraShot::Lerp(const CameraShot& from, const CameraShot& to, float t) {
    return {.Position = Vector3::Lerp(from.Position, to.Position, t),
            .Rotation = Quaternion::Slerp(from.Rotation, to.Rotation, t),
            .Orthographic = to.Orthographic,
            .OrthographicSize = Math::Lerp(from.OrthographicSize, to.OrthographicSize, t),
            .FieldOfView = Math::Lerp(from.FieldOfView, to.FieldOfView, t),
            .Aspect = to.Aspect};
}

Handle<VirtualCamera> VirtualCamera::Highest() {
    Handle<VirtualCamera> highest;
    for (const Handle<VirtualCamera>& camera : cameras) {
        // The list is in the order of enabling, so >= lets the later of two equals win; > would
        // keep the earlier.
        if (!highest || camera->Priority >= highest->Priority) {
            highest = camera;
        }
    }
    return highest;
}

const std::vector<Handle<VirtualCamera>>& VirtualCamera::All() {
    return cameras;
}

void VirtualCamera::SkipDamping() {
    _jumps = true;
}

void VirtualCamera::Advance(const CameraShot& realCamera, float deltaTime) {
    Transform& transform = GetTransform();
    _shot = {.Position = transform.Position(),
             .Rotation = transform.Rotation(),
             .Orthographic = Lens.Orthographic.value_or(realCamera.Orthographic),
             .OrthographicSize = Lens.OrthographicSize,
             .FieldOfView = Lens.FieldOfView,
             .Aspect = realCamera.Aspect};
    // The exchange stands first so that a requested jump is used up even when the target changed
    // as well. Behind the || it would be skipped, and the next frame would jump again.
    const bool jumps = std::exchange(_jumps, false) || !(_followed == Follow);
    _followed = Follow;
    if (const Handle<DollyFollower> dolly = Working<DollyFollower>(*this); dolly && dolly->Track) {
        _shot.Position = dolly->Position();
        transform.SetPosition(_shot.Position);
    } else if (const Handle<FramingFollower> framing = Working<FramingFollower>(*this); framing && Follow) {
        _shot.Position = framing->Frame(_shot, Follow->DrawPosition(), jumps ? std::nullopt : std::optional(deltaTime));
        transform.SetPosition(_shot.Position);
    }
    // The confined position goes into the shot but not into the transform, so the next Advance
    // starts from the unconfined place.
    if (const Handle<CameraConfiner> confiner = Working<CameraConfiner>(*this)) {
        _shot.Position = confiner->Confine(_shot);
    }
}

void VirtualCamera::WhenEnabled() {
    cameras.push_back(this);
    _jumps = true;
}

void VirtualCamera::WhenDisabled() {
    std::erase(cameras, this);
}

}
