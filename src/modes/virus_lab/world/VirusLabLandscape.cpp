/*
 * Works out, from the components under the landscape, which quests the level offers and which
 * quest items they need, and runs the level-wide world actions. Init rebuilds the shared
 * containers: the quest set first, then the unlimited item sources, then the demand of each
 * quest's objectives. The queries only read those containers, so before Init they find nothing.
 * Quests and items are told apart by the address of their config object, not by content. The Raise
 * methods and Validate work straight from WorldEvents and do not depend on Init.
 */
#include "modes/virus_lab/world/VirusLabLandscape.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/navigation/VirusLabPathWalker.h"
#include "modes/virus_lab/objects/chests/VirusLabChest.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/IVirusLabQuestCost.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuestItemCost.h"
#include "modes/virus_lab/quests/VirusLabQuestItemsCost.h"
#include "modes/virus_lab/quests/VirusLabQuestTree.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemSpawn.h"
#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabAllObjective.h"
#include "modes/virus_lab/quests/objectives/VirusLabDeliverObjective.h"
#include "modes/virus_lab/quests/random/VirusLabRandomQuests.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabAllAction.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/characters/VirusLabTriggerZone.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabLandscape::WorldEventsData) {
    FIELD(Entered).Optional();
    FIELD(InventoryFull).Optional();
    FIELD(CashDeposited).Optional();
    FIELD(QuestTaken).Optional();
}

DESCRIBE(VirusLabLandscape::IdCounters) {
    FIELD(Once);
    FIELD(Cutscene);
    FIELD(Farm);
    FIELD(Chest);
    FIELD(SpawnPoint);
    FIELD(QuestItemPoint);
}

DESCRIBE(VirusLabLandscape, Component) {
    FIELD(WorldEvents);
    FIELD(Ids);
    FIELD(GlobalQuestItems);
}

VirusLabLandscape::WorldEventsData::WorldEventsData()
    : Entered(New<VirusLabAllAction>()),
      InventoryFull(New<VirusLabAllAction>()),
      CashDeposited(New<VirusLabAllAction>()),
      QuestTaken(New<VirusLabAllAction>()) {}

// --- Initialisation -------------------------------------------------------------------------------------------------

void VirusLabLandscape::Init() {
    // Demand is added up with +=, so without this reset a second Init would double the totals.
    // Quests and RepeatableQuests are cleared in CollectQuests.
    QuestItemTotals.clear();
    InfiniteQuestItems.clear();
    InfiniteDemandItems.clear();
    // Has to come before the loop below, which walks Quests and asks IsQuestRepeatable, both
    // filled here.
    CollectQuests();
    CollectInfiniteSources();
    for (const Ref<VirusLabQuestConfig>& quest : Quests) {
        const bool repeatable = IsQuestRepeatable(quest.Get());
        for (const Ref<IVirusLabQuestObjectiveData>& data : quest->Objectives) {
            CollectRequiredItems(data.Get(), repeatable);
        }
    }
}

void VirusLabLandscape::CollectInfiniteSources() {
    // Global spawns count as unlimited sources without a further condition; empty slots and spawns
    // with no item are passed over.
    for (const Ref<VirusLabQuestItemSpawn>& spawn : GlobalQuestItems) {
        if (spawn && spawn->Item) {
            InfiniteQuestItems.insert(spawn->Item.Get());
        }
    }
    for (const Handle<VirusLabSpawnPoint>& point : GetComponentsInChildren<VirusLabSpawnPoint>(Inactive::Include)) {
        // A point that spawns once gives a limited number of items, so it must not mark them as
        // unlimited.
        if (point->SpawnOnce) {
            continue;
        }
        for (const Ref<VirusLabQuestItemSpawn>& spawn : point->QuestItems) {
            if (spawn && spawn->Item) {
                InfiniteQuestItems.insert(spawn->Item.Get());
            }
        }
    }
}

void VirusLabLandscape::CollectQuests() {
    Quests.clear();
    RepeatableQuests.clear();
    std::vector<Ref<VirusLabQuestConfig>> roots;
    // Inactive objects are searched too, so a character that is hidden when the world is built
    // still contributes its quests.
    for (const Handle<VirusLabNpcPoint>& point : GetComponentsInChildren<VirusLabNpcPoint>(Inactive::Include)) {
        point->CollectQuests(roots);
        const Handle<VirusLabRandomQuests>& giver = point->RandomQuests();
        if (!giver) {
            continue;
        }
        // This only marks the giver's quests as repeatable; it does not put them into Quests,
        // which is filled by CollectReachable at the end.
        for (const Ref<VirusLabQuestConfig>& quest : giver->Configs()) {
            if (quest) {
                RepeatableQuests.insert(quest.Get());
            }
        }
    }
    // Quests can also be reached through actions, so the level's whole action list is gathered
    // first and handed over together with the roots.
    std::vector<Ref<IVirusLabAction>> actions;
    CollectActions(actions);
    VirusLabQuestTree::CollectReachable(roots, actions, Quests);
}

