#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {
class Transform;
}

namespace game {

class Unit;

/// Plays a unit's death on its view. The battle ticks it until it has completed, then returns it to its pool.
class IUnitDeath : public virtual Object {
public:
    /// The object that carries the unit's view meanwhile. May be none.
    virtual Handle<Transform> View() const = 0;
    virtual Handle<game::Unit> Unit() const = 0;
    /// The end of the wave waits for such a death.
    virtual bool BossDeath() const { return false; }
    virtual bool IsCompleted() const = 0;
    virtual void Update(float time) = 0;
    /// The battle ends before the death has.
    virtual void Dispose() = 0;
    /// Gives the unit back to its pool.
    virtual void ReturnToPool() = 0;
};

/// Chooses how a kind of unit dies.
class IUnitDeathCreate : public virtual Object {
public:
    virtual Ref<IUnitDeath> Create(Unit& unit) = 0;
};

}
