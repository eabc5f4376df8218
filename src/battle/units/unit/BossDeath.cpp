/*
 * Plays a boss's death on a separate scene object that borrows the unit's view. Init moves the
 * view there and shuts the unit down, Update advances the flash and the dissolve until the time is
 * up, and ReturnToPool undoes all this and lets go of the unit.
 */
#include "battle/units/unit/BossDeath.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/DeathLook.h"
#include "battle/units/unit/Unit.h"
#include "core/math/MathUtils.h"
#include "engine/scene/Transform.h"

namespace game {

void BossDeath::Init(game::Unit& unit) {
    _unit = unit;
    _deathTimeElapsed = 0.0f;
    _isCompleted = false;
    _position = Vector3(unit.Transform->Position);

    _view->SetActive(true);
    _view->SetPosition(_position);
    // The view leaves the unit before the unit's transform is deactivated, and keeps its place in
    // the world.
    UnitViewTransform().SetParent(_view, Keep::WorldPlacement);
    unit.Transform->Deactivate();
    UnitView().PauseAnimations(*this);
}

void BossDeath::Update(float time) {
    if (_isCompleted) {
        return;
    }
    const BattleConfig::EffectsConfig& effects = Battle::Config->Effects;
    _deathTimeElapsed += time;
    if (_deathTimeElapsed >= effects.BossDeathTime) {
        // Capped, so that the last update shows the exact end of the death however long the frame
        // was.
        _deathTimeElapsed = effects.BossDeathTime;
        _isCompleted = true;
    }
    const Color blink = DeathLook::BossBlink(_deathTimeElapsed, effects.BossDeathTime);
    const float progress = MathUtils::Progress(_deathTimeElapsed, effects.BossDeathTime);
    DeathLook::Show(UnitView(), blink, effects.BossDeathDissolve.Evaluate(progress));
    UnitView().UpdateMaterialData(_position);
}

void BossDeath::Dispose() {
    if (_view) {
        Destroy(_view->GetSceneObject());
    }
}

void BossDeath::ReturnToPool() {
    game::UnitView& view = UnitView();
    _unit->ReturnToPool(false);
    // The view goes back to the unit before its carrier is hidden.
    UnitTransform().Attach(UnitViewTransform());
    _view->SetActive(false);
    view.ResumeAnimations(*this);
    DeathLook::Reset(view);
    // The accessors above go through this handle, so it is cleared after their last use. Listeners
    // are told last, when the unit has already been released.
    _unit = {};
    OnReturnToPool();
}

UnitTransform& BossDeath::UnitTransform() const {
    return *_unit->Transform;
}

UnitView& BossDeath::UnitView() const {
    return *UnitTransform().View;
}

Transform& BossDeath::UnitViewTransform() const {
    return UnitView().GetTransform();
}

}
