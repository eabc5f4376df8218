/*
 * Tells reflection which fields content can set. Weapon and RangeView are left out because the
 * attach methods fill them at run time.
 */
#include "battle/units/weapons/WeaponView.h"

#include "battle/units/weapons/AttackAnimation.h"
#include "battle/units/weapons/WeaponAttackFx.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(WeaponView, Component) {
    FIELD(ScaleInBattle);
    FIELD(AttackAnimation).Optional();
    FIELD(AttackPoint).Optional();
    FIELD(AttackFxTemplate).Optional();
    FIELD(AimTransform).Optional();
}

}
