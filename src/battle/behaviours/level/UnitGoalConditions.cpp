/*
 * Tests the battle's units for goals. UnitCondition and DistanceToHero pick one unit through
 * WatchedUnit when they are created and follow just that one. The stateless tests work out their
 * answer afresh at each check, so units that appear later are counted too.
 */
#include "battle/behaviours/level/UnitGoalConditions.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/behaviours/vocabulary/IUnitSelector.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

namespace {

/// The first unit of a selection. It is followed through its death, but not into its next life from the pool.
class WatchedUnit {
public:
    explicit WatchedUnit(UnitSelectors::IUnitSelector& selector) {
        const std::vector<Handle<Unit>> units = selector.GetUnits();
        // With an empty selection, or a first unit that is gone, nothing is watched; the others in
        // the selection are not tried.
        if (!units.empty() && units.front()) {
            _unit = units.front();
            _id = _unit->Id;
        }
    }

    // The handle alone is not enough, because a pooled unit is the same object in its next life.
    // If the id was 7 when selected and is 8 now, this returns null.
    Unit* Get() const { return _unit && _unit->Id == _id ? _unit.Get() : nullptr; }

private:
    Handle<Unit> _unit;
    int _id = 0;
};

}

DESCRIBE(Conditions::Unit::UnitCondition, IConditionCreator) {
    FIELD(Unit);
    FIELD(Condition);
}

DESCRIBE(Conditions::Unit::DistanceToHero, IConditionCreator) {
    FIELD(Unit);
    FIELD(Distance);
}

DESCRIBE(Conditions::Unit::StatelessCondition, IConditionCreator, IStaticCondition, IExecutorCondition) {}

DESCRIBE(Conditions::Unit::UnitCount, Conditions::Unit::StatelessCondition) {
    FIELD(Unit);
    FIELD(Count);
}

DESCRIBE(Conditions::Unit::EnemyCount, Conditions::Unit::StatelessCondition) {
    FIELD(Count);
}

DESCRIBE(Conditions::Unit::KillOtherHeroes, Conditions::Unit::StatelessCondition) {}

DESCRIBE(Conditions::Unit::HasUnit, Conditions::Unit::StatelessCondition) {
    FIELD(Unit);
}

namespace Conditions::Unit {

class UnitCondition::Instance final : public game::Condition {
public:
    explicit Instance(const UnitCondition& settings) : _unit(*settings.Unit), _test(settings.Condition) {}

    // The unit is fetched at each check, so the condition stops being met once it is gone or
    // reused.
    bool IsMet() override { return _unit.Get() && _test->IsMet(*_unit.Get()); }

private:
    WatchedUnit _unit;
    Ref<IUnitCondition> _test;
};

Ref<Condition> UnitCondition::Create() {
    return New<Instance>(*this);
}

class DistanceToHero::Instance final : public Condition {
public:
    explicit Instance(const DistanceToHero& settings) : _unit(*settings.Unit), _distance(settings.Distance) {}

    // Compares the distance that the unit itself keeps to its current target; nothing is measured
    // here.
    bool IsMet() override { return _unit.Get() && _distance.IsMet(_unit.Get()->DistanceToTarget); }

private:
    WatchedUnit _unit;
    ComparatorFloat _distance;
};

Ref<Condition> DistanceToHero::Create() {
    return New<Instance>(*this);
}

bool UnitCount::Holds() const {
    // The selector runs at every check, and the size is cast to the int that the comparator takes.
    return Count.IsMet(static_cast<int>(Unit->GetUnits().size()));
}

bool EnemyCount::Holds() const {
    return Count.IsMet(static_cast<int>(Battle::Active->Enemies.size()));
}

bool KillOtherHeroes::Holds() const {
    // Also met when the player's hero is the only one, or when the list is empty. A dead hero may
    // stay in the list, hence the health test.
    return std::ranges::all_of(Battle::Active->Heroes, [](const Ref<Hero>& hero) {
        return hero == Battle::Active->Hero || hero->Health->IsDead;
    });
}

bool HasUnit::Holds() const {
    return !Unit->GetUnits().empty();
}

}

}
