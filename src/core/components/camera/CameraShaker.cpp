/*
 * Jitters a camera by placing it at random points around its rest position each frame until the
 * time has run out. The camera, the rest position and the routine are file-level state shared by
 * all calls, so that a new call to Shake can cancel the running routine and undo its displacement
 * before it launches the next.
 */
#include "core/components/camera/CameraShaker.h"

#include "core/routines/BattleRoutineHelper.h"
#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE_ENUM(CameraShaker::Force, Small, Medium, Hard, Custom);

DESCRIBE(CameraShaker::ShakeParams) {
    FIELD(Duration);
    FIELD(Amount);
}

namespace {

Handle<Camera> CurrentCamera;
Vector3 OriginalPosition;
RoutineHandle ShakeRoutine;

void Place(Handle<Camera> camera, Vector3 position) {
    if (camera) {
        camera->GetTransform().SetLocalPosition(position);
    }
}

}

ON_RESET {
    CurrentCamera = {};
    OriginalPosition = {};
    ShakeRoutine = {};
}

void CameraShaker::Shake(float duration, float amount, Handle<Camera> camera) {
    if (ShakeRoutine) {
        // ShakeCamera takes the local position it finds as the rest, so the old camera must go
        // back before the new routine starts; otherwise a jittered position would become the rest.
        BattleRoutineHelper::CancelRoutine(std::exchange(ShakeRoutine, {}));
        Place(std::exchange(CurrentCamera, nullptr), OriginalPosition);
    }
    ShakeRoutine = BattleRoutineHelper::LaunchRoutine(ShakeCamera(duration, amount, camera));
}

Routine CameraShaker::ShakeCamera(float duration, float amount, Handle<Camera> camera) {
    CurrentCamera = camera ? camera : Camera::Main();
    const Handle<Camera> shaken = CurrentCamera;
    if (!shaken) {
        co_return;
    }
    const Vector3 rest = shaken->GetTransform().LocalPosition();
    OriginalPosition = rest;
    float remaining = duration;
    while (remaining > 0.0f) {
        // Each offset starts from the rest, not from the last position, so the jitter cannot add
        // up to a drift.
        Place(shaken, rest + Random::InsideUnitSphere() * amount);
        remaining -= Time::Delta();
        co_yield NextFrame;
    }
    ShakeRoutine = {};
    Place(shaken, rest);
}

}
