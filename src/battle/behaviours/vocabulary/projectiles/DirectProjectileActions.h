#pragma once

#include "battle/behaviours/vocabulary/IProjectileAction.h"

namespace game {

class IDirectProjectileInit;
class Projectile;
struct ProjectileInitContext;

namespace ProjectileInitActions::Direct {

/// Applies launch options to a flying projectile, and leaves other projectiles alone.
class DirectProjectileActions final : public IProjectileInitAction {
public:
    std::vector<Ref<IDirectProjectileInit>> Actions;

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
};

}

}
