#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <limits>

namespace game {

class Unit;

/// Something that units chase. A unit keeps its target for as long as that lasts, even when another is nearer.
class IBattleTarget : public virtual Object {
public:
    virtual Handle<Unit> GetUnit() const = 0;
    /// Whether units may take it now.
    virtual bool Valid() const = 0;
    /// False once it is finished and must be dropped.
    virtual bool Update() { return false; }
    /// True makes the unit take it whatever is nearer.
    virtual bool ForceTarget(Unit& forUnit, float sqrDist) const { return false; }
    virtual Vector2 Position() const = 0;
};

/// Follows the use of the unit that a target names, so that a unit that went back to its pool ends the target even
/// when the pool hands it out again. Setting another unit starts a new use.
class TargetUnitUse {
public:
    /// False once the unit has been destroyed or has gone back to its pool since it was first seen here.
    bool IsSameUse(const Handle<Unit>& unit);

private:
    Handle<Unit> _seen;
    int _useCount = 0;
};

/// A unit as a target for all: a hero or a decoy.
class UnitBattleTarget final : public IBattleTarget {
public:
    Handle<game::Unit> Unit;
    float SqrForceTargetRange = 0.0f;                   ///< Units that are closer take it at once.
    float TimeEnd = std::numeric_limits<float>::max();  ///< Battle time.

    explicit UnitBattleTarget(Handle<game::Unit> unit = {}) : Unit(unit) {}

    Handle<game::Unit> GetUnit() const override { return Unit; }
    bool Valid() const override { return _valid; }
    bool Update() override;
    bool ForceTarget(game::Unit& forUnit, float sqrDist) const override { return sqrDist < SqrForceTargetRange; }
    Vector2 Position() const override { return _position; }

private:
    bool _valid = false;
    Vector2 _position;
    TargetUnitUse _use;
};

/// A unit that chosen others are locked onto. It is given to them directly and is not in the battle's list.
class LockedUnitBattleTarget final : public IBattleTarget {
public:
    Handle<game::Unit> Unit;
    float TimeEnd = 0.0f;        ///< Battle time.
    float HeroRadiusSqr = 0.0f;  ///< Above 0: the lock ends when the unit is this close to the hero.

    Handle<game::Unit> GetUnit() const override { return Unit; }
    bool Valid() const override;
    bool Update() override;
    Vector2 Position() const override;

private:
    TargetUnitUse _use;
};

}
