/*
 * Computes a damage bonus for one hit, as a fraction. The damage type, receiver, dealer and attack
 * point travel together from GetBonus through the tree of conditions and, if that agrees, on to
 * GetBonusImpl. Receiver and dealer are pointers and may be null, so the conditions that read them
 * directly test them first.
 */
#include "battle/behaviours/vocabulary/bonuses/DamageBonuses.h"

#include "battle/behaviours/vocabulary/EnemyClassCheck.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/behaviours/vocabulary/bonuses/BonusConditionLogic.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DamageBonuses::AbstractDamageBonus, IDamageBonus) {
    FIELD(Id);
    FIELD(Condition).Optional();
}

float DamageBonuses::AbstractDamageBonus::GetBonus(DamageType damageType, Unit* receiver, Unit* dealer,
                                                   Vector2 attackPoint) {
    // The condition and the calculation get the same four values. A hit that fails the condition
    // gets 0, and the calculation does not run.
    const bool applies = BonusConditionLogic::IsMet(Condition, damageType, receiver, dealer, attackPoint);
    return applies ? GetBonusImpl(damageType, receiver, dealer, attackPoint) : 0.0f;
}

DESCRIBE(DamageBonuses::ConstantBonus, DamageBonuses::AbstractDamageBonus) {
    FIELD(Bonus).Optional();
}

float DamageBonuses::ConstantBonus::GetBonusImpl(DamageType damageType, Unit* receiver, Unit* dealer,
                                                 Vector2 attackPoint) {
    // A Bonus of 25 gives 0.25, whatever the hit.
    return Evaluate(Bonus) / 100.0f;
}

DESCRIBE(DamageBonuses::All, IDamageBonusCondition) {
    FIELD(Conditions).Optional();
}

bool DamageBonuses::All::IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) {
    // Conditions are asked in list order, and the first that fails settles the answer.
    return BonusConditionLogic::All(Conditions, damageType, receiver, dealer, attackPoint);
}

DESCRIBE(DamageBonuses::Any, IDamageBonusCondition) {
    FIELD(Conditions).Optional();
}

bool DamageBonuses::Any::IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) {
    // An empty element is enough for true, even when every other condition in the list fails.
    return BonusConditionLogic::Any(Conditions, damageType, receiver, dealer, attackPoint);
}

DESCRIBE(DamageBonuses::Not, IDamageBonusCondition) {
    FIELD(Condition).Optional();
}

// Negation also turns the answers given for a missing unit: IsDistance is false without a
// receiver, so a Not around it is true for such a hit.
bool DamageBonuses::Not::IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) {
    return BonusConditionLogic::Not(Condition, damageType, receiver, dealer, attackPoint);
}

DESCRIBE(DamageBonuses::IsReceiverEnemyType, IDamageBonusCondition) {
    FIELD(Type);
}

bool DamageBonuses::IsReceiverEnemyType::IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer,
                                               Vector2 attackPoint) {
    // The pointer goes on as it is, so the answer for a null receiver is up to IsOfEnemyClass.
    return IsOfEnemyClass(receiver, Type);
}

DESCRIBE(DamageBonuses::IsDamageType, IDamageBonusCondition) {
    FIELD(DamageType);
}

// The parameter's type is written with game:: because the field DamageType hides the type's name
// inside this class. The match is exact: a field left at None accepts only hits of type None.
bool DamageBonuses::IsDamageType::IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer,
                                        Vector2 attackPoint) {
    return damageType == DamageType;
}

DESCRIBE(DamageBonuses::IsDistance, IDamageBonusCondition) {
    FIELD(Distance);
}

bool DamageBonuses::IsDistance::IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) {
    // Measures to the attack point, not to the dealer. The receiver is tested first because its
    // position is read next.
    return receiver && Distance.IsMet(Vector2::Distance(receiver->Transform->Position, attackPoint));
}

DESCRIBE(DamageBonuses::IsReceiverCondition, IDamageBonusCondition) {
    FIELD(Condition).Optional();
}

bool DamageBonuses::IsReceiverCondition::IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer,
                                               Vector2 attackPoint) {
    // An empty condition is met even without a receiver. One that is set needs a unit to refer to,
    // so a null receiver fails it.
    return !Condition || (receiver && Condition->IsMet(*receiver));
}

DESCRIBE(DamageBonuses::IsDealerCondition, IDamageBonusCondition) {
    FIELD(Condition).Optional();
}

bool DamageBonuses::IsDealerCondition::IsMet(game::DamageType damageType, Unit* receiver, Unit* dealer,
                                             Vector2 attackPoint) {
    // The same rule for the dealer: a hit that nobody dealt fails whatever condition is set here.
    return !Condition || (dealer && Condition->IsMet(*dealer));
}

}
