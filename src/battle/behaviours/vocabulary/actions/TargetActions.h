#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitSelector.h"

namespace game {

class IValueGetter;
class Unit;

namespace UnitActions {

/// Enemies this close to a hero go for that hero, whatever else is nearer.
class SetAgroRangeForHero final : public IUnitAction {
public:
    Ref<IValueGetter> AgroRange;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Makes the unit a decoy that any enemy may chase.
class SetAsBatteTarget final : public IUnitAction {
public:
    Ref<IValueGetter> Time;       ///< Optional. Seconds; by default for good.
    Ref<IValueGetter> AgroRange;  ///< Optional. Enemies this close prefer it.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Locks the selected units onto this one.
class SetAsTarget final : public IUnitAction {
public:
    Ref<IValueGetter> Time;            ///< Optional. Seconds; by default for good.
    Ref<IValueGetter> HeroAgroRadius;  ///< Optional. The lock ends once the target is this close to the hero.
    Ref<UnitSelectors::IUnitSelector> ForUnits;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Locks this unit onto the first of the selected ones.
class SetTarget final : public IUnitAction {
public:
    Ref<IValueGetter> Time;            ///< Optional. Seconds; by default for good.
    Ref<IValueGetter> HeroAgroRadius;  ///< Optional. The lock ends once the target is this close to the hero.
    Ref<UnitSelectors::IUnitSelector> Target;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
