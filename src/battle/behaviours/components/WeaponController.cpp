/*
 * Mounts a weapon on a unit's body, then ticks it or holds it back by a condition. The creator
 * makes the mount, the controller and the weapon in that order, and can lend the weapon to the
 * hero until the unit returns to its pool. The controller can later swap the weapon for another in
 * the same place.
 */
#include "battle/behaviours/components/WeaponController.h"

#include "battle/behaviours/components/UnitAttachments.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponAim.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

/// Keeps a unit's weapon among the hero's external ones until the unit returns to its pool.
class ExternalWeaponLoan final : public virtual Object {
public:
    ExternalWeaponLoan(Hero& hero, Unit& unit, Weapon& weapon) : _hero(hero), _unit(unit), _weapon(weapon) {}

    void Begin() {
        _hero->AddExernalWeapon(*_weapon);
        // The creator drops its own reference right after Begin, so the loan relies on this
        // subscription to last until End.
        _unit->OnReturnToPool.AddOwned(this, &ExternalWeaponLoan::End);
    }

private:
    void End() {
        // The unit is reused after its return, so the loan unsubscribes to end only once.
        _unit->OnReturnToPool.Remove(this, &ExternalWeaponLoan::End);
        // The hero may be gone by the time the unit returns.
        if (_hero) {
            _hero->RemoveExernalWeapon(*_weapon);
        }
    }

    Handle<Hero> _hero;
    Handle<Unit> _unit;
    // The weapon that was lent, so that End takes back this one even if the controller has swapped
    // its own since.
    Ref<Weapon> _weapon;
};

}

DESCRIBE(WeaponController::Creator, IUnitComponentCreator) {
    FIELD(Weapon);
    FIELD(AttachPoint);
    FIELD(LocalPostion);
    FIELD(StopAttackCondition).Optional();
    FIELD(ApplyHeroInitActions);
}

Ref<IUpdatable> WeaponController::Creator::Create(game::Unit& unit) {
    Transform& mount = SceneObject::Create(std::string(Weapon->AssetName()))->GetTransform();
    unit.Transform->Attach(mount, AttachPoint);
    mount.SetLocalPosition(Vector3(LocalPostion));
    UnitAttachments::DestroyWithUnit(unit, mount.GetSceneObject());

    const auto controller = New<WeaponController>();
    controller->Unit = unit;
    controller->StopAttackCondition = StopAttackCondition;
    controller->Weapon = Weapon->CreateWeapon(mount, unit, false);
    if (Weapon->OnAddAction) {
        Weapon->OnAddAction->Apply(unit, {unit});
    }
    if (ApplyHeroInitActions) {
        New<ExternalWeaponLoan>(*Battle::Active->Hero, unit, *controller->Weapon)->Begin();
    }
    return controller;
}

const TypeInfo* WeaponController::Creator::GetComponentType() const {
    return &TypeOf<WeaponController>();
}

void WeaponController::Update(float time) {
    const auto scope = Prof::Start(ProfMarkersUnit::WeaponController);
    // While the condition is met, StopAttack is called on every tick and the weapon's Update is
    // not, so whatever it counts there stands still.
    if (StopAttackCondition && StopAttackCondition->IsMet(*Unit)) {
        Weapon->StopAttack();
    } else {
        Weapon->Update(time);
    }
}

bool WeaponController::HasTarget() const {
    return Weapon->Aim && Weapon->Aim->HasTarget();
}

// Call this only when HasTarget is true: the aim is used here without a test.
Vector2 WeaponController::DirectionToTarget() const {
    return Weapon->Aim->DirectionToTarget();
}

WeaponAnimations& WeaponController::WeaponAnimations() const {
    return Weapon->Animations();
}

void WeaponController::OverrideWeapon(WeaponConfig& config) {
    // The parent and the offset are read before OnRemoved, while the old view is still in place.
    const Handle<Transform> parent = Weapon->View->GetTransform().Parent();
    const Vector3 position = Weapon->View->GetTransform().LocalPosition();
    Weapon->OnRemoved();

    const Ref<EvaluationContext> previous = EvaluationContext::Current();
    // The new weapon is made under its own configuration's context. The previous one is put back
    // afterwards, so that the caller goes on under the context it had.
    EvaluationContext::SetCurrent(config.Context);
    Weapon = config.CreateWeapon(*parent, Unit, false);
    EvaluationContext::SetCurrent(previous);

    // CreateWeapon is given only the parent, so the old offset is set by hand.
    Weapon->View->GetTransform().SetLocalPosition(position);
}

}
