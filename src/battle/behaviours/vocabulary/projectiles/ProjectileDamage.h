#pragma once

#include "battle/units/Damage.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class Projectile;
struct ProjectileInitContext;
class Unit;

/// What a direct hit and a blast have in common. It makes the critical roll.
Damage ProjectileDamage(Projectile& projectile, const ProjectileInitContext& context, Unit& receiver);

}
