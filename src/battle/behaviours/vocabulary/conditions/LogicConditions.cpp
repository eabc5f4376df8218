/*
 * Combines and redirects other unit conditions, so that simple tests can be nested into a tree. A
 * call to IsMet at the root passes the same unit down through the children, except below
 * HeroProxy, which puts the hero in its place.
 */
#include "battle/behaviours/vocabulary/conditions/LogicConditions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitConditions::All, IUnitCondition) {
    FIELD(Conditions);
}

// Stops at the first condition that fails, so later ones are not run; entries must not be null.
bool UnitConditions::All::IsMet(Unit& unit) {
    return std::ranges::all_of(Conditions,
                               [&](const Ref<IUnitCondition>& condition) { return condition->IsMet(unit); });
}

DESCRIBE(UnitConditions::Any, IUnitCondition) {
    FIELD(Conditions);
}

// Stops at the first condition that is met.
bool UnitConditions::Any::IsMet(Unit& unit) {
    return std::ranges::any_of(Conditions,
                               [&](const Ref<IUnitCondition>& condition) { return condition->IsMet(unit); });
}

DESCRIBE(UnitConditions::Not, IUnitCondition) {
    FIELD(Condition);
}

bool UnitConditions::Not::IsMet(Unit& unit) {
    return !Condition->IsMet(unit);
}

DESCRIBE(UnitConditions::AlwaysTrue, IUnitCondition) {}

bool UnitConditions::AlwaysTrue::IsMet(Unit& unit) {
    return true;
}

DESCRIBE(UnitConditions::AlwaysFalse, IUnitCondition) {}

bool UnitConditions::AlwaysFalse::IsMet(Unit& unit) {
    return false;
}

DESCRIBE(UnitConditions::HeroProxy, IUnitCondition) {
    FIELD(Condition);
}

// The given unit is ignored. It needs an active battle with a hero, because neither pointer is
// tested here.
bool UnitConditions::HeroProxy::IsMet(Unit& unit) {
    return Condition->IsMet(*Battle::Active->Hero);
}

}
