#pragma once

#include "battle/behaviours/vocabulary/events/Reaction.h"
#include "engine/math/Vector2.h"

namespace game {

class IExecutor;
class IProjectileWeapon;
class IUnitAction;
class IWeaponCondition;
class Unit;
struct UnitActionContext;

namespace UnitActions::Events {

/// Applies an action to the unit at every explosion in the battle.
class OnExplosion final : public EventAction {
public:
    Ref<IUnitAction> Action;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction);
};

/// Runs an executor at the centre of every explosion in the battle.
class OnExplosionExecutor final : public EventAction {
public:
    Ref<IExecutor> Executor;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, Vector2 centre);
};

/// Runs an executor at every unit that a projectile hits.
class OnProjectileHitExecutor final : public EventAction {
public:
    Ref<IWeaponCondition> WeaponCondition;  ///< Optional. With one, only the hits of such weapons count.
    Ref<IExecutor> Executor;
    bool ByTime = false;  ///< It ends after Time instead of after Count firings.
    float Time = -1.0f;   ///< Seconds.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, IProjectileWeapon* source, Unit& hit);
};

}

}
