/*
 * Decides what happens to a drop the hero touches and keeps the carried cash. Quest items and
 * coins go straight to the battle or the event, while cash enters the inventory until its weight
 * reaches the capacity. Depositing moves the carried cash to the event's balance and clears the
 * weight. Both changes are saved before listeners are told, so they read the new state.
 */
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"

#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/math/Math.h"
#include "modes/virus_lab/objects/loot/VirusLabCashDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabCoinsDropItemConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"

#include <algorithm>

namespace game {

VirusLabComponent& VirusLabInventory::VirusLab() {
    return VirusLabBattle::VirusLab();
}

std::int32_t VirusLabInventory::Cash() const {
    return VirusLab().InventoryCash();
}

std::int32_t VirusLabInventory::Weight() const {
    return VirusLab().InventoryWeight();
}

// Read afresh on each call, so a capacity perk counts at once.
std::int32_t VirusLabInventory::Capacity() const {
    const float capacity = static_cast<float>(VirusLabBattle::Config()->InventoryCapacity) + CapacityBonus;
    return engine::Math::RoundToInt(capacity);
}

float VirusLabInventory::CashLootMultiplier() const {
    return 1.0f + CashPercentBonus / 100.0f;
}

bool VirusLabInventory::IsFull() const {
    return Weight() >= Capacity();
}

void VirusLabInventory::AddCapacity(float value) {
    CapacityBonus += value;
}

void VirusLabInventory::AddCashPercent(float value) {
    CashPercentBonus += value;
}

std::int32_t VirusLabInventory::GetBoostedCash(std::int32_t amount) const {
    // Boosted per pick-up and then rounded: 7 with a 20 percent bonus is 8.4, so 8.
    const float boosted = (1.0f + CashPercentBonus / 100.0f) * static_cast<float>(amount);
    return engine::Math::RoundToInt(boosted);
}

// A true result lets the collector take the drop, including drops without an item or of a kind not
// handled here. A false result comes solely from cash that meets a full inventory.
bool VirusLabInventory::HandleCollectGate(Drop& drop) {
    DropItemConfig* item = drop.Item.Get();
    if (!item) {
        return true;
    }
    if (dynamic_cast<VirusLabQuestItemConfig*>(item)) {
        if (VirusLabBattle::Active) {
            VirusLabBattle::Active->CollectQuestItem(drop);
        }
        return true;
    }
    if (const auto* coins = dynamic_cast<VirusLabCoinsDropItemConfig*>(item)) {
        // Coins skip the weight check, so a full inventory does not hold them back.
        VirusLab().CollectFloorCoins(coins->Amount);
        return true;
    }
    if (const auto* cash = dynamic_cast<VirusLabCashDropItemConfig*>(item)) {
        return CollectCash(cash->Amount, cash->Weight);
    }
    return true;
}

bool VirusLabInventory::CollectCash(std::int32_t amount, std::int32_t weight) {
    const std::int32_t capacity = Capacity();
    if (Weight() >= capacity) {
        return false;
    }
    // Any free space is enough to take a whole heap: at 95 of 100, a heap weighing 20 brings the
    // weight to 100 and still pays all its cash.
    const std::int32_t newWeight = std::min(Weight() + weight, capacity);
    const std::int32_t newCash = Cash() + GetBoostedCash(amount);
    VirusLab().SetInventory(newCash, newWeight);
    OnChanged();
    // Pick-ups at full weight return above, so this signal comes with the one that fills the
    // inventory and is not repeated for refused heaps.
    if (newWeight >= capacity && VirusLabBattle::Active && VirusLabBattle::Active->VirusLabLandscape) {
        VirusLabBattle::Active->VirusLabLandscape->RaiseInventoryFull();
    }
    return true;
}

bool VirusLabInventory::Deposit() {
    const std::int32_t cash = Cash();
    // Weight is checked too, so that an inventory holding weight but no cash is still emptied.
    if (cash == 0 && Weight() == 0) {
        return false;
    }
    // The cash was read into a local first, as the next call clears it in the model.
    VirusLab().AddCash(cash);
    VirusLab().SetInventory(0, 0);
    OnChanged();
    if (VirusLabBattle::Active && VirusLabBattle::Active->VirusLabLandscape) {
        VirusLabBattle::Active->VirusLabLandscape->RaiseCashDeposited();
    }
    return true;
}

}
