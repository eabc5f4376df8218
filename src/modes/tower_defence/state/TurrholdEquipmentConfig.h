#pragma once

#include "engine/object/Object.h"

namespace game {

class TurrholdArmorEntry;
class TurrholdWeaponEntry;

/// What the hero carries into the tower-defence event before buying anything: its start weapons, its armour, and how
/// much of the bought weapons' damage per second turns into attack.
class TurrholdEquipmentConfig final : public virtual Object {
public:
    Ref<TurrholdWeaponEntry> StartMeleeWeapon;   ///< Optional.
    Ref<TurrholdWeaponEntry> StartRangedWeapon;  ///< Optional.
    Ref<TurrholdArmorEntry> Armor;
    float HeroAttackDpsScale = 1.0f;  ///< Attack added per damage-per-second point of the bought weapons.
};

}
