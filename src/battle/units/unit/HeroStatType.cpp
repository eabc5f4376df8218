/*
 * Registers the enumerator names of HeroStatType with the reflection system, including the markers
 * None and Count at either end.
 */
#include "battle/units/unit/HeroStatType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(HeroStatType, None, Health, Defence, Speed, Firerate, Attack, AttackRange, CollectRange, CritChance,
              CritMultiplayer, MedkitAdditional, MegaCritChance, MegaCritMultiplayer, Knockback, Dodge,
              BoostsDamageMultiplier, UltDamageMultiplier, Count);

}
