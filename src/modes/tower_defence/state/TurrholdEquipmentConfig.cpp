/*
 * Describes the hero's starting kit to the reflection system, with both start weapons optional and
 * the armour not.
 */
#include "modes/tower_defence/state/TurrholdEquipmentConfig.h"

#include "engine/reflect/Describe.h"
#include "modes/tower_defence/state/TurrholdArmorEntry.h"
#include "modes/tower_defence/state/TurrholdWeaponEntry.h"

namespace game {

DESCRIBE(TurrholdEquipmentConfig) {
    FIELD(StartMeleeWeapon).Optional();
    FIELD(StartRangedWeapon).Optional();
    FIELD(Armor);
    FIELD(HeroAttackDpsScale);
}

}
