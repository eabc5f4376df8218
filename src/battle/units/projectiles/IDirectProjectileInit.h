#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class DirectProjectile;
struct ProjectileInitContext;

/// A launch option of a flying projectile, applied after its basic settings.
class IDirectProjectileInit : public virtual Object {
public:
    virtual void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) = 0;
};

}
