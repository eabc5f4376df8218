/*
 * Replaces a tower unit's weapon with a copy that carries the level's numbers. Apply copies the
 * current config, writes damage, range and fire rate into it, rewires its projectile actions and
 * only then hands it to the weapon controller. The rewiring walks down from init actions through
 * hit actions to unit actions, and swaps those that add the shared burn or freeze effect for tower
 * actions with the level's values.
 */
#include "modes/tower_defence/towers/TurrholdOverrideWeapon.h"

#include "battle/behaviours/components/WeaponController.h"
#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/behaviours/vocabulary/actions/Combinators.h"
#include "battle/behaviours/vocabulary/actions/StatusEffectActions.h"
#include "battle/behaviours/vocabulary/projectiles/ProjectileActions.h"
#include "battle/behaviours/vocabulary/projectiles/ProjectileHitActions.h"
#include "battle/behaviours/vocabulary/projectiles/ProjectileInitActions.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/Weapon.h"
#include "core/interfaces/IInitializable.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"
#include "modes/tower_defence/towers/TurrholdApplyBurn.h"
#include "modes/tower_defence/towers/TurrholdApplyFreeze.h"
#include "modes/tower_defence/towers/TurrholdTowerManager.h"

namespace game {

DESCRIBE(TurrholdOverrideWeapon, IUnitAction) {
    FIELD(Damage);
    FIELD(Range);
    FIELD(Firerate);
    FIELD(FreezDuration);
    FIELD(FreezEffect).Optional();
    FIELD(BurnDamage);
    FIELD(BurnDuration);
    FIELD(BurnEffect).Optional();
    FIELD(Manager).Optional();
}

void TurrholdOverrideWeapon::Apply(Unit& unit, const UnitActionContext& context) {
    WeaponController* controller = unit.GetComponent<WeaponController>();
    if (!controller || !controller->Weapon) {
        return;
    }
    // The changes below go to a copy, so that other users of the config keep their values.
    const Ref<WeaponConfig> copy = Clone(*controller->Weapon->Config);
    // The manager holds a reference to the copy until its DestroyRuntimeClones.
    if (Manager) {
        Manager->RegisterWeaponClone(copy);
    }
    copy->CustomDamage = New<ValueGetters::Value>(Damage);
    copy->Range = Range;
    // An interval, not a rate: two shots a second is 0.5.
    copy->Firerate = New<ValueGetters::Value>(Firerate);
    Rewire(*copy);
    controller->OverrideWeapon(*copy);
    // A mover that has an Init runs it again, after the new weapon is in place.
    if (auto* initializable = Cast<IInitializable>(unit.Move.AsObject())) {
        initializable->Init();
    }
}

// Only ranged weapons are rewired; others take just the new numbers.
void TurrholdOverrideWeapon::Rewire(WeaponConfig& copy) {
    auto* ranged = Cast<RangedWeaponConfig>(&copy);
    if (!ranged) {
        return;
    }
    // Rewired even at a BurnDuration of 0, where TurrholdApplyBurn does nothing, so the weapon's
    // own burn action is gone at such a level. The manager is required because it makes and
    // recognises the burn copies.
    if (BurnEffect && Manager) {
        ranged->ProjectileInitAction =
            WalkInit(ranged->ProjectileInitAction, *BurnEffect, &TurrholdOverrideWeapon::MakeBurn, copy);
    }
    // At 0 seconds the weapon's own freeze action stays. This walk passes over the burn actions
    // put in above, as they are of no kind it looks into.
    if (FreezEffect && FreezDuration > 0.0f) {
        ranged->ProjectileInitAction =
            WalkInit(ranged->ProjectileInitAction, *FreezEffect, &TurrholdOverrideWeapon::MakeFreeze, copy);
    }
}

// Edits lists and hit actions in place and returns the action it was given, so the tree must
// belong to the weapon copy. Only unit actions are exchanged, at the bottom of the walk.
Ref<IProjectileInitAction> TurrholdOverrideWeapon::WalkInit(const Ref<IProjectileInitAction>& action,
                                                            const StatusEffectConfig& target, MakeReplacement make,
                                                            WeaponConfig& copy) const {
    if (auto* list = Cast<ProjectileInitActions::List>(action.AsObject())) {
        for (Ref<IProjectileInitAction>& element : list->Actions) {
            element = WalkInit(element, target, make, copy);
        }
    } else if (auto* hit = Cast<ProjectileInitActions::ProjectileHitAction>(action.AsObject())) {
        hit->Action = WalkHit(hit->Action, target, make, copy);
    }
    return action;
}

// The middle step: goes into nested lists and into hit actions that carry a unit action, and
// leaves other kinds alone.
Ref<IProjectileHitAction> TurrholdOverrideWeapon::WalkHit(const Ref<IProjectileHitAction>& action,
                                                          const StatusEffectConfig& target, MakeReplacement make,
                                                          WeaponConfig& copy) const {
    if (auto* list = Cast<ProjectileHitActions::List>(action.AsObject())) {
        for (Ref<IProjectileHitAction>& element : list->Actions) {
            element = WalkHit(element, target, make, copy);
        }
    } else if (auto* unitAction = Cast<ProjectileActions::UnitAction>(action.AsObject())) {
        unitAction->Action = WalkUnitAction(unitAction->Action, target, make, copy);
    }
    return action;
}

Ref<IUnitAction> TurrholdOverrideWeapon::WalkUnitAction(const Ref<IUnitAction>& action,
                                                        const StatusEffectConfig& target, MakeReplacement make,
                                                        WeaponConfig& copy) const {
    // Compares by identity, so the copied action must still point at the shared effect object. A
    // list of a damage action and an add of BurnEffect comes out as the same damage action
    // followed by a TurrholdApplyBurn.
    if (auto* add = Cast<UnitActions::AddStatusEffect>(action.AsObject())) {
        return add->Effect.Get() == &target ? (this->*make)(copy) : action;
    }
    if (auto* list = Cast<UnitActions::List>(action.AsObject())) {
        for (Ref<IUnitAction>& element : list->Actions) {
            element = WalkUnitAction(element, target, make, copy);
        }
    } else if (auto* byCondition = Cast<UnitActions::ByCondition>(action.AsObject())) {
        byCondition->Action = WalkUnitAction(byCondition->Action, target, make, copy);
    }
    return action;
}

Ref<IUnitAction> TurrholdOverrideWeapon::MakeBurn(WeaponConfig& copy) const {
    const auto burn = New<TurrholdApplyBurn>();
    burn->Manager = Manager;
    burn->Source = BurnEffect;
    burn->BurnDamage = BurnDamage;
    burn->BurnDuration = BurnDuration;
    // Lets TurrholdApplyBurn wrap the burn's periodic action with this weapon.
    burn->SourceWeapon = copy;
    return burn;
}

Ref<IUnitAction> TurrholdOverrideWeapon::MakeFreeze(WeaponConfig& copy) const {
    const auto freeze = New<TurrholdApplyFreeze>();
    freeze->FreezEffect = FreezEffect;
    freeze->FreezDuration = FreezDuration;
    return freeze;
}

}
