/*
 * A condition and two actions on the unit's own status effects, which they find by comparing each
 * effect's config with Effect. OnInit refuses a null Effect, but the parameter is read again
 * whenever a task works, so a bound variable must go on holding an effect.
 */
#include "battle/behaviours/tasks/StatusEffectTasks.h"

#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Tasks::Actions::HasStatusEffect, ConditionTask) {
    FIELD(Effect);
    FIELD(IncludeRemoved);
}

DESCRIBE(Tasks::Actions::AddStatusEffect, ActionTask) {
    FIELD(Effect);
}

DESCRIBE(Tasks::Actions::RemoveStatusEffect, ActionTask) {
    FIELD(Effect);
}

namespace Tasks::Actions {
namespace {

std::string EffectName(const TreeParameter<Ref<StatusEffectConfig>>& effect) {
    // A bound parameter is shown even while its value is null; only an empty constant gets the
    // NULL text.
    return effect.IsBound() || effect.Value ? effect.ToString() : "status effect NULL";
}

}

std::string HasStatusEffect::NodeText() const {
    return "has " + EffectName(Effect);
}

std::string HasStatusEffect::OnInit() {
    return Get(Effect) ? "" : "Has status effect, null effect";
}

bool HasStatusEffect::OnCheck() {
    const UnitStatusEffects& effects = *Unit().Effects;
    const auto matches = [this](const Ref<StatusEffect>& effect) { return effect->Config == Get(Effect); };
    // The removed effects are searched only if IncludeRemoved is set and no current effect
    // matches.
    return std::ranges::any_of(effects.StatusEffects, matches) ||
           (IncludeRemoved && std::ranges::any_of(effects.RemovedStatusEffects, matches));
}

std::string AddStatusEffect::NodeText() const {
    return "Add " + EffectName(Effect);
}

std::string AddStatusEffect::OnInit() {
    return Get(Effect) ? "" : "Add status effect, null effect";
}

void AddStatusEffect::OnExecute() {
    // The result is not looked at: the task succeeds whatever AddEffect does.
    Unit().Effects->AddEffect(Unit(), *Get(Effect), {});
    EndAction(true);
}

std::string RemoveStatusEffect::NodeText() const {
    return "Remove " + EffectName(Effect);
}

std::string RemoveStatusEffect::OnInit() {
    return Get(Effect) ? "" : "Remove status effect, null effect";
}

void RemoveStatusEffect::OnExecute() {
    const Ref<UnitStatusEffects> effects = Unit().Effects;
    // A copy, because RemoveEffect may take entries out of the list and so break a loop over it.
    // Its references also keep the effects alive until the loop ends. With two matching effects
    // and one other, RemoveEffect is called twice; with no match the task still succeeds.
    const std::vector<Ref<StatusEffect>> snapshot = effects->StatusEffects;
    for (const Ref<StatusEffect>& effect : snapshot) {
        if (effect->Config == Get(Effect)) {
            effects->RemoveEffect(*effect);
        }
    }
    EndAction(true);
}

}

}
