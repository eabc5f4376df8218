#pragma once

#include "battle/behaviours/vocabulary/IUnitCondition.h"

namespace game {

class Unit;

namespace UnitConditions {

/// Every condition is met; so is an empty list.
class All final : public IUnitCondition {
public:
    std::vector<Ref<IUnitCondition>> Conditions;

    bool IsMet(Unit& unit) override;
};

/// Some condition is met; an empty list is not.
class Any final : public IUnitCondition {
public:
    std::vector<Ref<IUnitCondition>> Conditions;

    bool IsMet(Unit& unit) override;
};

/// The condition is not met.
class Not final : public IUnitCondition {
public:
    Ref<IUnitCondition> Condition;

    bool IsMet(Unit& unit) override;
};

/// Met by every unit.
class AlwaysTrue final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

/// Met by no unit.
class AlwaysFalse final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

/// Tests the hero instead of the unit.
class HeroProxy final : public IUnitCondition {
public:
    Ref<IUnitCondition> Condition;

    bool IsMet(Unit& unit) override;
};

}

}
