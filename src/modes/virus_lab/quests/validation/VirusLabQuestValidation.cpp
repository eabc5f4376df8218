/*
 * Checks that the running level can satisfy its own quests, logging and counting each finding
 * through Error. The constructor gathers the level's objects, the quests that can be reached, the
 * flags that actions set and the items they give. Run then validates these in turn, handing this
 * object to conditions, actions and objectives so that they can ask questions and add item demand.
 * The supply check compares that demand with what the level provides, so it has to follow the
 * steps that build it up.
 */
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"

#include "battle/runtime/arena/Landscape.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/navigation/VirusLabPathWalker.h"
#include "modes/virus_lab/objects/chests/VirusLabChest.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/objects/farms/VirusLabFarmPoint.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuestTree.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/items/VirusLabGlobalQuestItems.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemPoint.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemSpawn.h"
#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"
#include "modes/virus_lab/quests/random/VirusLabRandomQuests.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/IVirusLabActionParent.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabGiveItemAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabSetFlagAction.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcShout.h"
#include "modes/virus_lab/scripting/characters/VirusLabTriggerZone.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabConditionalObject.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"

#include <algorithm>

namespace game {

namespace {

bool ContainsQuest(const std::vector<Ref<VirusLabQuestConfig>>& quests, const VirusLabQuestConfig* quest) {
    return std::ranges::any_of(quests, [quest](const Ref<VirusLabQuestConfig>& entry) { return entry.Get() == quest; });
}

// Drops nulls and repeats while keeping the order of first appearance, so a quest offered by two
// characters is listed once.
void AddQuestOnce(std::vector<Ref<VirusLabQuestConfig>>& quests, const Ref<VirusLabQuestConfig>& quest) {
    if (quest && !ContainsQuest(quests, quest.Get())) {
        quests.push_back(quest);
    }
}

}

VirusLabQuestValidation::VirusLabQuestValidation() {
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    if (battle.Landscape) {
        const Landscape& level = *battle.Landscape;
        // Inactive objects are included in each of these lists, so content that is switched off at
        // the moment of the check is still covered. Without a landscape the lists stay empty.
        ItemPoints = level.GetComponentsInChildren<VirusLabQuestItemPoint>(Inactive::Include);
        SpawnPoints = level.GetComponentsInChildren<VirusLabSpawnPoint>(Inactive::Include);
        Npcs = level.GetComponentsInChildren<VirusLabNpcPoint>(Inactive::Include);
        FarmPoints = level.GetComponentsInChildren<VirusLabFarmPoint>(Inactive::Include);
        Doors = level.GetComponentsInChildren<VirusLabDoor>(Inactive::Include);
        Chests = level.GetComponentsInChildren<VirusLabChest>(Inactive::Include);
        ConditionalObjects = level.GetComponentsInChildren<VirusLabConditionalObject>(Inactive::Include);
        PathWalkers = level.GetComponentsInChildren<VirusLabPathWalker>(Inactive::Include);
        TriggerZones = level.GetComponentsInChildren<VirusLabTriggerZone>(Inactive::Include);
        Shouts = level.GetComponentsInChildren<VirusLabNpcShout>(Inactive::Include);
    }
    for (const Handle<VirusLabNpcPoint>& npc : Npcs) {
        for (const Ref<VirusLabTagConfig>& tag : npc->Tags) {
            if (tag) {
                NpcTags.insert(tag.Get());
            }
        }
        std::vector<Ref<VirusLabQuestConfig>> quests;
        npc->CollectQuests(quests);
        for (const Ref<VirusLabQuestConfig>& quest : quests) {
            AddQuestOnce(NpcQuests, quest);
        }
    }
    std::vector<Ref<IVirusLabAction>> actions;
    if (battle.VirusLabLandscape) {
        battle.VirusLabLandscape->CollectActions(actions);
    }
    // The characters' quests and the level's actions are both inputs to this search, so both lists
    // have to be filled before the call.
    VirusLabQuestTree::CollectReachable(NpcQuests, actions, ReachableQuests);
    for (const Ref<IVirusLabAction>& action : actions) {
        // An action without a flag is left out, so SetFlags never holds null and RequireFlagSource
        // can rely on that.
        if (const auto* setFlag = Cast<VirusLabSetFlagAction>(action.AsObject()); setFlag && setFlag->Flag) {
            SetFlags.insert(setFlag->Flag.Get());
        }
        // Actions with no item or a count below 1 add nothing. Several actions giving the same
        // item add up, so counts of 2 and 3 make 5.
        if (const auto* give = Cast<VirusLabGiveItemAction>(action.AsObject());
            give && give->Item && give->Count >= 1) {
            GivenItems[give->Item.Get()] += give->Count;
        }
    }
}

// Demand reported through AddRequiredItem has to arrive before ValidateItemsSupply, and anything
// the landscape adds at the end comes too late for it. Demand and ErrorCount pile up and are not
// reset here, so use a fresh object for each check.
void VirusLabQuestValidation::Run() {
    ValidateQuests();
    ValidateDoors();
    ValidateConditionalObjects();
    ValidateWalkersZonesAndShouts();
    ValidatePoints();
    ValidateItemsSupply();
    ValidateChestKeys();
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    if (battle.VirusLabLandscape) {
        battle.VirusLabLandscape->Validate(*this);
    }
}

// --- Shared operations ----------------------------------------------------------------------------------------------

bool VirusLabQuestValidation::IsRepeatable(const VirusLabQuestConfig& quest) {
    // Without a landscape no quest counts as repeatable, and its item demand is then added up as a
    // finite number.
    const Handle<VirusLabLandscape>& landscape = VirusLabQuestAccess::Battle().VirusLabLandscape;
    return landscape && landscape->IsQuestRepeatable(&quest);
}

bool VirusLabQuestValidation::HasQuest(const VirusLabQuestConfig* quest) const {
    // Searches all reachable quests, which can include ones that no character offers.
    return ContainsQuest(ReachableQuests, quest);
}

bool VirusLabQuestValidation::HasNpcWithTag(const VirusLabTagConfig* tag) const {
    return NpcTags.contains(tag);
}

bool VirusLabQuestValidation::HasFocusTarget(const VirusLabTagConfig* tag) const {
    // The cast drops const only because the lookup takes a reference to a non-const tag.
    return VirusLabQuestAccess::Battle().HasFocusSource(Ref<VirusLabTagConfig>(const_cast<VirusLabTagConfig*>(tag)));
}

bool VirusLabQuestValidation::HasFarms() const {
    return !FarmPoints.empty();
}

int VirusLabQuestValidation::CountFarmsWithTag(const VirusLabTagConfig* tag) const {
    const auto carries = [tag](const Handle<VirusLabFarmPoint>& point) {
        // A farm that lists the tag twice still counts once, because the inner test only asks
        // whether the tag is there.
        return point &&
               std::ranges::any_of(point->Tags, [tag](const Ref<VirusLabTagConfig>& own) { return own.Get() == tag; });
    };
    return static_cast<int>(std::ranges::count_if(FarmPoints, carries));
}

void VirusLabQuestValidation::AddRequiredItem(const VirusLabQuestItemConfig* item, int count,
                                              const VirusLabQuest& quest) {
    if (!item) {
        return;
    }
    // A repeatable quest can ask for its items any number of times, so the count is dropped and
    // only the item is remembered. For other quests the counts add up: two quests wanting 3 and 4
    // make a demand of 7.
    if (IsRepeatable(*quest.Config)) {
        InfiniteDemandItems.insert(item);
        return;
    }
    RequiredItems[item] += count;
}

void VirusLabQuestValidation::RequireFlagSource(const VirusLabFlagConfig* flag, const Object& context) {
    // A null flag is never in the set, so it is reported too, under the name "?".
    if (SetFlags.contains(flag)) {
        return;
    }
    Error("VirusLab: '" + NameOf(context) + "' waits for flag '" + NameOf(flag) + "', but nothing sets it", context);
}

void VirusLabQuestValidation::RequireCutscene(const std::string& actionName, const Object& context) {
    // The flag is set only while ValidateCutsceneActions is running, so an action reached by any
    // other route gets the finding.
    if (InsideCutscene) {
        return;
    }
    Error("VirusLab: '" + NameOf(context) + "' uses " + actionName + " action outside of cutscene", context);
}

void VirusLabQuestValidation::ValidateCutsceneActions(const std::vector<Ref<IVirusLabAction>>& actions,
                                                      const Object& context) {
    // The earlier value is restored instead of being cleared, so after a nested cutscene the
    // remaining actions of the outer one still count as inside.
    const bool previous = InsideCutscene;
    InsideCutscene = true;
    for (const Ref<IVirusLabAction>& action : actions) {
        if (action) {
            action->Validate(*this, &context);
        }
    }
    InsideCutscene = previous;
}

void VirusLabQuestValidation::Error(const std::string& message, const Object& context) {
    // Checking goes on after a finding. The caller reads the total once Run has returned, as the
    // check command does before it fails.
    ++ErrorCount;
    Log::Error(message + " (" + NameOf(context) + ")");
}

// Tells whether a dialog has something to play, which keeps empty containers from raising
// findings. A null action has nothing, and an action that cannot hold others counts as content by
// itself.
bool VirusLabQuestValidation::HasActions(const IVirusLabAction* action) {
    if (!action) {
        return false;
    }
    if (Cast<IVirusLabActionParent>(action)) {
        std::vector<Ref<IVirusLabAction>> descendants;
        VirusLabActionTree::Collect(Ref<IVirusLabAction>(const_cast<IVirusLabAction*>(action)), descendants);
        // The threshold allows for the parent itself being in the collected list, so one child
        // makes 2 and passes, while a childless parent stays at 1.
        return descendants.size() > 1;
    }
    return true;
}

std::string VirusLabQuestValidation::NameOf(const Object& object) {
    // Names are tried from the most telling to the least: the asset's name, then that of the scene
    // object, then the bare type name, so a message always has something to show.
    if (const auto* asset = Cast<Asset>(&object)) {
        return std::string(asset->AssetName());
    }
    if (const auto* item = Cast<SceneItem>(&object)) {
        return item->GetSceneObject().Name();
    }
    return std::string(TypeInfo::Of(object).ShortName());
}

std::string VirusLabQuestValidation::NameOf(const Object* object) {
    // Lets messages name an object that may be missing without a check at each call.
    return object ? NameOf(*object) : std::string("?");
}

// --- Quests ---------------------------------------------------------------------------------------------------------

void VirusLabQuestValidation::ValidateQuests() {
    for (const Handle<VirusLabNpcPoint>& npc : Npcs) {
        if (npc->VisibilityCondition) {
            npc->VisibilityCondition->Validate(*this, *npc);
        }
        if (npc->RandomQuests()) {
            // A character rolls its giver only once its own quests are done; the check must not wait for that.
            npc->RandomQuests()->Init(npc);
            npc->RandomQuests()->Validate(*this);
        }
    }
    VirusLabQuests& book = *VirusLabQuestAccess::Battle().Quests;
    // The loop walks a copy, so a change to ReachableQuests while quests are being validated
    // cannot invalidate it.
    const std::vector<Ref<VirusLabQuestConfig>> reachable = ReachableQuests;
    for (const Ref<VirusLabQuestConfig>& config : reachable) {
        const Ref<VirusLabQuest> quest = book.GetQuest(config);
        ValidateQuest(*quest);
    }
}

// Checks one quest's condition, dialogs and objectives, then the combinations that would leave a
// dialog unheard or a step impossible to repeat.
void VirusLabQuestValidation::ValidateQuest(VirusLabQuest& quest) {
    const VirusLabQuestConfig& config = *quest.Config;
    const std::string name = NameOf(config);
    if (config.AvailableCondition) {
        config.AvailableCondition->Validate(*this, config);
    }
    if (config.TakeDialog) {
        config.TakeDialog->Validate(*this, &config);
    }
    if (config.CompleteDialog) {
        config.CompleteDialog->Validate(*this, &config);
    }
    // The complete dialog belongs to the final talk, so without that talk nothing plays it. An
    // empty dialog is let through.
    if (!quest.NeedsFinalTalk && HasActions(config.CompleteDialog.Get())) {
        Error("VirusLab: quest '" + name + "' has no return to npc step, so its complete dialog will never play",
              config);
    }
    // A quest outside NpcQuests was reached by some other way than a character's own list, so
    // nobody is there to speak its take dialog.
    if (!ContainsQuest(NpcQuests, &config) && HasActions(config.TakeDialog.Get())) {
        Error("VirusLab: quest '" + name + "' has no npc, so its take dialog will never play", config);
    }
    const bool repeatable = IsRepeatable(config);
    for (const Ref<IVirusLabQuestObjectiveData>& data : config.Objectives) {
        if (!data) {
            continue;
        }
        // A throwaway objective is built from the record just to be validated. Attach is not
        // called on it, so the running quest keeps its own objectives and subscriptions.
        const Ref<VirusLabQuestObjective> objective = data->Create(Handle<VirusLabQuest>(quest));
        objective->Validate(*this);
        // An open-door step, for example, answers false and is reported in a repeatable quest,
        // while a talk step answers true.
        if (repeatable && !objective->CanRepeat()) {
            Error("VirusLab: random quest '" + name + "' has an objective that cannot be completed twice", config);
        }
    }
}

// --- World objects --------------------------------------------------------------------------------------------------

void VirusLabQuestValidation::ValidateDoors() {
    for (const Handle<VirusLabDoor>& door : Doors) {
        if (door->Condition) {
            door->Condition->Validate(*this, *door);
        }
        if (door->OnOpened) {
            door->OnOpened->Validate(*this, door.Get());
        }
    }
}

void VirusLabQuestValidation::ValidateConditionalObjects() {
    for (const Handle<VirusLabConditionalObject>& object : ConditionalObjects) {
        object->Validate(*this);
    }
}

void VirusLabQuestValidation::ValidateWalkersZonesAndShouts() {
    for (const Handle<VirusLabPathWalker>& walker : PathWalkers) {
        walker->Validate(*this);
    }
    for (const Handle<VirusLabTriggerZone>& zone : TriggerZones) {
        zone->Validate(*this);
    }
    for (const Handle<VirusLabNpcShout>& shout : Shouts) {
        shout->Validate(*this);
    }
}

void VirusLabQuestValidation::ValidatePoints() {
    for (const Handle<VirusLabQuestItemPoint>& point : ItemPoints) {
        if (!point->Item) {
            Error("VirusLab: quest item point '" + NameOf(*point) + "' has no item", *point);
        }
    }
    const VirusLabGlobalQuestItems& global = *VirusLabQuestAccess::Battle().GlobalQuestItems;
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPoints) {
        const std::string name = NameOf(*point);
        if (point->SpawnCondition) {
            point->SpawnCondition->Validate(*this, *point);
        }
        // The clearing action is checked only on points that spawn once.
        if (point->SpawnOnce && point->OnCleared) {
            point->OnCleared->Validate(*this, point.Get());
        }
        // Starts empty for each spawn point, so two points may drop the same item, while a second
        // entry for it at one point is a finding.
        std::set<const VirusLabQuestItemConfig*> seen;
        for (const Ref<VirusLabQuestItemSpawn>& spawn : point->QuestItems) {
            if (!spawn || !spawn->Item) {
                Error("VirusLab: spawn point '" + name + "' has quest item spawn without item", *point);
                continue;
            }
            const std::string item = NameOf(*spawn->Item);
            if (!seen.insert(spawn->Item.Get()).second) {
                Error("VirusLab: spawn point '" + name + "' drops '" + item + "' several times", *point);
            }
            // Only a point that spawns repeatedly clashes with the global drop; a one-time point
            // may give the same item.
            if (!point->SpawnOnce && global.HasItem(spawn->Item.Get())) {
                Error("VirusLab: spawn point '" + name + "' drops '" + item + "', which is already spawned globally",
                      *point);
            }
        }
    }
}

