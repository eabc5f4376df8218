/*
 * Registers the settings shared by attack animations; Weapon is left to SetWeapon.
 */
#include "battle/units/weapons/AttackAnimation.h"

#include "battle/units/weapons/WeaponAnimationEvents.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(AttackAnimation, Component) {
    FIELD(Events).Optional();
    FIELD(MaxAttackAnimationLength);
}

}
