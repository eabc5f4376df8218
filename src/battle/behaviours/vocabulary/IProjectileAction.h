#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class Projectile;
class Unit;
struct ProjectileInitContext;

/// Sets a projectile up, once; mostly by subscribing to its events.
class IProjectileInitAction : public virtual Object {
public:
    virtual void Apply(Projectile& projectile, const ProjectileInitContext& context) = 0;
};

/// What a projectile does to a unit that it hit.
class IProjectileHitAction : public virtual Object {
public:
    virtual void Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) = 0;
};

/// An action that concerns only the projectile. It can stand wherever a hit action is expected.
class IProjectileAction : public IProjectileHitAction {
public:
    void Apply(Projectile& projectile, const ProjectileInitContext& context, Unit&) final {
        Apply(projectile, context);
    }
    virtual void Apply(Projectile& projectile, const ProjectileInitContext& context) = 0;
};

}
