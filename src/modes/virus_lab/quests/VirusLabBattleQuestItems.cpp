// The quest-item members of the lab's controller: the demand and usefulness rules of VirusLabQuestItemRules, and the
// book-keeping of the quest items that lie as drops in the world.

#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/effects/Drop.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemPoint.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemRules.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>
#include <set>

namespace game {

// The null test comes first and short-circuits, so the rules are handed only a set item, and an
// unset one counts as not useful. The three queries below keep the same guard.
bool VirusLabBattle::IsQuestItemUseful(const Ref<VirusLabQuestItemConfig>& item) {
    return item && VirusLabQuestItemRules::IsQuestItemUseful(*this, item);
}

bool VirusLabBattle::IsQuestItemNeededForQuests(const Ref<VirusLabQuestItemConfig>& item) {
    return item && VirusLabQuestItemRules::IsQuestItemNeededForQuests(*this, item);
}

bool VirusLabBattle::IsQuestItemNeeded(const Ref<VirusLabQuestItemConfig>& item) {
    return item && VirusLabQuestItemRules::IsQuestItemNeeded(*this, item);
}

bool VirusLabBattle::IsGlobalQuestItemNeeded(const Ref<VirusLabQuestItemConfig>& item) {
    return item && VirusLabQuestItemRules::IsGlobalQuestItemNeeded(*this, item);
}

// Chests waiting for the key less the keys already held. The result may be negative: 2 chests and
// 3 keys give -1, a surplus, so it must not be used as a count without a check.
std::int32_t VirusLabBattle::GetChestKeyDemand(const Ref<VirusLabQuestItemConfig>& item) const {
    if (!item) {
        return 0;
    }
    return GetAvailableChestsWaitingKey(item) - VirusLab().GetQuestItemCount(item->ItemId);
}

std::int32_t VirusLabBattle::GetGlobalChestKeyDemand(const Ref<VirusLabQuestItemConfig>& key) {
    return key ? VirusLabQuestItemRules::GetGlobalChestKeyDemand(*this, key) : 0;
}

std::int32_t VirusLabBattle::GetQuestItemDemand(const Ref<VirusLabQuestItemConfig>& item) {
    return item ? VirusLabQuestItemRules::GetQuestItemDemand(*this, item) : 0;
}

std::int32_t VirusLabBattle::GetQuestItemDropCount(const Ref<VirusLabQuestItemConfig>& item) const {
    if (!item || !Battle::Active) {
        return 0;
    }
    // Drops are matched by the config object itself, not by ItemId, and those already collected
    // are left out even while they are still in the list.
    return static_cast<std::int32_t>(std::ranges::count_if(Battle::Active->Drops, [&item](const Handle<Drop>& drop) {
        return drop && !drop->IsCollected && drop->Item.Get() == item.Get();
    }));
}

// Adds up what the spawn points are still expected to yield. If one point expects 2 and another,
// in a room that is not available, expects 1, the result is 3, or 2 with onlyAvailable.
std::int32_t VirusLabBattle::GetExpectedQuestItems(const Ref<VirusLabQuestItemConfig>& item, bool onlyAvailable) const {
    if (!item) {
        return 0;
    }
    std::int32_t expected = 0;
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPointsList) {
        if (!point) {
            continue;
        }
        // Rooms is touched only when onlyAvailable is set.
        if (onlyAvailable && !Rooms->IsAvailable(point->GetTransform().Position2D())) {
            continue;
        }
        expected += point->GetExpectedQuestItems(*item);
    }
    return expected;
}

// Adds the item to the stock, then settles the two books that may know the drop: the point it lay
// at and the saved record. A drop may be in either, both or neither.
void VirusLabBattle::CollectQuestItem(Drop& drop) {
    const auto* item = Cast<VirusLabQuestItemConfig>(drop.Item.AsObject());
    if (!item) {
        return;
    }
    VirusLab().AddQuestItem(item->ItemId);
    const Handle<Drop> handle(drop);
    const auto atPoint = PointQuestItemDrops.find(handle);
    if (atPoint != PointQuestItemDrops.end()) {
        // The point may be gone by now; the entry is erased in either case.
        if (atPoint->second) {
            atPoint->second->Collect();
        }
        PointQuestItemDrops.erase(atPoint);
    }
    const auto saved = SavedQuestItemDrops.find(handle);
    if (saved != SavedQuestItemDrops.end()) {
        // The saved record has to go together with the drop, or CollectDroppedQuestItems would
        // credit the same item again at the next InitQuestItems.
        VirusLab().RemoveDroppedQuestItem(*saved->second);
        SavedQuestItemDrops.erase(saved);
    }
}

void VirusLabBattle::DestroyQuestItemDrops(const Ref<VirusLabQuestItemConfig>& item) {
    if (!item || !Battle::Active) {
        return;
    }
    // A copy, so the loop does not depend on what DestroyDrop does to the battle's own list.
    const std::vector<Handle<Drop>> drops = Battle::Active->Drops;
    for (const Handle<Drop>& drop : drops) {
        if (!drop || drop->IsCollected || drop->Item.Get() != item.Get()) {
            continue;
        }
        const auto saved = SavedQuestItemDrops.find(drop);
        if (saved != SavedQuestItemDrops.end()) {
            VirusLab().RemoveDroppedQuestItem(*saved->second);
            SavedQuestItemDrops.erase(saved);
        }
        // The entry is erased without calling Collect on the point, because the hero did not pick
        // this drop up.
        PointQuestItemDrops.erase(drop);
        Battle::Active->DestroyDrop(*drop);
    }
}

void VirusLabBattle::CollectDroppedQuestItems() {
    VirusLabComponent& lab = VirusLab();
    // The records are copied before the loop, which changes the lab's component as it goes.
    const std::vector<Ref<VirusLabComponent::Model::DroppedQuestItem>> records = lab.DroppedQuestItems();
    for (const Ref<VirusLabComponent::Model::DroppedQuestItem>& record : records) {
        const auto& items = Config()->AllQuestItems;
        const auto found = std::ranges::find_if(items, [&record](const Ref<VirusLabQuestItemConfig>& item) {
            return item && item->ItemId == record->ItemId;
        });
        // A record is credited only if its item is still in the config and still useful. The
        // question is asked anew for each record, after the earlier ones have joined the stock.
        if (found != items.end() && IsQuestItemUseful(*found)) {
            lab.AddQuestItem(record->ItemId);
        }
    }
    // Clears credited and refused records alike, so a second run finds nothing to pay out twice.
    lab.ClearDroppedQuestItems();
}

void VirusLabBattle::InitQuestItems() {
    PointQuestItemDrops.clear();
    SavedQuestItemDrops.clear();
    // Runs before the points are initialised, so they start with the stock already up to date, and
    // before the landscape check, so leftovers are credited even without a landscape.
    CollectDroppedQuestItems();
    if (!Landscape) {
        return;
    }
    std::set<int> seen;
    for (const Handle<VirusLabQuestItemPoint>& point :
         Landscape->GetComponentsInChildren<VirusLabQuestItemPoint>(Inactive::Include)) {
        // The first point with an id wins. With ids 4, 7, 4 the third point is logged and never
        // initialised, so two points cannot share one id.
        if (!seen.insert(point->PointId).second) {
            Log::Error(FormatInvariant("VirusLab: duplicate quest item PointId {0} on {1}", point->PointId,
                                       point->GetSceneObject().Name()));
            continue;
        }
        point->Init();
    }
}

}
