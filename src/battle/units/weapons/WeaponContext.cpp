/*
 * Empties the weapon context on reset and puts the stars at Common.
 */
#include "battle/units/weapons/WeaponContext.h"

#include "engine/object/Statics.h"

namespace game {

ON_RESET {
    WeaponContext::Weapon = {};
    WeaponContext::WeaponConfig = {};
    WeaponContext::WeaponStars = Rarity::Common;
}

}
