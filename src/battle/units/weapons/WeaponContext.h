#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class Weapon;
class WeaponConfig;

/// The weapon that the meta-game is building or equipping right now, for the conditions and values that ask.
struct WeaponContext {
    static inline Handle<game::Weapon> Weapon;
    static inline Ref<game::WeaponConfig> WeaponConfig;
    static inline Rarity WeaponStars = Rarity::Common;
};

}
