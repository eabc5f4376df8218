#pragma once

#include "core/components/lifetime/AssetIdCounter.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {

class IVirusLabAction;
class IVirusLabQuestObjectiveData;
class VirusLabQuestConfig;
class VirusLabQuestItemConfig;
class VirusLabQuestItemSpawn;
class VirusLabQuestValidation;

/// The lab's part of a map's landscape: the world actions of level-wide moments, the global quest-item spawns, and,
/// worked out when the world is built, the level's quest set and how many of each quest item its quests ask for.
class VirusLabLandscape final : public Component {
public:
    /// What the level does at its level-wide moments; each starts as an empty all-of action.
    struct WorldEventsData {
        Ref<IVirusLabAction> Entered;
        Ref<IVirusLabAction> InventoryFull;
        Ref<IVirusLabAction> CashDeposited;
        Ref<IVirusLabAction> QuestTaken;

        WorldEventsData();
    };

    /// Where the editor numbers the level's objects from; the game never takes ids.
    struct IdCounters {
        AssetIdCounter Once;
        AssetIdCounter Cutscene;
        AssetIdCounter Farm;
        AssetIdCounter Chest;
        AssetIdCounter SpawnPoint;
        AssetIdCounter QuestItemPoint;
    };

    WorldEventsData WorldEvents;
    IdCounters Ids;
    std::vector<Ref<VirusLabQuestItemSpawn>> GlobalQuestItems;

    /// Works out the quest set and the quest-item bookkeeping; once a scene load, early in the world's creation.
    void Init();
    void RaiseEntered();
    void RaiseInventoryFull();
    void RaiseCashDeposited();
    void RaiseQuestTaken();

    /// The quests of the level, in the order they were found.
    const std::vector<Ref<VirusLabQuestConfig>>& AvailableQuests() const { return Quests; }
    const std::vector<Ref<VirusLabQuestItemSpawn>>& GlobalItems() const { return GlobalQuestItems; }
    IdCounters& EditorIds() { return Ids; }
    /// What the level's quests that do not repeat ask of the item; 0 when nothing.
    std::int32_t GetTotalRequiredItems(const VirusLabQuestItemConfig* item) const;
    bool HasInfiniteSource(const VirusLabQuestItemConfig* item) const;
    bool HasInfiniteDemand(const VirusLabQuestItemConfig* item) const;
    bool IsQuestRepeatable(const VirusLabQuestConfig* quest) const;
    bool IsQuestAvailable(const VirusLabQuestConfig* quest) const;
    /// Appends the level's actions with all their descendants.
    void CollectActions(std::vector<Ref<IVirusLabAction>>& result) const;
    /// For the content check alone: each world action that is set checks itself.
    void Validate(VirusLabQuestValidation& validation) const;

private:
    void CollectQuests();
    void CollectRequiredItems(const IVirusLabQuestObjectiveData* data, bool repeatable);
    void CollectRequiredItem(const Ref<VirusLabQuestItemConfig>& item, std::int32_t count, bool repeatable);
    void CollectInfiniteSources();
    static void Apply(const Ref<IVirusLabAction>& action);

    std::unordered_map<const VirusLabQuestItemConfig*, std::int32_t> QuestItemTotals;
    std::unordered_set<const VirusLabQuestItemConfig*> InfiniteQuestItems;
    std::unordered_set<const VirusLabQuestItemConfig*> InfiniteDemandItems;
    std::vector<Ref<VirusLabQuestConfig>> Quests;
    std::unordered_set<const VirusLabQuestConfig*> RepeatableQuests;
};

}
