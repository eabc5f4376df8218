/*
 * Decides whether a hit meets a condition that may be nested. The combining kinds pass their own
 * conditions, the damage and the receiver on to BonusConditionLogic, while the damage type test
 * compares the hit directly.
 */
#include "battle/behaviours/executors/DamageConditions.h"

#include "battle/behaviours/vocabulary/bonuses/BonusConditionLogic.h"
#include "battle/units/Damage.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DamageConditions::All, DamageConditions::IDamageCondition) {
    FIELD(Conditions).Optional();
}

DESCRIBE(DamageConditions::Any, DamageConditions::IDamageCondition) {
    FIELD(Conditions).Optional();
}

DESCRIBE(DamageConditions::Not, DamageConditions::IDamageCondition) {
    FIELD(Condition).Optional();
}

DESCRIBE(DamageConditions::IsDamageType, DamageConditions::IDamageCondition) {
    FIELD(DamageType);
}

namespace DamageConditions {

bool All::IsMet(const Damage& damage, Unit& receiver) {
    return BonusConditionLogic::All(Conditions, damage, receiver);
}

bool Any::IsMet(const Damage& damage, Unit& receiver) {
    return BonusConditionLogic::Any(Conditions, damage, receiver);
}

bool Not::IsMet(const Damage& damage, Unit& receiver) {
    return BonusConditionLogic::Not(Condition, damage, receiver);
}

// The receiver plays no part. The match is exact, so the default None is met by hits whose own
// type is None, not by every hit.
bool IsDamageType::IsMet(const Damage& damage, Unit& receiver) {
    return damage.DamageType == DamageType;
}

}

}
