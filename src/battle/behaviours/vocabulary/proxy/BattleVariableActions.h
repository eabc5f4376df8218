#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "core/containers/ContainerKeyCache.h"
#include "core/values/FloatValue.h"

namespace game {

class IValueGetter;
class Unit;

namespace UnitActions::BattleProxy {

/// Sets a named flag of the battle.
class SetBattleBool final : public IUnitAction {
public:
    std::string Name;
    bool Value = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    ContainerKeyCache<bool> _key;
};

/// Sets a named number that the battle has already.
class SetBattleVariable final : public IUnitAction {
public:
    std::string Name;
    Ref<IValueGetter> Value;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    ContainerKeyCache<FloatValue> _key;
};

/// Adds to a named number of the battle. A missing one starts at 0.
class AddBattleVariable final : public IUnitAction {
public:
    std::string Name;
    Ref<IValueGetter> Value;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    ContainerKeyCache<FloatValue> _key;
};

/// Raises a named number of the battle by a share of itself. A missing one starts at 0.
class AddPercentBattleVariable final : public IUnitAction {
public:
    std::string Name;
    Ref<IValueGetter> Percent;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    ContainerKeyCache<FloatValue> _key;
};

/// Multiplies a named number that the battle has already.
class MultiplyBattleVariable final : public IUnitAction {
public:
    std::string Name;
    Ref<IValueGetter> Value;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    ContainerKeyCache<FloatValue> _key;
};

/// Adds to one of the arena's float features.
class AddBattleBonus final : public IUnitAction {
public:
    ActiveArenaFeatures::Variable Variable = {};
    Ref<IValueGetter> Value;  ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Counts one more under a name in the hero's battle statistics.
class IncrementBattleStat final : public IUnitAction {
public:
    std::string Name;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
