/*
 * Lists the enumerators for reflection; a new one belongs here too.
 */
#include "battle/units/weapons/WeaponType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(WeaponType, HeroWeapon, EnemyWeapon, UltimateWeapon, WinStrikeWeapon, BoostWeapon, TurretWeapon);

}
