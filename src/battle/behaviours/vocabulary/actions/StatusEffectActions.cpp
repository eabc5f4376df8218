/*
 * Adds a status effect to a unit, or removes those that share a config.
 */
#include "battle/behaviours/vocabulary/actions/StatusEffectActions.h"

#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::AddStatusEffect, IUnitAction) {
    FIELD(Effect);
    FIELD(EndCondution).Optional();
}

void UnitActions::AddStatusEffect::Apply(Unit& unit, const UnitActionContext& context) {
    // The end condition is created anew on each application, so one action can serve many units
    // without handing them the same creator result.
    unit.Effects->AddEffect(context.Owner, *Effect, EndCondution ? EndCondution->Create() : nullptr);
}

DESCRIBE(UnitActions::RemoveStatusEffect, IUnitAction) {
    FIELD(Effect);
}

void UnitActions::RemoveStatusEffect::Apply(Unit& unit, const UnitActionContext& context) {
    // Collected first, because removing an effect can change the list being walked.
    std::vector<Ref<StatusEffect>> matching;
    for (const Ref<StatusEffect>& effect : unit.Effects->GetEffects()) {
        if (effect->Config == Effect) {
            matching.push_back(effect);
        }
    }
    for (const Ref<StatusEffect>& effect : matching) {
        unit.Effects->RemoveEffect(*effect);
    }
}

}