// Gathers from the four world events, then doors, spawn points, chests, walkers and trigger zones,
// inactive ones included. The result is appended to without being cleared. An object kind that
// holds actions but is left out here would also be left out of the quest search in CollectQuests.
void VirusLabLandscape::CollectActions(std::vector<Ref<IVirusLabAction>>& result) const {
    VirusLabActionTree::Collect(WorldEvents.Entered, result);
    VirusLabActionTree::Collect(WorldEvents.InventoryFull, result);
    VirusLabActionTree::Collect(WorldEvents.CashDeposited, result);
    VirusLabActionTree::Collect(WorldEvents.QuestTaken, result);
    for (const Handle<VirusLabDoor>& door : GetComponentsInChildren<VirusLabDoor>(Inactive::Include)) {
        VirusLabActionTree::Collect(door->OnOpened, result);
    }
    for (const Handle<VirusLabSpawnPoint>& point : GetComponentsInChildren<VirusLabSpawnPoint>(Inactive::Include)) {
        VirusLabActionTree::Collect(point->OnCleared, result);
    }
    for (const Handle<VirusLabChest>& chest : GetComponentsInChildren<VirusLabChest>(Inactive::Include)) {
        VirusLabActionTree::Collect(chest->OnOpened, result);
    }
    for (const Handle<VirusLabPathWalker>& walker : GetComponentsInChildren<VirusLabPathWalker>(Inactive::Include)) {
        walker->CollectActions(result);
    }
    for (const Handle<VirusLabTriggerZone>& zone : GetComponentsInChildren<VirusLabTriggerZone>(Inactive::Include)) {
        zone->CollectActions(result);
    }
}

// Walks one objective down to its item demand. A deliver objective adds its cost, an all-of
// objective recurses into its members with the same repeatable flag, and other kinds add nothing.
void VirusLabLandscape::CollectRequiredItems(const IVirusLabQuestObjectiveData* data, bool repeatable) {
    if (!data) {
        return;
    }
    if (const auto* deliver = Cast<VirusLabDeliverObjectiveData>(data)) {
        // A single-item cost carries its own amount, while a list cost counts one for each entry,
        // so an item listed twice counts as two. A deliver objective with another kind of cost
        // adds nothing.
        if (const auto* single = Cast<VirusLabQuestItemCost>(deliver->Cost.Get())) {
            if (single->Item) {
                CollectRequiredItem(single->Item, single->Amount, repeatable);
            }
            return;
        }
        if (const auto* several = Cast<VirusLabQuestItemsCost>(deliver->Cost.Get())) {
            for (const Ref<VirusLabQuestItemConfig>& item : several->Items) {
                if (item) {
                    CollectRequiredItem(item, 1, repeatable);
                }
            }
        }
        return;
    }
    if (const auto* all = Cast<VirusLabAllObjectiveData>(data)) {
        for (const Ref<IVirusLabQuestObjectiveData>& member : all->Objectives) {
            CollectRequiredItems(member.Get(), repeatable);
        }
    }
}

// Repeatable quests have no finite total, so their items go into the demand set and leave the sum
// alone. For example, one-time quests asking for 3 of an item and listing it twice elsewhere give
// 3 + 1 + 1 = 5; a repeatable quest asking for 4 more leaves the total at 5 and makes
// HasInfiniteDemand true.
void VirusLabLandscape::CollectRequiredItem(const Ref<VirusLabQuestItemConfig>& item, std::int32_t count,
                                            bool repeatable) {
    if (repeatable) {
        InfiniteDemandItems.insert(item.Get());
        return;
    }
    QuestItemTotals[item.Get()] += count;
}

// --- World actions --------------------------------------------------------------------------------------------------

void VirusLabLandscape::Apply(const Ref<IVirusLabAction>& action) {
    if (action) {
        action->Apply(VirusLabActionContext{});
    }
}

void VirusLabLandscape::RaiseEntered() {
    Apply(WorldEvents.Entered);
}

void VirusLabLandscape::RaiseInventoryFull() {
    Apply(WorldEvents.InventoryFull);
}

void VirusLabLandscape::RaiseCashDeposited() {
    Apply(WorldEvents.CashDeposited);
}

void VirusLabLandscape::RaiseQuestTaken() {
    Apply(WorldEvents.QuestTaken);
}

void VirusLabLandscape::Validate(VirusLabQuestValidation& validation) const {
    // The list holds pointers to the references, so none of them is copied. A world event added to
    // WorldEventsData has to be added here and in CollectActions as well.
    for (const Ref<IVirusLabAction>* action :
         {&WorldEvents.Entered, &WorldEvents.InventoryFull, &WorldEvents.CashDeposited, &WorldEvents.QuestTaken}) {
        if (*action) {
            (*action)->Validate(validation, this);
        }
    }
}

// --- Queries --------------------------------------------------------------------------------------------------------

std::int32_t VirusLabLandscape::GetTotalRequiredItems(const VirusLabQuestItemConfig* item) const {
    const auto found = QuestItemTotals.find(item);
    return found == QuestItemTotals.end() ? 0 : found->second;
}

bool VirusLabLandscape::HasInfiniteSource(const VirusLabQuestItemConfig* item) const {
    return InfiniteQuestItems.contains(item);
}

bool VirusLabLandscape::HasInfiniteDemand(const VirusLabQuestItemConfig* item) const {
    return InfiniteDemandItems.contains(item);
}

bool VirusLabLandscape::IsQuestRepeatable(const VirusLabQuestConfig* quest) const {
    return RepeatableQuests.contains(quest);
}

// A linear search by address, with a cost that grows with the number of quests. A null quest
// matches only if Quests itself holds a null entry.
bool VirusLabLandscape::IsQuestAvailable(const VirusLabQuestConfig* quest) const {
    return std::any_of(Quests.begin(), Quests.end(),
                       [&](const Ref<VirusLabQuestConfig>& available) { return available.Get() == quest; });
}

}
