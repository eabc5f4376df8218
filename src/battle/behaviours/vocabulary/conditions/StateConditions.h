#pragma once

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "core/math/Comparator.h"

namespace game {

class StatusEffectConfig;
class Unit;

namespace UnitConditions {

/// One of the unit's timers has run down.
class CheckCooldown final : public IUnitCondition {
public:
    std::string TimerId;  ///< Empty: always met.

    bool IsMet(Unit& unit) override;
};

/// Tests whether the unit is protected from the action Kill.
class HasLockInstantKill final : public IUnitCondition {
public:
    bool LockInstantKill = true;

    bool IsMet(Unit& unit) override;
};

/// The unit carries an effect of this kind.
class HasStatusEffect final : public IUnitCondition {
public:
    Ref<StatusEffectConfig> Effect;
    bool IncludeRemoved = false;

    bool IsMet(Unit& unit) override;
};

/// Tests how many effects of this kind the unit carries.
class HasStatusEffectCount final : public IUnitCondition {
public:
    ComparatorInt Condition;
    Ref<StatusEffectConfig> Effect;
    bool IncludeRemoved = false;

    bool IsMet(Unit& unit) override;
};

/// Tests the unit's health, in points.
class Health final : public IUnitCondition {
public:
    ComparatorFloat Value;

    bool IsMet(Unit& unit) override;
};

/// Tests the unit's health, as a share of its maximum.
class HealthPercent final : public IUnitCondition {
public:
    ComparatorFloat Percent;

    bool IsMet(Unit& unit) override;
};

/// The unit is unhurt.
class HealthIsFull final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

}

}
