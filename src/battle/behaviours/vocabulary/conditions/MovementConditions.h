#pragma once

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/units/unit/AddedVelocity.h"
#include "core/math/Comparator.h"

namespace game {

class IValueGetter;
class Unit;

namespace UnitConditions {

/// The unit is moving.
class IsMoving final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

/// The unit would take a push of this type now.
class CanAddVelocity final : public IUnitCondition {
public:
    AddedVelocityType Type = AddedVelocityType::None;

    bool IsMet(Unit& unit) override;
};

/// Tests the unit's speed multiplier.
class SpeedMultiplayer final : public IUnitCondition {
public:
    ComparatorFloat Condition;

    bool IsMet(Unit& unit) override;
};

/// The unit is at most this far from its target, which need not be the hero.
class InRangeFromHero final : public IUnitCondition {
public:
    Ref<IValueGetter> Range;

    bool IsMet(Unit& unit) override;
};

/// The unit is within the main camera's view, its edge included.
class VisibleInScreen final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

}

}
