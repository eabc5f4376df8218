/*
 * Keeps the list of status effects on one unit and decides what adding and removing mean for it.
 * AddEffect checks permission, then lets Stack reuse or clear what is there, and creates a new
 * effect only if none took the addition. Removal by effect, by configuration, by an end condition
 * or on return to the pool goes through one RemoveEffect, which honours permanence and stacks.
 * Since actions and listeners may change the list, loops that call them work on a copy.
 */
#include "battle/units/effects/UnitStatusEffects.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/unit/Unit.h"
#include "engine/object/Log.h"

#include <algorithm>

namespace game {

using StackType = StatusEffectConfig::StackType;

UnitStatusEffects::UnitStatusEffects(game::Unit& unit) : Unit(unit) {}

bool UnitStatusEffects::CanAddEffect(StatusEffectConfig& config) const {
    if (LockAddEffects || (config.ApplyTo && !config.ApplyTo->IsMet(*Unit))) {
        return false;
    }
    // The effects already there are asked about the new one, not the reverse. One of the same
    // configuration is asked too, so an effect can forbid its own repetition.
    return std::ranges::none_of(StatusEffects, [&](const auto& effect) { return effect->IsRestrict(config, *Unit); });
}

Ref<StatusEffect> UnitStatusEffects::AddEffect(Handle<game::Unit> owner, StatusEffectConfig& config,
                                               Ref<StatusEffectEndCondition> endCondition) {
    if (!CanAddEffect(config)) {
        return {};
    }
    if (const Ref<StatusEffect> existing = Stack(config, endCondition)) {
        return existing;
    }
    const Ref<StatusEffect> effect = StatusEffect::Create(owner, config, *Unit, std::move(endCondition));
    StatusEffects.push_back(effect);
    OnAddStatusEffect(*effect);
    return effect;
}

Ref<StatusEffect> UnitStatusEffects::Stack(const StatusEffectConfig& config,
                                           Ref<StatusEffectEndCondition>& endCondition) {
    if (config.Stack == StackType::None) {
        return {};
    }
    if (config.Stack == StackType::RemoveExisted) {
        // Permanent effects survive this, and the new one is then added beside them.
        RemoveEffect(config);
        return {};
    }
    if (config.Stack == StackType::UseExistedAddStack && endCondition) {
        Log::Error("End Condition not supported for StatusEffect with StackType == UseExistedAddStack");
        // Clears the caller's variable through the reference, so a first effect created after this
        // has no end condition either.
        endCondition = {};
    }
    const Ref<StatusEffect> existing = FindEffect(config);
    if (existing) {
        existing->EndCondition = endCondition;
        // The count rises for UseExisted too, but RemoveEffect heeds it only for
        // UseExistedAddStack. After three additions the former goes at the first removal, the
        // latter at the third.
        ++existing->StackCount;
    }
    return existing;
}

bool UnitStatusEffects::RemoveEffect(StatusEffect& effect) {
    if (effect.IsPermanent()) {
        return false;
    }
    --effect.StackCount;
    if (effect.Config->Stack == StackType::UseExistedAddStack && effect.StackCount > 0) {
        return false;
    }
    // Keeps the effect alive once the list has let go of it, since the steps below still use it.
    const Ref<StatusEffect> removed = effect;
    // An effect that is no longer listed stops here, so its remove action does not run a second
    // time.
    if (std::erase(StatusEffects, removed) == 0) {
        return false;
    }
    effect.Apply(effect.Config->RemoveAction);
    OnRemoveStatusEffect(effect);
    RemovedStatusEffects.push_back(removed);
    effect.OnRemoveCompleted();
    return true;
}

bool UnitStatusEffects::RemoveEffect(const StatusEffectConfig& config) {
    bool anyWent = false;
    // Iterates over a copy because RemoveEffect erases from the list. A stacked effect loses one
    // stack per call.
    for (const Ref<StatusEffect>& effect : std::vector(StatusEffects)) {
        if (effect->Config == &config && RemoveEffect(*effect)) {
            anyWent = true;
        }
    }
    return anyWent;
}

Ref<StatusEffect> UnitStatusEffects::FindEffect(const StatusEffectConfig& config) const {
    for (const Ref<StatusEffect>& effect : StatusEffects) {
        if (effect->Config == &config) {
            return effect;
        }
    }
    return {};
}

bool UnitStatusEffects::HasEffect(const StatusEffectConfig& config) const {
    return static_cast<bool>(FindEffect(config));
}

LazySequence<Ref<StatusEffect>> UnitStatusEffects::GetEffects(Filter filter, bool includeRemoved) const {
    // By index, since the reader may add and remove effects.
    for (size_t index = 0; index < StatusEffects.size(); ++index) {
        if (!filter || filter(*StatusEffects[index])) {
            co_yield StatusEffects[index];
        }
    }
    // Follows the active effects, so one that the reader removed during the first loop can turn up
    // here.
    for (size_t index = 0; includeRemoved && index < RemovedStatusEffects.size(); ++index) {
        if (!filter || filter(*RemovedStatusEffects[index])) {
            co_yield RemovedStatusEffects[index];
        }
    }
}

void UnitStatusEffects::Update(float time) {
    if (StatusEffects.empty()) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersUnit::StatusEffectsUpdate);
    // Updates may add or remove effects. Added ones wait for the next update, and the member keeps
    // its capacity between calls.
    _statusEffectForeachPoolForUpdate = StatusEffects;
    for (const Ref<StatusEffect>& effect : _statusEffectForeachPoolForUpdate) {
        effect->Update(time);
    }
}

void UnitStatusEffects::OnDeath() {
    for (const Ref<StatusEffect>& effect : std::vector(StatusEffects)) {
        effect->Apply(effect->Config->DeathAction);
    }
}

void UnitStatusEffects::ReturnToPool() {
    for (const Ref<StatusEffect>& effect : std::vector(StatusEffects)) {
        RemoveEffect(*effect);
    }
    // Permanent effects and those with stacks left are still listed. They lose their visuals
    // without a remove action.
    for (const Ref<StatusEffect>& effect : StatusEffects) {
        effect->OnRemoveCompleted();
    }
}

}
