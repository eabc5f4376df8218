#pragma once

namespace game {

/// The heading under which the battle statistics count a weapon's damage.
enum class WeaponType { HeroWeapon, EnemyWeapon, UltimateWeapon, WinStrikeWeapon, BoostWeapon, TurretWeapon };

}
