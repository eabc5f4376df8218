#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"

namespace game {

class IValueGetter;
class Unit;

namespace UnitActions {

/// Hits pass the unit by.
class SetIgnoreDamage final : public IUnitAction {
public:
    bool IgnoreDamage = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Hits take no health.
class SetInfiniteHealth final : public IUnitAction {
public:
    bool InfiniteHealth = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Hits never take the last point of health.
class SetCanNotDie final : public IUnitAction {
public:
    bool CanNotDie = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Protects the unit from the action Kill.
class LockInstanKill final : public IUnitAction {
public:
    bool Lock = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Sets for how long after a hit the unit ignores further ones.
class SetIgnoreDamageAfterHit final : public IUnitAction {
public:
    Ref<IValueGetter> IgnoreTime = New<ValueGetters::Value>(0.2f);  ///< Seconds.
    bool IgnoreAllDamageTypes = false;                              ///< It can only be switched on.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Adds to the factor by which the damage that the unit takes is scaled.
class AddDamageMultipayer final : public IUnitAction {
public:
    float Value = 0.0f;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Takes or releases a named lock on the unit's attacks.
class LockAttack final : public IUnitAction {
public:
    std::string LockId;
    bool Lock = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
