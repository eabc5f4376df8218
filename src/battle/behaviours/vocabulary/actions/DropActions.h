#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/math/MinMax.h"
#include "core/values/IValue.h"
#include "engine/math/Vector2.h"

namespace game {

class IUnitCondition;
class IUnitDrop;
class Unit;

namespace UnitActions {

/// The damage that one unit has taken towards its next drop.
class DamageTally {
public:
    /// Whether the last drop is at least that many seconds ago.
    bool IsReady(float interval) const;
    /// A hit counts for at most that share of the maximum health, if the share is above 0.
    void Gather(const Unit& unit, float damage, float maxDamagePercent);
    /// Starts over, and gives true, when that share of the maximum health has been gathered.
    bool TrySpend(const Unit& unit, float healthPercent);
    void NoteDrop();

private:
    float _gathered = 0.0f;
    float _lastDropTime = 0.0f;  ///< Game time.
};

/// Throws items from the unit.
class DropItems final : public IUnitAction {
public:
    Ref<IUnitDrop> Items;
    MinMax FallDistance;
    bool DisableWhileDropping = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Applies an action, on the unit's own behalf, each time it has lost another equal share of its health.
class SpawnerSpawnOnDamage final : public IUnitAction {
public:
    int SpawnsCount = 4;
    Ref<IUnitAction> Action;  ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void HandleHit(Unit& unit, float damage, int& spawnsMade) const;
};

/// Drops at every step of lost health, and caps hits to one step so that none is skipped.
class SafePeriodicDrop final : public IUnitAction {
public:
    float HealthPercent = 100.0f;
    float MinDropInterval = 0.0f;  ///< Above 0: seconds after a hit in which the unit ignores others.
    Ref<IUnitDrop> Drop;           ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;
    void CheckContent() const;

private:
    void HandleHit(Unit& unit, float damage, float& lostAtLastDrop) const;
};

/// Drops at every hit, or whenever the hits add up to a share of the unit's health.
class DropEveryDamage final : public IUnitAction {
public:
    bool DropEveryHit = false;
    float HealthPercent = 100.0f;
    float MaxDamagePercent = 0.0f;  ///< Above 0: the most that one hit counts for.
    bool ApplyMaxDamagePercentAsMaxDamageReceived = false;
    float MinDropInterval = 0.0f;  ///< Seconds.
    bool ApplyMinDropIntervalAsAlwaysIgnoreDamageAfterHit = false;
    Ref<IUnitDrop> Drop;  ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void HandleHit(Unit& unit, float damage, DamageTally& tally) const;
};

/// DropEveryDamage with values that are read at each hit. It leaves the unit's own limits alone.
class DropEveryDamage2 final : public IUnitAction {
public:
    bool DropEveryHit = false;
    Ref<IUnitCondition> Condition;  ///< Optional. While it fails, hits do not count.
    Ref<IFloatValue> HealthPercent = Constant(100.0f);
    Ref<IFloatValue> MaxDamagePercent = Constant(0.0f);
    Ref<IFloatValue> MinDropInterval = Constant(0.0f);
    Ref<IFloatValue> FallDisance;              ///< Optional.
    Ref<IVector2Value> RandomFallMultiplayer;  ///< Optional. A range, from x to y.
    bool DisableWhileDrop = false;
    Ref<IUnitDrop> Drop;  ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void HandleHit(Unit& unit, float damage, DamageTally& tally) const;
    void ThrowDrop(Vector2 position) const;
};

}

}
