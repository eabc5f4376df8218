/*
 * Registers the fields of the hero and weapon bonuses with reflection, so that they can be filled
 * from data. The weapon conditions are marked optional because a null one is a valid setting,
 * unlike a missing rule or modificator.
 */
#include "battle/units/unit/WeaponBonuses.h"

#include "battle/behaviours/vocabulary/ICritChanceBonus.h"
#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/IWeaponModificator.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HeroStatBonus) {
    FIELD(Stat);
    FIELD(Value);
}

DESCRIBE(WeaponHeroBonus) {
    FIELD(ToWeapon).Optional();
    FIELD(Stat);
    FIELD(Value);
}

DESCRIBE(WeaponDamageBonus) {
    FIELD(ToWeapon).Optional();
    FIELD(Bonus);
}

DESCRIBE(WeaponCritChanceBonus) {
    FIELD(ToWeapon).Optional();
    FIELD(Bonus);
}

DESCRIBE(WeaponModificator) {
    FIELD(Condition).Optional();
    FIELD(Modificator);
}

}
