#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/values/IValue.h"

namespace game {

class DropItemConfig;
class IValueGetter;
class UltimateBonus;
class Unit;

namespace UnitActions::BattleProxy {

/// Makes supply boxes come sooner and more surely.
class IncreaseSupplyDropRate final : public IUnitAction {
public:
    Ref<IValueGetter> IntervalReducePercent;      ///< Optional.
    Ref<IValueGetter> ProbabiltyIncreasePercent;  ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// An item no longer drops in this battle.
class SkipDrop final : public IUnitAction {
public:
    Ref<DropItemConfig> Drop;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// An ultimate no longer drops in this battle.
class SkipUltimateDrop final : public IUnitAction {
public:
    Ref<UltimateBonus> Ultimate;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// For the rest of the battle one item may drop as another. It replaces an earlier rule for that item.
class ReplaceDrop final : public IUnitAction {
public:
    Ref<DropItemConfig> Drop;
    Ref<DropItemConfig> Replace;
    Ref<IFloatValue> Chance = Constant(100.0f);  ///< Percent, read once.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
