/*
 * Passes an action on to its inner one, keeping the owner but putting the linked weapon in place
 * of the caller's; without an inner action nothing happens.
 */
#include "modes/tower_defence/towers/TurrholdWeaponContextAction.h"

#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdWeaponContextAction, IUnitAction) {
    FIELD(Inner).Optional();
    FIELD(Weapon).Optional();
}

void TurrholdWeaponContextAction::Apply(Unit& unit, const UnitActionContext& context) {
    if (!Inner) {
        return;
    }
    Inner->Apply(unit, {context.Owner, Weapon.Get(), {}});
}

}
