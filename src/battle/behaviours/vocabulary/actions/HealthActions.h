#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class IFloatValue;
class IValueGetter;
class Unit;

namespace UnitActions {

/// Heals by an amount, and always shows it.
class HealValue final : public IUnitAction {
public:
    Ref<IValueGetter> Value;
    bool ApplyAchievement = false;
    std::string StatisticsName;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Heals by a fixed share of the maximum health.
class Heal final : public IUnitAction {
public:
    float Percent = 0.0f;
    bool Silent = false;
    bool ApplyAchievement = false;
    std::string StatisticsName;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Heals by a computed share of the maximum health.
class Heal2 final : public IUnitAction {
public:
    Ref<IFloatValue> Percent;
    bool Silent = false;
    bool ApplyAchievement = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Heals by a computed amount.
class HealAmountFromVariable final : public IUnitAction {
public:
    Ref<IValueGetter> Amount;  ///< None means 0.
    bool Silent = false;
    bool ApplyAchievement = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Heals by a fixed amount.
class HealAmount final : public IUnitAction {
public:
    float Amount = 0.0f;
    bool Silent = false;
    bool ApplyAchievement = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Hurts or heals by the difference to a value, so the unit's multipliers still apply.
class SetHealth final : public IUnitAction {
public:
    Ref<IValueGetter> Value;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Sets the maximum health, and keeps the ratio of health to it.
class SetMaxHealth final : public IUnitAction {
public:
    Ref<IValueGetter> Value;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Raises the maximum health by a percentage of its base.
class HealthUp final : public IUnitAction {
public:
    Ref<IValueGetter> ToPercent;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