// Adds up how many of an item the level gives, counting each spawn point once. With 2 given by
// actions, 3 placed and a one-time point whose limits are 5 for itself and 2 for the item, the
// supply is 2 + 3 + 2 = 7. With onlyOneTime set, the given and placed items are left out and only
// the last 2 remain.
int VirusLabQuestValidation::Supply(const VirusLabQuestItemConfig* item, bool onlyOneTime) const {
    int supply = 0;
    if (!onlyOneTime) {
        // Uses find because the method is const and a missing item simply adds 0.
        const auto given = GivenItems.find(item);
        supply += given != GivenItems.end() ? given->second : 0;
        supply += static_cast<int>(std::ranges::count_if(
            ItemPoints, [item](const Handle<VirusLabQuestItemPoint>& point) { return point->Item.Get() == item; }));
    }
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPoints) {
        if (onlyOneTime && !point->SpawnOnce) {
            continue;
        }
        for (const Ref<VirusLabQuestItemSpawn>& spawn : point->QuestItems) {
            if (spawn && spawn->Item.Get() == item) {
                // The smaller of the point's own limit and the entry's limit applies, and only the
                // first entry for the item counts. Repeated entries are reported in
                // ValidatePoints.
                supply += std::min(point->MaxCount, spawn->MaxCount);
                break;
            }
        }
    }
    return supply;
}

