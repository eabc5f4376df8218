/*
 * Plays a unit's death on a node of its own: it borrows the unit's view, then blinks, dissolves,
 * scales and pushes it until the time is up. Init must come before Update, and ReturnToPool hands
 * the view back so that the object can serve another unit.
 */
#include "battle/units/UnitDeath.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/DeathLook.h"
#include "battle/units/unit/Unit.h"

namespace game {

void UnitDeath::Init(game::Unit& unit) {
    const BattleConfig::EffectsConfig& effects = Battle::Config->Effects;
    _unit = unit;
    _deathTimeLeft = effects.DeathTime;
    _isCompleted = false;

    Transform& unitView = unit.Transform->View->GetTransform();
    // Read before the change of parent, because ReturnToPool restores it under the old one.
    _initialLocalPosition = unitView.LocalPosition();
    _view->SetPosition(Vector3(unit.Transform->Position));
    _view->SetActive(true);
    unitView.SetParent(_view);
    unit.Transform->Deactivate();
    _knockbackVelocity = unit.Health->LastDamage.Velocity * effects.DeathKnockbackSpeedFactor;
}

void UnitDeath::Update(float time) {
    if (_isCompleted) {
        return;
    }
    _deathTimeLeft -= time;
    _isCompleted = _deathTimeLeft <= 0.0f;

    const BattleConfig::EffectsConfig& effects = Battle::Config->Effects;
    // With a DeathTime of 2 and 0.5 left, progress is 1 - 0.25 = 0.75. The finished case gives
    // exactly 1, and also keeps a DeathTime of 0 from being a divisor.
    const float progress = _isCompleted ? 1.0f : 1.0f - _deathTimeLeft / effects.DeathTime;
    UnitView& unitView = *_unit->Transform->View;
    DeathLook::Show(unitView, effects.BlinkSettings.Color.WithAlpha(effects.DeathBlink.Evaluate(progress)),
                    effects.DeathDissolve.Evaluate(progress));
    _view->SetLocalScale(Vector3::One * effects.DeathScale.Evaluate(progress));
    _view->SetPosition2D(_view->Position2D() + _knockbackVelocity * time);
    unitView.UpdateMaterialData(_view->Position());
}

void UnitDeath::Dispose() {
    if (_view) {
        Destroy(_view->GetSceneObject());
    }
}

void UnitDeath::ReturnToPool() {
    _unit->ReturnToPool();

    UnitView& unitView = *_unit->Transform->View;
    // Init does not set the scale, so the last one is cleared here for the next death.
    _view->SetLocalScale(Vector3::One);
    _unit->Transform->Attach(unitView.GetTransform());
    unitView.GetTransform().SetLocalPosition(_initialLocalPosition);
    _view->SetActive(false);
    DeathLook::Reset(unitView);

    // Dropped only now, as the steps above still reach the transform through it.
    _unit = {};
    OnReturnToPool();
}

}
