/*
 * Puts a tower's burn on a unit, or renews the one it already has. Apply first looks for a burn of
 * any tower, which the manager recognises by the copies it made; only without one does it add its
 * own copy of the effect. That copy is built at first need, with the damage written in and the
 * periodic action tied to the weapon.
 */
#include "modes/tower_defence/towers/TurrholdApplyBurn.h"

#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/behaviours/vocabulary/actions/Combinators.h"
#include "battle/behaviours/vocabulary/actions/DamageActions.h"
#include "battle/behaviours/vocabulary/status/StatusEffectEndConditions.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Describe.h"
#include "modes/tower_defence/towers/TurrholdTowerManager.h"
#include "modes/tower_defence/towers/TurrholdWeaponContextAction.h"

namespace game {

DESCRIBE(TurrholdApplyBurn, IUnitAction) {
    FIELD(Manager).Optional();
    FIELD(Source).Optional();
    FIELD(BurnDamage);
    FIELD(BurnDuration);
    FIELD(SourceWeapon).Optional();
    FIELD(Clone).Optional();
}

namespace {

/// A running burn of any tower on the unit, or none.
Ref<StatusEffect> FindTowerBurn(Unit& unit, const TurrholdTowerManager& manager) {
    for (const Ref<StatusEffect>& effect : unit.Effects->GetEffects()) {
        if (effect->Config && manager.IsTurrholdBurn(*effect->Config)) {
            return effect;
        }
    }
    return {};
}

}

void TurrholdApplyBurn::Apply(Unit& unit, const UnitActionContext& context) {
    if (BurnDuration <= 0.0f || !Manager || !Source) {
        return;
    }
    const Ref<StatusEffect> burning = FindTowerBurn(unit, *Manager);
    if (burning) {
        auto* timed = Cast<StatusEffectEndConditions::ByTime>(burning->EndCondition.AsObject());
        // The time is only lengthened: with a BurnDuration of 3, a burn with 1 second left goes
        // back to 3 and one with 5 left stays. Either way the burn keeps the damage of the tower
        // that lit it.
        if (!timed || timed->RemainTime() < BurnDuration) {
            burning->EndCondition = New<StatusEffectEndConditions::ByTime>(BurnDuration);
        }
        return;
    }
    // A copy the manager has since forgotten is made anew; otherwise FindTowerBurn would not
    // recognise the burn it starts.
    if (!Clone || !Manager->IsTurrholdBurn(*Clone)) {
        MakeClone();
    }
    unit.Effects->AddEffect(context.Owner, *Clone, New<StatusEffectEndConditions::ByTime>(BurnDuration));
}

void TurrholdApplyBurn::MakeClone() {
    Clone = Manager->CreateBurnClone(*Source);
    // Must come before the wrapping, since WriteDamage does not look inside a
    // TurrholdWeaponContextAction.
    WriteDamage(Clone->PeriodicAction, BurnDamage);
    if (SourceWeapon && Clone->PeriodicAction) {
        const auto wrapper = New<TurrholdWeaponContextAction>();
        wrapper->Inner = Clone->PeriodicAction;
        wrapper->Weapon = SourceWeapon;
        Clone->PeriodicAction = wrapper;
    }
}

// Edits the tree in place, so the tree must belong to a private copy. Other kinds of action are
// left as they are.
void TurrholdApplyBurn::WriteDamage(const Ref<IUnitAction>& action, float damage) {
    if (auto* hit = Cast<UnitActions::Damage>(action.AsObject())) {
        hit->Value = New<ValueGetters::Value>(damage);
    } else if (auto* list = Cast<UnitActions::List>(action.AsObject())) {
        for (const Ref<IUnitAction>& element : list->Actions) {
            WriteDamage(element, damage);
        }
    } else if (auto* byCondition = Cast<UnitActions::ByCondition>(action.AsObject())) {
        WriteDamage(byCondition->Action, damage);
    }
}

}
