/*
 * Declares a composite hit action, so that a whole group can stand where a single hit action is
 * expected.
 */
#pragma once

#include "battle/behaviours/vocabulary/IProjectileAction.h"

namespace game {

class Projectile;
struct ProjectileInitContext;
class Unit;

namespace ProjectileHitActions {

/// Applies its actions in order.
class List final : public IProjectileHitAction {
public:
    std::vector<Ref<IProjectileHitAction>> Actions;

    void Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) override;
};

}

}
