#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class ICritChanceBonus;
class IDamageBonus;
class IDefenceBonus;
class Unit;

namespace UnitActions {

/// Gives the unit a damage rule.
class AddDamageBonus final : public IUnitAction {
public:
    Ref<IDamageBonus> Bonus;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Gives the unit a defence rule.
class AddDefenceBonus final : public IUnitAction {
public:
    Ref<IDefenceBonus> Bonus;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Gives the unit a critical-chance rule.
class AddCritChanceBonus final : public IUnitAction {
public:
    Ref<ICritChanceBonus> Bonus;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Removes the damage rules of one id.
class RemoveDamageBonus final : public IUnitAction {
public:
    std::string Id;  ///< Empty removes nothing.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Removes the defence rules of one id.
class RemoveDefenceBonus final : public IUnitAction {
public:
    std::string Id;  ///< Empty removes nothing.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Removes the critical-chance rules of one id.
class RemoveCritChanceBonus final : public IUnitAction {
public:
    std::string Id;  ///< Empty removes nothing.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
