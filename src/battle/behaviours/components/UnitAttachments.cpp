/*
 * Ties scene objects that were hung on a unit to its OnDestroy event, either directly or by way of
 * the trigger that a target finder uses.
 */
#include "battle/behaviours/components/UnitAttachments.h"

#include "battle/units/unit/CirlceUnitsTrigger.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/UnitTargetsBase.h"
#include "engine/scene/SceneObject.h"

namespace game {

void UnitAttachments::DestroyWithUnit(Unit& unit, SceneObject& object) {
    unit.OnDestroy.Add(object, [attached = Handle(object)] {
        attached->SetActive(false);
        Destroy(attached);
    });
}

void UnitAttachments::DestroyWithUnit(Unit& unit, IWeaponFindTarget& finder) {
    const UnitTargetsBase* targets = Cast<UnitTargetsBase>(&finder);
    // A finder of another type, or one without a trigger, has nothing to tie.
    if (targets && targets->UnitsTrigger) {
        DestroyWithUnit(unit, targets->UnitsTrigger->GetSceneObject());
    }
}

}