void VirusLabQuestValidation::ValidateItemsSupply() {
    const Handle<VirusLabLandscape>& level = VirusLabQuestAccess::Battle().VirusLabLandscape;
    if (!level) {
        return;
    }
    const VirusLabLandscape& landscape = *level;
    // No finite number can cover a demand without end, so the only question here is whether a
    // source respawns.
    for (const VirusLabQuestItemConfig* item : InfiniteDemandItems) {
        if (!landscape.HasInfiniteSource(item)) {
            Error("VirusLab: repeatable quests need '" + NameOf(*item) +
                      "' any time, but level has no respawning source of it",
                  *item);
        }
    }
    // An item that both repeatable and other quests need is checked in both loops. Here a
    // respawning source covers any amount, so counting is needed only without one.
    for (const auto& [item, required] : RequiredItems) {
        if (landscape.HasInfiniteSource(item)) {
            continue;
        }
        const int supply = Supply(item, false);
        // Having no source at all gets its own message. Otherwise a demand of 5 against a supply
        // of 3 is reported, and a supply of exactly 5 passes.
        if (supply == 0) {
            Error(FormatInvariant("VirusLab: quests need {0} of '{1}', but level has no source of it", required,
                                  NameOf(*item)),
                  *item);
        } else if (supply < required) {
            Error(FormatInvariant("VirusLab: quests need {0} of '{1}', but level can give only {2}", required,
                                  NameOf(*item), supply),
                  *item);
        }
    }
}

