/*
 * Weighs what quests, chests and the landscape ask against the hero's stock, drops on the ground
 * and what spawn points are expected to yield. Nothing is cached, so an answer holds only for the
 * moment of the call. The item must be set, because its ItemId is read without a check.
 */
#include "modes/virus_lab/quests/items/VirusLabQuestItemRules.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/effects/Drop.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"

#include <algorithm>

namespace game {

namespace {

int Held(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item) {
    return battle.VirusLab().GetQuestItemCount(item->ItemId);
}

int DropsOnGround(const Ref<VirusLabQuestItemConfig>& item) {
    if (!Battle::Active) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(Battle::Active->Drops, [&item](const Handle<Drop>& drop) {
        return drop && !drop->IsCollected && drop->Item.Get() == item.Get();
    }));
}

// With onlyAvailable, points standing in rooms that are not available are left out; expired
// handles add nothing.
int ExpectedFromPoints(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item, bool onlyAvailable) {
    int expected = 0;
    for (const Handle<VirusLabSpawnPoint>& point : battle.SpawnPoints()) {
        if (!point) {
            continue;
        }
        if (onlyAvailable && !battle.Rooms->IsAvailable(point->GetTransform().Position2D())) {
            continue;
        }
        expected += point->GetExpectedQuestItems(*item);
    }
    return expected;
}

}

bool VirusLabQuestItemRules::IsQuestItemUseful(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item) {
    const VirusLabLandscape* landscape = battle.VirusLabLandscape.Get();
    if (landscape && landscape->HasInfiniteDemand(item.Get())) {
        return true;
    }
    // Spent means collected in total and no longer held: 5 collected with 2 in hand gives 3 spent.
    // Against 4 required the item stays useful, even though the hero already holds enough.
    const int spent = battle.VirusLab().GetCollectedQuestItemCount(item->ItemId) - Held(battle, item);
    const int required = landscape ? landscape->GetTotalRequiredItems(item.Get()) : 0;
    if (spent < required) {
        return true;
    }
    return battle.GetChestsWaitingKey(item) > 0;
}

bool VirusLabQuestItemRules::IsQuestItemNeededForQuests(VirusLabBattle& battle,
                                                        const Ref<VirusLabQuestItemConfig>& item) {
    return Held(battle, item) < battle.Quests->GetRequiredItemCount(item.Get());
}

bool VirusLabQuestItemRules::IsQuestItemNeeded(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item) {
    if (IsQuestItemNeededForQuests(battle, item)) {
        return true;
    }
    // Each held key covers one chest: 2 available chests with 1 key held still need one, with 2
    // held none.
    return battle.GetAvailableChestsWaitingKey(item) - Held(battle, item) > 0;
}

bool VirusLabQuestItemRules::IsGlobalQuestItemNeeded(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item) {
    return IsQuestItemNeededForQuests(battle, item) || GetGlobalChestKeyDemand(battle, item) > 0;
}

int VirusLabQuestItemRules::GetQuestItemDemand(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& item) {
    // Falls below zero on oversupply: 3 asked, 2 held and 2 on the ground give -1.
    return battle.Quests->GetRequiredItemCount(item.Get()) - Held(battle, item) - DropsOnGround(item);
}

int VirusLabQuestItemRules::GetGlobalChestKeyDemand(VirusLabBattle& battle, const Ref<VirusLabQuestItemConfig>& key) {
    const int held = Held(battle, key);
    const int inAvailableRooms =
        battle.GetAvailableChestsWaitingKey(key) - ExpectedFromPoints(battle, key, true) - held;
    const int anywhere = battle.GetChestsWaitingKey(key) - ExpectedFromPoints(battle, key, false) - held;
    // The smaller count wins, so keys expected from points in closed rooms also lower the demand.
    // With 2 available chests of 3 in all, no key held, and 2 keys expected from closed rooms
    // only, min(2, 1) gives 1.
    return std::min(inAvailableRooms, anywhere);
}

}
