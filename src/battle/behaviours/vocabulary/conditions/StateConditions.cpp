/*
 * Tests a unit's present state: its timers, status effects, kill lock and health. The answers are
 * read from the unit's Health and Effects components at the moment of the call, and nothing is
 * cached between calls.
 */
#include "battle/behaviours/vocabulary/conditions/StateConditions.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// Effects match when they share the same configuration object. Two effects made from one
// configuration count as 2.
int CountEffects(const Unit& unit, const Ref<StatusEffectConfig>& config, bool includeRemoved) {
    int count = 0;
    for (const Ref<StatusEffect>& effect : unit.Effects->GetEffects({}, includeRemoved)) {
        if (effect->Config == config) {
            ++count;
        }
    }
    return count;
}

}

DESCRIBE(UnitConditions::CheckCooldown, IUnitCondition) {
    FIELD(TimerId);
}

// The empty id is settled first, so GetTimer is not asked for it. A timer at exactly 0 has run
// down.
bool UnitConditions::CheckCooldown::IsMet(Unit& unit) {
    return TimerId.empty() || unit.GetTimer(TimerId) <= 0.0f;
}

DESCRIBE(UnitConditions::HasLockInstantKill, IUnitCondition) {
    FIELD(LockInstantKill);
}

bool UnitConditions::HasLockInstantKill::IsMet(Unit& unit) {
    return unit.Health->LockInstantKill == LockInstantKill;
}

DESCRIBE(UnitConditions::HasStatusEffect, IUnitCondition) {
    FIELD(Effect);
    FIELD(IncludeRemoved);
}

// Removed effects are looked for by counting; otherwise the component's own lookup answers. Effect
// must be set for that lookup, since it is dereferenced.
bool UnitConditions::HasStatusEffect::IsMet(Unit& unit) {
    return IncludeRemoved ? CountEffects(unit, Effect, true) > 0 : unit.Effects->HasEffect(*Effect);
}

DESCRIBE(UnitConditions::HasStatusEffectCount, IUnitCondition) {
    FIELD(Condition);
    FIELD(Effect);
    FIELD(IncludeRemoved);
}

bool UnitConditions::HasStatusEffectCount::IsMet(Unit& unit) {
    return Condition.IsMet(CountEffects(unit, Effect, IncludeRemoved));
}

DESCRIBE(UnitConditions::Health, IUnitCondition) {
    FIELD(Value);
}

bool UnitConditions::Health::IsMet(Unit& unit) {
    return Value.IsMet(unit.Health->Health);
}

DESCRIBE(UnitConditions::HealthPercent, IUnitCondition) {
    FIELD(Percent);
}

// Percent is written on a scale of 0 to 100: a unit with a quarter of its health gives 0.25 * 100
// = 25.
bool UnitConditions::HealthPercent::IsMet(Unit& unit) {
    return Percent.IsMet(unit.Health->NormalizedHealth() * 100.0f);
}

DESCRIBE(UnitConditions::HealthIsFull, IUnitCondition) {}

// Uses "at least", so health above the maximum also counts as full.
bool UnitConditions::HealthIsFull::IsMet(Unit& unit) {
    return unit.Health->Health >= unit.Health->MaxHealth();
}

}
