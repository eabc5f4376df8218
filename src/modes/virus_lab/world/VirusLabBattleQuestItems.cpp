// The quest-item economy as the controller answers it: the demand rules, and the drops of quest items that lie in
// the world, placed by points or dropped by enemies, with their saved records.
#include "battle/runtime/core/Battle.h"
#include "battle/units/effects/Drop.h"
#include "battle/runtime/arena/Landscape.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemPoint.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemRules.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <unordered_set>

namespace game {

// --- Demand rules ---------------------------------------------------------------------------------------------------

bool VirusLabBattle::IsQuestItemUseful(const Ref<VirusLabQuestItemConfig>& item) {
    // The null test comes first because the rules take the item by reference. The demand questions
    // below follow the same pattern: a null item is not useful, not needed and has zero demand.
    return item && VirusLabQuestItemRules::IsQuestItemUseful(*this, *item);
}

bool VirusLabBattle::IsQuestItemNeededForQuests(const Ref<VirusLabQuestItemConfig>& item) {
    return item && VirusLabQuestItemRules::IsQuestItemNeededForQuests(*this, *item);
}

bool VirusLabBattle::IsQuestItemNeeded(const Ref<VirusLabQuestItemConfig>& item) {
    return item && VirusLabQuestItemRules::IsQuestItemNeeded(*this, *item);
}

bool VirusLabBattle::IsGlobalQuestItemNeeded(const Ref<VirusLabQuestItemConfig>& item) {
    return item && VirusLabQuestItemRules::IsGlobalQuestItemNeeded(*this, *item);
}

std::int32_t VirusLabBattle::GetQuestItemDemand(const Ref<VirusLabQuestItemConfig>& item) {
    return item ? VirusLabQuestItemRules::GetQuestItemDemand(*this, *item) : 0;
}

std::int32_t VirusLabBattle::GetGlobalChestKeyDemand(const Ref<VirusLabQuestItemConfig>& key) {
    return key ? VirusLabQuestItemRules::GetGlobalChestKeyDemand(*this, *key) : 0;
}

// Counts the reachable closed chests that take this key and subtracts the keys already held. The
// result is not clamped: two waiting chests and three held keys give -1, so callers must treat
// zero and below as no demand.
std::int32_t VirusLabBattle::GetChestKeyDemand(const Ref<VirusLabQuestItemConfig>& item) const {
    if (!item) {
        return 0;
    }
    return GetAvailableChestsWaitingKey(item) - VirusLab().GetQuestItemCount(item->ItemId);
}

// Counts the drops of this item lying in the active battle. It reads the battle's own list, not
// the two registries here, so drops that are neither saved nor placed by a point count as well.
std::int32_t VirusLabBattle::GetQuestItemDropCount(const Ref<VirusLabQuestItemConfig>& item) const {
    if (!item || !Battle::Active) {
        return 0;
    }
    std::int32_t count = 0;
    for (const Handle<Drop>& drop : Battle::Active->Drops) {
        // A drop flagged as collected is skipped even while it is still in the list, because its
        // item has already been picked up.
        if (drop && !drop->IsCollected && drop->Item == item) {
            count += 1;
        }
    }
    return count;
}

// Sums what the spawn points still hold of this item. A point with OnUnits 2 and Ready 1 adds 3,
// and a point may list the same item in several entries, which all add up. Items already lying as
// drops are counted by GetQuestItemDropCount instead.
std::int32_t VirusLabBattle::GetExpectedQuestItems(const Ref<VirusLabQuestItemConfig>& item, bool onlyAvailable) const {
    if (!item) {
        return 0;
    }
    std::int32_t expected = 0;
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPointsList) {
        if (!point) {
            continue;
        }
        // The room is tested at the position of the point itself, so an unavailable point drops
        // out with all its items.
        if (onlyAvailable && !Rooms->IsAvailable(point->GetTransform().Position2D())) {
            continue;
        }
        for (const auto& spawn : point->QuestItems) {
            if (spawn.Item == item) {
                expected += spawn.OnUnits + spawn.Ready;
            }
        }
    }
    return expected;
}

// --- Drops of quest items -------------------------------------------------------------------------------------------

void VirusLabBattle::RegisterSavedQuestItemDrop(Drop& drop) {
    const auto* item = Cast<VirusLabQuestItemConfig>(drop.Item.Get());
    if (!item) {
        return;
    }
    // The record returned by the component is kept beside the drop, because collecting or
    // destroying the drop later has to remove exactly that record from the saved state.
    SavedQuestItemDrops[Handle<Drop>(&drop)] = VirusLab().AddDroppedQuestItem(item->ItemId);
}

