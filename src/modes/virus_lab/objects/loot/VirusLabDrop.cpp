/*
 * Turns an enemy's optional cash and coin entries into a list of items, asking the running battle
 * for the item configurations. A missing entry or configuration just leaves its part out.
 */
#include "modes/virus_lab/objects/loot/VirusLabDrop.h"

#include "modes/virus_lab/objects/loot/VirusLabCashDropItemConfig.h"
#include "modes/virus_lab/objects/loot/VirusLabCoinsDropItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

VirusLabDrop::VirusLabDrop(std::optional<VirusLabLootEntry> loot, std::optional<VirusLabCoinsLootEntry> coins)
    : Loot(loot), Coins(coins) {}

std::vector<Ref<DropItemConfig>> VirusLabDrop::GetDrop() {
    std::vector<Ref<DropItemConfig>> drops;
    const Ref<VirusLabBattle> battle = VirusLabBattle::Active;
    if (!battle) {
        return drops;
    }
    if (Loot) {
        if (const Ref<VirusLabCashDropItemConfig> cash = battle->GetCashDropConfig(Loot->CashAmount, Loot->Weight)) {
            // The list repeats one reference: a count of 3 gives three drops sharing a single
            // item, each worth the full amount.
            drops.insert(drops.end(), static_cast<size_t>(Loot->Count()), cash);
        }
    }
    // Coin entries worth nothing are skipped, so no empty coins land on the floor.
    if (Coins && Coins->CoinsAmount > 0) {
        if (const Ref<VirusLabCoinsDropItemConfig> coins = battle->GetCoinsDropConfig(Coins->CoinsAmount)) {
            drops.insert(drops.end(), static_cast<size_t>(Coins->Count()), coins);
        }
    }
    return drops;
}

}
