/*
 * Registers the slot kinds by name with reflection, None included.
 */
#include "meta/heroes/EquipmentClass.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(EquipmentClass, None, MeleeWeapon, Helmet, Chest, Gloves, Boots, RangedWeapon);

}