// Links a drop to the point that placed it, so that CollectQuestItem can tell the point.
// Registering the same drop again replaces the earlier link.
void VirusLabBattle::RegisterPointQuestItemDrop(Drop& drop, const Handle<VirusLabQuestItemPoint>& point) {
    PointQuestItemDrops[Handle<Drop>(&drop)] = point;
}

// Moves a drop from the world into the saved inventory, then settles its two possible links: the
// point that placed it and the saved record. A drop may have either link, both or none. This
// method does not destroy the drop itself.
void VirusLabBattle::CollectQuestItem(Drop& drop) {
    const Handle<Drop> handle(&drop);
    if (const auto* item = Cast<VirusLabQuestItemConfig>(drop.Item.Get())) {
        VirusLab().AddQuestItem(item->ItemId);
    }
    if (const auto point = PointQuestItemDrops.find(handle); point != PointQuestItemDrops.end()) {
        // The point may be gone before its drop is collected; the link is still erased in that
        // case.
        if (point->second) {
            point->second->Collect();
        }
        PointQuestItemDrops.erase(point);
    }
    if (const auto saved = SavedQuestItemDrops.find(handle); saved != SavedQuestItemDrops.end()) {
        // Without this the item would be counted twice: once in the inventory now, and again when
        // CollectDroppedQuestItems turns leftover records into items.
        VirusLab().RemoveDroppedQuestItem(*saved->second);
        SavedQuestItemDrops.erase(saved);
    }
}

// Removes the uncollected drops of one item without giving anything to the player. The points that
// placed them are unlinked but not told to collect.
void VirusLabBattle::DestroyQuestItemDrops(const Ref<VirusLabQuestItemConfig>& item) {
    if (!item || !Battle::Active) {
        return;
    }
    // The loop walks a copy, because destroying a drop may change the battle's list and invalidate
    // its iterators.
    const std::vector<Handle<Drop>> drops = Battle::Active->Drops;
    for (const Handle<Drop>& drop : drops) {
        if (!drop || drop->IsCollected || drop->Item != item) {
            continue;
        }
        // Both links go before the drop is destroyed, while its handle still serves as the lookup
        // key.
        if (const auto saved = SavedQuestItemDrops.find(drop); saved != SavedQuestItemDrops.end()) {
            VirusLab().RemoveDroppedQuestItem(*saved->second);
            SavedQuestItemDrops.erase(saved);
        }
        PointQuestItemDrops.erase(drop);
        Battle::Active->DestroyDrop(*drop);
    }
}

// Turns the drops saved by an earlier session into inventory items. The list is copied and cleared
// first, so each record is handled once; records whose item is unknown or no longer useful are
// discarded, and so are all of them when there is no config.
void VirusLabBattle::CollectDroppedQuestItems() {
    VirusLabComponent& virusLab = VirusLab();
    const std::vector<Ref<VirusLabComponent::Model::DroppedQuestItem>> dropped = virusLab.DroppedQuestItems();
    virusLab.ClearDroppedQuestItems();
    const Ref<VirusLabConfig>& config = Config();
    if (!config) {
        return;
    }
    for (const Ref<VirusLabComponent::Model::DroppedQuestItem>& record : dropped) {
        for (const Ref<VirusLabQuestItemConfig>& item : config->AllQuestItems) {
            // Usefulness is asked again for each record, after earlier ones were added. If one
            // more item is enough, a second record of the same item can therefore be refused.
            if (item && record && item->ItemId == record->ItemId && IsQuestItemUseful(item)) {
                virusLab.AddQuestItem(item->ItemId);
                // One record gives at most one item, even if the config lists the same ItemId
                // twice.
                break;
            }
        }
    }
}

void VirusLabBattle::InitQuestItems() {
    PointQuestItemDrops.clear();
    SavedQuestItemDrops.clear();
    // This runs before the landscape check, so saved drops are settled even without a landscape,
    // and before the points initialise, so they see the updated inventory.
    CollectDroppedQuestItems();
    if (!Landscape) {
        return;
    }
    std::unordered_set<std::int32_t> pointIds;
    for (const Handle<VirusLabQuestItemPoint>& point :
         Landscape->GetComponentsInChildren<VirusLabQuestItemPoint>(Inactive::Include)) {
        // The first point found with an id keeps it. A later one with the same id is reported and
        // left uninitialised.
        if (!pointIds.insert(point->PointId).second) {
            Log::Error(engine::Format("VirusLab: duplicate quest item PointId {0} on {1}", point->PointId,
                                      point->GetSceneObject().Name()));
            continue;
        }
        point->Init();
    }
}

}
