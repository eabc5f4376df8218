/*
 * Describes the fields of a purchase step and finds its icon through the weapon entry's equipment
 * item, giving null when either link is missing.
 */
#include "modes/tower_defence/state/TurrholdEquipStep.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "modes/tower_defence/state/TurrholdWeaponEntry.h"

namespace game {

DESCRIBE(TurrholdEquipStep) {
    FIELD(Weapon).Optional();
    FIELD(Cost);
    FIELD(Bonuses);
}

Ref<engine::Sprite> TurrholdEquipStep::Icon() const {
    if (!Weapon || !Weapon->Equipment) {
        return nullptr;
    }
    return Weapon->Equipment->Icon;
}

}
