/*
 * Turns the state of the running battle into plain floats, read afresh on each Get. The two bag
 * values share CurrentInventory, which gives null when there is no lab battle or no bag, and
 * missing objects yield 0 instead of failing.
 */
#include "modes/virus_lab/world/VirusLabValueGetters.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(ValueGetters::VirusLabInventoryCapacityValue, IValueGetter) {}
DESCRIBE(ValueGetters::VirusLabCashPercentValue, IValueGetter) {}
DESCRIBE(ValueGetters::VirusLabWeaponCountValue, IValueGetter) {}

namespace {

/// The current lab battle's bag, or none.
const VirusLabInventory* CurrentInventory() {
    const Ref<VirusLabBattle>& battle = VirusLabBattle::Active;
    return battle ? battle->Inventory.Get() : nullptr;
}

}

float ValueGetters::VirusLabInventoryCapacityValue::Get() {
    const VirusLabInventory* inventory = CurrentInventory();
    return inventory ? static_cast<float>(inventory->Capacity()) : 0.0f;
}

float ValueGetters::VirusLabCashPercentValue::Get() {
    const VirusLabInventory* inventory = CurrentInventory();
    // A multiplier of 1.25 gives 25, and one of 1 gives 0; a multiplier below 1 gives a negative
    // percentage.
    return inventory ? (inventory->CashLootMultiplier() - 1.0f) * 100.0f : 0.0f;
}

float ValueGetters::VirusLabWeaponCountValue::Get() {
    // Reads the general Battle::Active, not the lab's own, so it does not depend on a lab battle
    // running.
    const Ref<Battle>& battle = Battle::Active;
    if (!battle || !battle->Hero) {
        return 0.0f;
    }
    return static_cast<float>(battle->Hero->GetWeapons().size());
}

}
