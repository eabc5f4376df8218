#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class IProjectileCondition;
class IUnitCondition;
class Projectile;
class Unit;

/// An obstacle that lets the units and projectiles through that meet its conditions. Without a condition it leaves
/// that side's collisions alone.
class PassableWall final : public Component {
public:
    Ref<IUnitCondition> UnitPass;
    Ref<IProjectileCondition> ProjectilePass;
    std::vector<Handle<Collider>> Colliders;  ///< Collected when it is created.

    void CheckIfCanPass(Unit& unit);
    void CheckIfCanPass(Projectile& projectile);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void RegisterAtBattle();
};

}
