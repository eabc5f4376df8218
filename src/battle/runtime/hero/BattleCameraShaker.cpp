/*
 * Runs at most one shake at a time, as a battle routine that writes a random offset to the
 * registered camera each frame. Register must come first, since Shake starts nothing without a
 * camera.
 */
#include "battle/runtime/hero/BattleCameraShaker.h"

#include "battle/runtime/hero/BattleCamera.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/math/Random.h"
#include "engine/object/Statics.h"
#include "engine/scene/Time.h"

#include <utility>

namespace game::BattleCameraShaker {

namespace {

RoutineHandle shakeRoutine;
Handle<BattleCamera> battleCamera;

Routine Jitter(Handle<BattleCamera> camera, float remaining, float amount) {
    // The handle is tested again after each yield, because the camera may be gone by then.
    while (camera && remaining > 0.0f) {
        camera->ShakeOffset = Random::InsideUnitSphere() * amount;
        remaining -= Time::Delta();
        co_yield NextFrame;
    }
    // Forgets the finished routine, so the next Shake does not try to cancel it.
    shakeRoutine = {};
    if (camera) {
        camera->ShakeOffset = {};
    }
}

}

ON_RESET {
    shakeRoutine = {};
    battleCamera = {};
}

void Register(Handle<BattleCamera> camera) {
    battleCamera = camera;
    // A shake that was stopped with its battle has left its last offset behind.
    if (camera) {
        camera->ShakeOffset = {};
    }
}

void Shake(float duration, float amount) {
    if (shakeRoutine) {
        BattleRoutineHelper::CancelRoutine(std::exchange(shakeRoutine, {}));
    }
    if (battleCamera) {
        shakeRoutine = BattleRoutineHelper::LaunchRoutine(Jitter(battleCamera, duration, amount));
    }
}

}
