#pragma once

#include "core/math/MinMax.h"
#include "engine/math/Vector2.h"

namespace engine {
struct Collision;
}

namespace game {

class Unit;

/// How a unit strays about its target.
struct WanderSettings {
    MinMax ChangeDirectionTime;         ///< Seconds for which one direction is kept.
    float DistanceToHero = 0.0f;        ///< This near its target, the next direction leads away.
    float ReturnToHeroDistance = 0.0f;  ///< Beyond this, the next direction leads back. 0 or less: never.

    /// Away from the target, back to it, or at random. It can be zero.
    Vector2 ChooseDirection(const Unit& unit) const;
};

/// The random walk that several components share.
class Wandering {
public:
    WanderSettings Settings;
    float ChangeDirectionTimeLeft = 0.0f;
    Vector2 CurrentDirection;

    /// Counts the time down, picks a new direction when one is due, and steers the unit.
    void Wander(Unit& unit, float time);
    void ChangeRandomDirection(const Unit& unit);
    void MarkAsNeedChangeRandomDirection() { ChangeDirectionTimeLeft = 0.0f; }
    /// Mirrors a direction that leads into what the unit touches.
    void Bounce(const Collision& collision);
};

}