// Compares the keys the level gives with the chests that need them, one key per chest. Demand for
// the same item from quests is not included; that is compared in ValidateItemsSupply.
void VirusLabQuestValidation::ValidateChestKeys() {
    std::map<const VirusLabQuestItemConfig*, int> chestsByKey;
    for (const Handle<VirusLabChest>& chest : Chests) {
        if (chest->Key) {
            chestsByKey[chest->Key.Get()] += 1;
        }
    }
    // Chests that spawn points create are counted from their template, once per point.
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPoints) {
        if (point->ChestTemplate && point->ChestTemplate->Key) {
            chestsByKey[point->ChestTemplate->Key.Get()] += 1;
        }
    }
    const Handle<VirusLabLandscape>& level = VirusLabQuestAccess::Battle().VirusLabLandscape;
    if (!level) {
        return;
    }
    const VirusLabLandscape& landscape = *level;
    for (const auto& [key, chests] : chestsByKey) {
        const std::string name = NameOf(*key);
        // With a respawning source the keys cannot run short, so the test is turned round to look
        // for a surplus. One-time points giving 3 keys for 2 chests are reported, and the shortage
        // test below is skipped.
        if (landscape.HasInfiniteSource(key)) {
            const int oneTime = Supply(key, true);
            if (oneTime > chests) {
                Error(FormatInvariant("VirusLab: one time spawn points give {0} of key '{1}', but level has only {2} "
                                      "chests for it",
                                      oneTime, name, chests),
                      *key);
            }
            continue;
        }
        // Without a respawning source every key counts, wherever it comes from. Three chests with
        // 2 keys are reported, while a surplus passes on this branch.
        const int supply = Supply(key, false);
        if (supply == 0) {
            Error("VirusLab: chests need key '" + name + "', but level has no source of it", *key);
        } else if (supply < chests) {
            Error(FormatInvariant("VirusLab: {0} chests need key '{1}', but level can give only {2}", chests, name,
                                  supply),
                  *key);
        }
    }
}

}
