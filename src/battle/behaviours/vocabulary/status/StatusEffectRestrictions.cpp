/*
 * Decides whether a status effect is forbidden on a unit, where true means forbidden. List
 * combines the answers of other restrictions and can hold further lists, while the rest each make
 * a single test of the effect or the unit.
 */
#include "battle/behaviours/vocabulary/status/StatusEffectRestrictions.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(StatusEffectRestrictions::List::Type, Any, All);

DESCRIBE(StatusEffectRestrictions::List, IStatusEffectRestriction) {
    FIELD(MatchType);
    FIELD(Restrictions);
}

bool StatusEffectRestrictions::List::IsRestrict(StatusEffectConfig& effect, Unit& unit) {
    const auto forbids = [&](const Ref<IStatusEffectRestriction>& element) {
        return element->IsRestrict(effect, unit);
    };
    // Both searches stop at the first element that settles the answer. For a living unit that
    // already carries the effect, a list of UnitDead and HasSame forbids it under Any but not
    // under All. An empty list under Any forbids nothing.
    if (MatchType == Type::All) {
        return std::ranges::all_of(Restrictions, forbids);
    }
    return std::ranges::any_of(Restrictions, forbids);
}

DESCRIBE(StatusEffectRestrictions::HasEffect, IStatusEffectRestriction) {
    FIELD(Restrict);
}

bool StatusEffectRestrictions::HasEffect::IsRestrict(StatusEffectConfig& effect, Unit& unit) {
    // Compares identity, not content: a different config with equal settings is not matched.
    return Restrict == &effect;
}

DESCRIBE(StatusEffectRestrictions::UnitDead, IStatusEffectRestriction) {}

bool StatusEffectRestrictions::UnitDead::IsRestrict(StatusEffectConfig& effect, Unit& unit) {
    return unit.Health->IsDead;
}

DESCRIBE(StatusEffectRestrictions::HasSame, IStatusEffectRestriction) {}

bool StatusEffectRestrictions::HasSame::IsRestrict(StatusEffectConfig& effect, Unit& unit) {
    return unit.Effects->HasEffect(effect);
}

}
