#pragma once

#include "battle/behaviours/executors/StaticConditions.h"
#include "battle/behaviours/level/Condition.h"
#include "core/math/Comparator.h"

namespace game {

class IUnitCondition;

namespace UnitSelectors {
class IUnitSelector;
}

namespace Conditions::Unit {

/// Met while the unit that was selected first, when the condition was made, passes a test. Never met without one.
class UnitCondition final : public IConditionCreator {
public:
    Ref<UnitSelectors::IUnitSelector> Unit;
    Ref<IUnitCondition> Condition;

    Ref<game::Condition> Create() override;

private:
    class Instance;
};

/// The same, with a test of the unit's distance to its target.
class DistanceToHero final : public IConditionCreator {
public:
    Ref<UnitSelectors::IUnitSelector> Unit;
    ComparatorFloat Distance;

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// A test of the battle's units that keeps no state, and so serves goals, executors and static conditions as it is.
class StatelessCondition : public Condition, public IConditionCreator, public StaticConditions::ForExecutors {
public:
    using ForExecutors::IsMet;

    bool IsMet() final { return Holds(); }
    Ref<Condition> Create() final { return this; }

protected:
    virtual bool Holds() const = 0;
};

/// Compares the number of selected units.
class UnitCount final : public StatelessCondition {
public:
    Ref<UnitSelectors::IUnitSelector> Unit;
    ComparatorInt Count;

private:
    bool Holds() const override;
};

/// Compares the number of living enemies.
class EnemyCount final : public StatelessCondition {
public:
    ComparatorInt Count;

private:
    bool Holds() const override;
};

/// Met while no hero but the player's lives.
class KillOtherHeroes final : public StatelessCondition {
private:
    bool Holds() const override;
};

/// Met while some unit is selected.
class HasUnit final : public StatelessCondition {
public:
    Ref<UnitSelectors::IUnitSelector> Unit;

private:
    bool Holds() const override;
};

}

}
