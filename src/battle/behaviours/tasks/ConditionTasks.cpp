/*
 * Answers yes-or-no questions about a unit for its behaviour tree. Each OnCheck reads the unit's
 * present state and compares it with the task's parameters, fetched through Get at that moment, so
 * nothing is remembered between checks. NodeText puts the same parameters into a readable label.
 */
#include "battle/behaviours/tasks/ConditionTasks.h"

#include "battle/runtime/core/BattleTargets.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Tasks::Conditions::CheckAttackNotLocked, ConditionTask) {}

DESCRIBE(Tasks::Conditions::CheckDistanceToHero, ConditionTask) {
    FIELD(checkType);
    FIELD(valueB);
    FIELD(differenceThreshold);
}

DESCRIBE(Tasks::Conditions::CheckHealthPercent, ConditionTask) {
    FIELD(CheckType);
    FIELD(Health);
    FIELD(differenceThreshold);
}

DESCRIBE(Tasks::Conditions::CheckTimer, ConditionTask) {
    FIELD(Id);
}

DESCRIBE(Tasks::Conditions::IsHeroMoving, ConditionTask) {
    FIELD(Value);
}

DESCRIBE(Tasks::Conditions::IsMoving, ConditionTask) {
    FIELD(Value);
}

namespace Tasks::Conditions {

bool CheckAttackNotLocked::OnCheck() {
    return !Unit().AttackLocker.IsLocked();
}

std::string CheckDistanceToHero::NodeText() const {
    return Format("DistanceToHero{0}{1}", ComparisonSign(checkType), valueB.ToString());
}

bool CheckDistanceToHero::OnCheck() {
    return Compare(Unit().DistanceToHero, checkType, Get(valueB), differenceThreshold);
}

std::string CheckHealthPercent::NodeText() const {
    return Format("Health{0}{1}%", ComparisonSign(CheckType), Health.ToString());
}

bool CheckHealthPercent::OnCheck() {
    // NormalizedHealth is compared as a fraction, so a Health of 30 becomes 0.3. The threshold is
    // not divided: 0.05 stands for 5 percentage points.
    return Compare(Unit().Health->NormalizedHealth(), CheckType, Get(Health) / 100.0f, differenceThreshold);
}

std::string CheckTimer::NodeText() const {
    return Format("timer {0} has expired", Id.ToString());
}

bool CheckTimer::OnCheck() {
    // A timer at exactly 0 already counts as expired.
    return Unit().GetTimer(Get(Id)) <= 0.0f;
}

std::string IsHeroMoving::NodeText() const {
    return Format("Is Hero Moving == {0}", Value.ToString());
}

bool IsHeroMoving::OnCheck() {
    const Ref<IBattleTarget>& target = Unit().Target;
    // The checks run from left to right, each guarding the next access. A missing or invalid
    // target gives false even when Value is false, so "not moving" does not cover "no hero".
    return target && target->Valid() && target->GetUnit() && target->GetUnit()->Move->IsMoving() == Get(Value);
}

std::string IsMoving::NodeText() const {
    return Format("Is Moving == {0}", Value.ToString());
}

bool IsMoving::OnCheck() {
    return Unit().Move->IsMoving() == Get(Value);
}

}

}
