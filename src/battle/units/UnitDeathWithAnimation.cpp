/*
 * Runs a death that the unit's animator plays out, followed by a dissolve. Init moves the dying
 * unit's view below this object's own transform, fires the trigger and may start a camera
 * close-up. Update then drives one clock: it ends the close-up after the configured time, waits
 * for the animation's length, and switches to the dissolve until the death counts as completed.
 * The camera and the animation run on separate limits, so either may end first.
 */
#include "battle/units/UnitDeathWithAnimation.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/DeathLook.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "engine/animation/Animator.h"

namespace game {

namespace {

// Compares kills with spawns: with 2 bosses spawned and 1 killed another is left, at 2 of 2 none
// is. A dying boss counts as left until its own kill is recorded.
bool IsAnotherBossLeft() {
    const BattleStats& stats = *Battle::Active->Hero->BattleStats;
    constexpr auto Boss = static_cast<size_t>(EnemyClass::Boss);
    return stats.KillByEnemyType[Boss] != stats.SpawnByEnemyType[Boss];
}

}

void UnitDeathWithAnimation::Init(game::Unit& unit, std::string_view trigger, float time, bool boss,
                                  Handle<SceneObject> fx, bool cameraFocus) {
    _unit = unit;
    _deathTime = time;
    _bossDeath = boss;
    _deathTimeElapsed = 0.0f;
    _isCompleted = false;
    _position = Vector3(unit.Transform->Position);

    UnitView& unitView = *unit.Transform->View;
    _view->SetPosition(_position);
    _view->SetActive(true);
    // The view changes parent before the unit's transform is deactivated, so that it plays on
    // below an object that is active.
    unitView.GetTransform().SetParent(_view);
    unit.Transform->Deactivate();
    // That has cut short any blink, whose colour would stay for the whole animation.
    DeathLook::Reset(unitView);
    // Without an animator the clock still runs for the given time, and the dissolve follows as
    // usual.
    if (unitView.AnimatorAnimations) {
        unitView.AnimatorAnimations->Animator->SetTrigger(trigger);
    }

    if (!cameraFocus) {
        return;
    }
    if (boss && IsAnotherBossLeft()) {
        // Marks the camera as already sent back, so that ReturnCamera leaves it alone for the
        // whole of this death.
        _focusToHero = true;
    } else {
        ShowCloseUp(fx);
    }
}

void UnitDeathWithAnimation::ShowCloseUp(Handle<SceneObject> fx) {
    if (fx) {
        Battle::Instantiate(fx, _position.XY());
    }
    if (const Handle<BattleCamera> camera = Battle::Active->BattleCamera) {
        const BattleConfig::EffectsConfig& effects = Battle::Config->Effects;
        camera->SetToCloseUp(_view, effects.BossCameraOrthoSize, effects.BossCameraOffset);
        // Set only when there is a camera to move, which lets Update send it back early if the
        // death completes first.
        _showsCloseUp = true;
    }
}

void UnitDeathWithAnimation::Update(float time) {
    if (_isCompleted) {
        return;
    }
    _deathTimeElapsed += time;
    if (_deathTimeElapsed >= Battle::Config->Effects.BossCameraTime) {
        ReturnCamera();
    }
    if (_disolve) {
        UpdateDissolve(time);
    } else if (_deathTimeElapsed >= _deathTime) {
        FinishAnimation();
    }
    // A death that is shorter than the close-up is not updated again.
    if (_isCompleted && _showsCloseUp) {
        ReturnCamera();
    }
}

void UnitDeathWithAnimation::ReturnCamera() {
    // Update calls this on every step past the camera time; the exchange lets only the first call
    // through.
    if (std::exchange(_focusToHero, true)) {
        return;
    }
    if (const Handle<BattleCamera> camera = Battle::Active->BattleCamera) {
        camera->SetToFollowHero();
    }
}

void UnitDeathWithAnimation::FinishAnimation() {
    // With no dissolve time the death ends here, which also keeps UpdateDissolve from dividing by
    // zero.
    if (Battle::Config->Effects.BossDissolveTime <= 0.0f) {
        _isCompleted = true;
        return;
    }
    _disolve = true;
    // Drops the overshoot of the last step: with a death time of 2 and 2.03 elapsed, the blink
    // starts from 2.
    _deathTimeElapsed = _deathTime;
    _unit->Transform->View->UpdateSpriteRenderers();
}

void UnitDeathWithAnimation::UpdateDissolve(float time) {
    const BattleConfig::EffectsConfig& effects = Battle::Config->Effects;
    _dissolveElapsed += time;
    // With a dissolve time of 2 and 0.5 elapsed, progress is 0.25. The last step may go past 1.
    const float progress = _dissolveElapsed / effects.BossDissolveTime;

    UnitView& unitView = *_unit->Transform->View;
    DeathLook::Show(unitView, DeathLook::BossBlink(_deathTimeElapsed, _deathTime),
                    effects.BossDeathDissolve.Evaluate(progress));
    unitView.UpdateMaterialData(_position);
    _isCompleted = progress >= 1.0f;
}

void UnitDeathWithAnimation::Dispose() {
    if (_view) {
        Destroy(_view->GetSceneObject());
    }
}

void UnitDeathWithAnimation::ReturnToPool() {
    _unit->ReturnToPool(CanReturnToPool());
}

}
