/*
 * Computes a bonus to the critical chance against a receiver, as a fraction. GetBonus first asks
 * the condition, then the subclass through GetBonusImpl. All, Any and Not nest into a tree, whose
 * leaves hand the receiver to a general unit condition.
 */
#include "battle/behaviours/vocabulary/bonuses/CritChanceBonuses.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/behaviours/vocabulary/bonuses/BonusConditionLogic.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(CritChanceBonuses::AbstractCritChanceBonus, ICritChanceBonus) {
    FIELD(Id);
    FIELD(Condition).Optional();
}

// When the condition fails, GetBonusImpl is not called, so its value is not evaluated either.
float CritChanceBonuses::AbstractCritChanceBonus::GetBonus(Unit& receiver) {
    return BonusConditionLogic::IsMet(Condition, receiver) ? GetBonusImpl(receiver) : 0.0f;
}

DESCRIBE(CritChanceBonuses::ConstantBonus, CritChanceBonuses::AbstractCritChanceBonus) {
    FIELD(Bonus).Optional();
}

// Turns percent into a fraction: the default 100 gives 1.0, and 25 gives 0.25.
float CritChanceBonuses::ConstantBonus::GetBonusImpl(Unit& receiver) {
    return Evaluate(Bonus) / 100.0f;
}

DESCRIBE(CritChanceBonuses::All, ICritChanceBonusCondition) {
    FIELD(Conditions).Optional();
}

bool CritChanceBonuses::All::IsMet(Unit& receiver) {
    return BonusConditionLogic::All(Conditions, receiver);
}

DESCRIBE(CritChanceBonuses::Any, ICritChanceBonusCondition) {
    FIELD(Conditions).Optional();
}

bool CritChanceBonuses::Any::IsMet(Unit& receiver) {
    return BonusConditionLogic::Any(Conditions, receiver);
}

DESCRIBE(CritChanceBonuses::Not, ICritChanceBonusCondition) {
    FIELD(Condition).Optional();
}

// An empty slot gives true here as well as in IsMet, so this is no strict opposite: a Not around
// an empty Not gives false.
bool CritChanceBonuses::Not::IsMet(Unit& receiver) {
    return BonusConditionLogic::Not(Condition, receiver);
}

DESCRIBE(CritChanceBonuses::IsReceiverCondition, ICritChanceBonusCondition) {
    FIELD(Condition).Optional();
}

bool CritChanceBonuses::IsReceiverCondition::IsMet(Unit& receiver) {
    return BonusConditionLogic::IsMet(Condition, receiver);
}

}
