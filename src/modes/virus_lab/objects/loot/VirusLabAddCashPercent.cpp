/*
 * Adds its value to the running inventory's cash bonus, and does nothing without a battle or an
 * inventory.
 */
#include "modes/virus_lab/objects/loot/VirusLabAddCashPercent.h"

#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabAddCashPercent, IUnitAction) {
    FIELD(Value).Optional();
}

void VirusLabAddCashPercent::Apply(Unit&, const UnitActionContext&) {
    const Ref<VirusLabBattle> battle = VirusLabBattle::Active;
    if (!battle || !battle->Inventory) {
        return;
    }
    // Bonuses add up: 10 and then 15 percent make 25. A missing value adds nothing.
    battle->Inventory->AddCashPercent(Value ? Value->Get() : 0.0f);
}

}
