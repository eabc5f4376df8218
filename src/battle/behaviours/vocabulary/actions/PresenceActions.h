#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace engine {
class Transform;
}

namespace game {

class Unit;

namespace UnitActions {

/// Takes the unit out of the battle without a death.
class DestroyUnit final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Holds the unit still and stops its attacks.
class Freeze final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Undoes Freeze.
class Unfreeze final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Switches the unit's updates and its physics; by default both off.
class UnitSleep final : public IUnitAction {
public:
    bool DisableUpdate = true;
    bool SimulatePhysics = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Moves the unit to a point of the level.
class Teleport final : public IUnitAction {
public:
    Handle<Transform> Destination;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Makes the unit fly, or land. Nothing takes off in the main menu's battle.
class SetFlying final : public IUnitAction {
public:
    bool IsFlying = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Makes the unit a ghost, which passable walls may let through.
class SetGhost final : public IUnitAction {
public:
    bool IsGhost = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Makes the unit a fixed part of the environment.
class SetObstacle final : public IUnitAction {
public:
    bool IsObstacle = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Hides the unit from those who would chase it.
class SetInvisibleForTarget final : public IUnitAction {
public:
    bool IsInvisible = true;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
