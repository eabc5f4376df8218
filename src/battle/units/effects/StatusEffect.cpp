/*
 * Runs one status effect from creation to the removal of its visuals. Create applies the add
 * action, Update drives the periodic action and the end condition, and removal goes through the
 * carrier's UnitStatusEffects, which calls OnRemoveCompleted at the end.
 */
#include "battle/units/effects/StatusEffect.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/IUnitFx.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "core/values/IValueGetter.h"

namespace game {

Ref<StatusEffect> StatusEffect::Create(Handle<game::Unit> owner, StatusEffectConfig& config, game::Unit& unit,
                                       Ref<StatusEffectEndCondition> endCondition) {
    const auto effect = New<StatusEffect>();
    effect->Owner = owner;
    effect->Config = config;
    effect->Unit = unit;
    effect->EndCondition = std::move(endCondition);
    effect->Context = EvaluationContext::Current();
    effect->PeriodicTime = config.PeriodicTime ? config.PeriodicTime->Get() : 0.0f;

    // The carrier's list does not hold the effect yet, so the add action cannot find it there.
    effect->Apply(config.AddAction);
    if (const Ref<IUnitFx> fx = config.Fx ? config.Fx->Add(*effect, unit) : nullptr) {
        effect->FXs.push_back(fx);
    }
    return effect;
}

void StatusEffect::Update(float time) {
    // Actions and conditions below are evaluated in the context the effect was created in, not in
    // whichever was current last.
    EvaluationContext::SetCurrent(Context);

    PeriodicElapsedTime += time;
    if (Config->PeriodicAction && PeriodicElapsedTime >= PeriodicTime) {
        const auto scope = Prof::Start(ProfMarkersUnit::StatusEffectPeriodic);
        // Subtracting keeps the remainder: with a period of 1 and steps of 0.4, the third step
        // reaches 1.2, applies the action and leaves 0.2. One update applies it at most once.
        PeriodicElapsedTime -= PeriodicTime;
        Apply(Config->PeriodicAction);
    }

    if (EndCondition) {
        const auto scope = Prof::Start(ProfMarkersUnit::StatusEffectEndCondition);
        if (!EndCondition->Update(time)) {
            Unit->Effects->RemoveEffect(*this);
        }
    }
}

bool StatusEffect::IsRestrict(StatusEffectConfig& config, game::Unit& unit) const {
    return Config->IsRestrict(config, unit);
}

void StatusEffect::OnRemoveCompleted() {
    // The list is emptied first, so a second call finds nothing to remove.
    for (const Ref<IUnitFx>& fx : std::exchange(FXs, {})) {
        fx->Remove();
    }
}

void StatusEffect::Apply(const Ref<IUnitAction>& action) const {
    if (action) {
        action->Apply(*Unit, {Owner});
    }
}

}
