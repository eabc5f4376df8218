#pragma once

#include "battle/behaviours/vocabulary/IUnitSelector.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"

namespace game {

class IUnitCondition;
class IValueGetter;
class Unit;

namespace UnitSelectors {

/// The player's hero: one entry, which is empty when there is no hero.
class Hero final : public IUnitSelector {
public:
    std::vector<Handle<Unit>> GetUnits() override;
};

/// Every hero, the bots included.
class Heroes final : public IUnitSelector {
public:
    std::vector<Handle<Unit>> GetUnits() override;
};

/// The units that meet a condition, in the battle's order.
class UnitByCondition final : public IUnitSelector {
public:
    Ref<IUnitCondition> Condition;

    std::vector<Handle<Unit>> GetUnits() override;
};

/// At most one unit, picked at random.
class RandomUnit final : public IUnitSelector {
public:
    Ref<IUnitCondition> Condition;  ///< Optional.

    std::vector<Handle<Unit>> GetUnits() override;
};

/// Several units, picked at random and in random order.
class RandomUnits final : public IUnitSelector {
public:
    Ref<IUnitCondition> Condition;  ///< Optional.
    Ref<IValueGetter> Count = New<ValueGetters::Value>(1.0f);
    bool Unique = true;
    bool CanBeNotUniqueWhenNotEnough = false;  ///< The picks repeat until there are Count of them.

    std::vector<Handle<Unit>> GetUnits() override;
};

}

}
