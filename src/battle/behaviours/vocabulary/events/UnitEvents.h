#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/events/Reaction.h"

namespace game {

class IUnitCondition;
class Unit;

namespace UnitActions::Events {

/// The base of the reactions that apply their action to the unit that the event is about.
class UnitEventAction : public EventAction {
public:
    Ref<IUnitCondition> Condition;  ///< Optional. Other units do not count.
    Ref<IUnitAction> Action;

protected:
    void ReactToEvery(int period, Reaction& reaction, Unit& subject) const;
};

/// Applies an action to units as they die.
class OnUnitDeath final : public UnitEventAction {
public:
    int DeathCount = 1;  ///< It fires at every so many deaths.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, Unit& dead);
};

/// Applies an action to units as they are created.
class OnUnitCreated final : public UnitEventAction {
public:
    int CreatedCount = 1;  ///< It fires at every so many units.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, Unit& created);
};

/// Adds a test to the battle's instant-kill checks, for the rest of the battle.
class OnCheckInstantKill final : public IUnitAction {
public:
    Ref<IUnitCondition> ApplyInstantKill;  ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
