/*
 * Computes a defence bonus for one hit on one receiver, as a fraction. GetBonus asks the condition
 * and then GetBonusImpl. The lerp family adds a step: its GetBonusImpl asks the subclass for a
 * power and uses that to choose a point between two limits. The receiver is a reference and so
 * must exist, while the dealer is a handle that may be empty.
 */
#include "battle/behaviours/vocabulary/bonuses/DefenceBonuses.h"

#include "battle/behaviours/vocabulary/EnemyClassCheck.h"
#include "battle/behaviours/vocabulary/bonuses/BonusConditionLogic.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DefenceBonuses::AbstractDefenceBonus, IDefenceBonus) {
    FIELD(Id);
    FIELD(Condition).Optional();
}

float DefenceBonuses::AbstractDefenceBonus::GetBonus(const Damage& damage, Unit& receiver) {
    return BonusConditionLogic::IsMet(Condition, damage, receiver) ? GetBonusImpl(damage, receiver) : 0.0f;
}

DESCRIBE(DefenceBonuses::ConstantBonus, DefenceBonuses::AbstractDefenceBonus) {
    FIELD(Bonus).Optional();
}

float DefenceBonuses::ConstantBonus::GetBonusImpl(const Damage& damage, Unit& receiver) {
    // A Bonus of 40 gives 0.4.
    return Evaluate(Bonus) / 100.0f;
}

DESCRIBE(DefenceBonuses::AbstractLerpBonus, DefenceBonuses::AbstractDefenceBonus) {
    FIELD(MinBonus).Optional();
    FIELD(MaxBonus).Optional();
}

// With limits of 20 and 60, a power of 0.5 gives 40 percent, returned as 0.4. This override is
// final, so subclasses shape the result through GetBonusPower and the limits.
float DefenceBonuses::AbstractLerpBonus::GetBonusImpl(const Damage& damage, Unit& receiver) {
    const float min = Evaluate(MinBonus);
    const float max = Evaluate(MaxBonus);
    return Math::Lerp(min, max, GetBonusPower(damage, receiver)) / 100.0f;
}

DESCRIBE(DefenceBonuses::ReceiverHealthToBonus, DefenceBonuses::AbstractLerpBonus) {
    FIELD(MinBonusHealth).Optional();
    FIELD(MaxBonusHealth).Optional();
}

// The limits may run downwards, as they do by default, from 100 to 0. At a quarter of full health
// the power is (25 - 100) / (0 - 100) = 0.75, and with the default bonuses that becomes a defence
// of 0.75.
float DefenceBonuses::ReceiverHealthToBonus::GetBonusPower(const Damage& damage, Unit& receiver) {
    const float weakestAt = Evaluate(MinBonusHealth);
    const float strongestAt = Evaluate(MaxBonusHealth);
    // Health comes as a share of 1 and is scaled by 100 to match the limits, which are in percent.
    return Math::InverseLerp(weakestAt, strongestAt, receiver.Health->NormalizedHealth() * 100.0f);
}

DESCRIBE(DefenceBonuses::All, IDefenceBonusCondition) {
    FIELD(Conditions).Optional();
}

bool DefenceBonuses::All::IsMet(const Damage& damage, Unit& receiver) {
    // The first condition that fails ends the search.
    return BonusConditionLogic::All(Conditions, damage, receiver);
}

DESCRIBE(DefenceBonuses::Any, IDefenceBonusCondition) {
    FIELD(Conditions).Optional();
}

bool DefenceBonuses::Any::IsMet(const Damage& damage, Unit& receiver) {
    return BonusConditionLogic::Any(Conditions, damage, receiver);
}

DESCRIBE(DefenceBonuses::Not, IDefenceBonusCondition) {
    FIELD(Condition).Optional();
}

bool DefenceBonuses::Not::IsMet(const Damage& damage, Unit& receiver) {
    return BonusConditionLogic::Not(Condition, damage, receiver);
}

DESCRIBE(DefenceBonuses::IsDealerEnemyType, IDefenceBonusCondition) {
    FIELD(Type);
}

bool DefenceBonuses::IsDealerEnemyType::IsMet(const Damage& damage, Unit& receiver) {
    return IsOfEnemyClass(damage.Dealer.Get(), Type);
}

DESCRIBE(DefenceBonuses::IsDealerNotEnemy, IDefenceBonusCondition) {}

bool DefenceBonuses::IsDealerNotEnemy::IsMet(const Damage& damage, Unit& receiver) {
    // The empty handle is tested first because the configuration is read through it. This is not
    // the negation of IsDealerEnemyType: an enemy of some other class meets neither.
    return !damage.Dealer || !Is<EnemyConfig>(damage.Dealer->Config);
}

DESCRIBE(DefenceBonuses::IsDamageType, IDefenceBonusCondition) {
    FIELD(DamageType);
}

bool DefenceBonuses::IsDamageType::IsMet(const Damage& damage, Unit& receiver) {
    // The match is exact, so a field left at None accepts only hits of type None.
    return damage.DamageType == DamageType;
}

DESCRIBE(DefenceBonuses::IsDistance, IDefenceBonusCondition) {
    FIELD(Distance);
}

bool DefenceBonuses::IsDistance::IsMet(const Damage& damage, Unit& receiver) {
    // The attack point is stored in the damage itself, so the distance can be tested even when the
    // hit has no dealer.
    return Distance.IsMet(Vector2::Distance(receiver.Transform->Position, damage.AttackPoint));
}

}
