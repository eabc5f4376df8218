/*
 * Freezes a unit for a set time, or lengthens the freeze it has. A running freeze is looked up by
 * the shared effect, so towers with the same effect renew one freeze between them.
 */
#include "modes/tower_defence/towers/TurrholdApplyFreeze.h"

#include "battle/behaviours/vocabulary/status/StatusEffectEndConditions.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdApplyFreeze, IUnitAction) {
    FIELD(FreezEffect).Optional();
    FIELD(FreezDuration);
}

void TurrholdApplyFreeze::Apply(Unit& unit, const UnitActionContext& context) {
    if (FreezDuration <= 0.0f || !FreezEffect) {
        return;
    }
    const Ref<StatusEffect> frozen = unit.Effects->FindEffect(*FreezEffect);
    if (!frozen) {
        unit.Effects->AddEffect(context.Owner, *FreezEffect, New<StatusEffectEndConditions::ByTime>(FreezDuration));
        return;
    }
    auto* timed = Cast<StatusEffectEndConditions::ByTime>(frozen->EndCondition.AsObject());
    // An end condition that is not timed counts as 0 seconds left and is replaced. With a
    // FreezDuration of 2, a freeze with 0.5 left gets 2 and one with 3 left keeps it.
    const float remaining = timed ? timed->RemainTime() : 0.0f;
    if (remaining < FreezDuration) {
        frozen->EndCondition = New<StatusEffectEndConditions::ByTime>(FreezDuration);
    }
}

}
