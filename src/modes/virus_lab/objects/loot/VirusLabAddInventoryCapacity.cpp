/*
 * Adds its value to the running inventory's capacity bonus, and does nothing without a battle or
 * an inventory.
 */
#include "modes/virus_lab/objects/loot/VirusLabAddInventoryCapacity.h"

#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabAddInventoryCapacity, IUnitAction) {
    FIELD(Value).Optional();
}

void VirusLabAddInventoryCapacity::Apply(Unit&, const UnitActionContext&) {
    const Ref<VirusLabBattle> battle = VirusLabBattle::Active;
    if (!battle || !battle->Inventory) {
        return;
    }
    // The value is in units of weight, not percent, and repeated perks add up. A missing value
    // adds nothing.
    battle->Inventory->AddCapacity(Value ? Value->Get() : 0.0f);
}

}
