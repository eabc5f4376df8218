#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class Projectile;
class Unit;
struct ProjectileInitContext;

/// Chooses between init actions.
class IProjectileInitCondition : public virtual Object {
public:
    virtual bool IsMet(Projectile& projectile, const ProjectileInitContext& context) = 0;
};

/// Chooses between hit actions.
class IProjectileHitCondition : public virtual Object {
public:
    virtual bool IsMet(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) = 0;
};

/// Tells a passable wall which projectiles fly through it.
class IProjectileCondition : public virtual Object {
public:
    virtual bool IsMet(Projectile& projectile) = 0;
};

}
