// The registries of what designers placed under the lab's landscape, built once when the world is made, and the
// queries over them. Objects are filed by tag, once under each of their live tags, in the order of their tag lists.
#include "battle/runtime/arena/Landscape.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/navigation/IVirusLabNavGate.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "modes/virus_lab/navigation/VirusLabWalker.h"
#include "modes/virus_lab/objects/chests/VirusLabChest.h"
#include "modes/virus_lab/objects/chests/VirusLabDarkZone.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/objects/enemies/VirusLabFollower.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/objects/farms/VirusLabFarmPoint.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/random/VirusLabRandomQuests.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/conditions/VirusLabConditionalObject.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"

#include <algorithm>
#include <unordered_set>

namespace game {

namespace {

/// Files the item under each live tag of its list, once a tag.
template <class Item>
void FileByTags(std::unordered_map<Ref<VirusLabTagConfig>, std::vector<Item>>& registry,
                const std::vector<Ref<VirusLabTagConfig>>& tags, const Item& item) {
    // The tags already used are remembered, so a repeated tag does not file the item twice. The
    // list [A, null, B, A] files it under A and B only. The linear search suits short tag lists.
    std::vector<const VirusLabTagConfig*> filed;
    for (const Ref<VirusLabTagConfig>& tag : tags) {
        if (!tag || std::find(filed.begin(), filed.end(), tag.Get()) != filed.end()) {
            continue;
        }
        filed.push_back(tag.Get());
        registry[tag].push_back(item);
    }
}

/// The entry of the tag, or the empty list.
template <class Item>
const std::vector<Item>& EntryOf(const std::unordered_map<Ref<VirusLabTagConfig>, std::vector<Item>>& registry,
                                 const Ref<VirusLabTagConfig>& tag, const std::vector<Item>& empty) {
    // Every caller passes a list that outlives its use of the answer: a member or a static list of its own.
    if (!tag) {
        return empty;  // NOLINT(bugprone-return-const-ref-from-parameter)
    }
    const auto found = registry.find(tag);
    // A lookup with find does not create an entry, so asking for an unknown tag leaves the
    // registry unchanged. The returned reference points into the registry and must not be kept
    // across a rebuild.
    return found == registry.end() ? empty : found->second;  // NOLINT(bugprone-return-const-ref-from-parameter)
}

}

// --- Building -------------------------------------------------------------------------------------------------------

void VirusLabBattle::ClearRegistries() {
    // Only the containers are emptied here; the scene objects they refer to are not destroyed.
    // References returned by the tag queries become invalid.
    NavGates.clear();
    Followers.clear();
    SpawnPointsList.clear();
    SpawnPointsByTag.clear();
    MarkedPoints.clear();
    MarkedQuestItems.clear();
    PointQuestItemDrops.clear();
    SavedQuestItemDrops.clear();
    Chests.clear();
    ChestIdsByTag.clear();
    ChestKeys.clear();
    Npcs.clear();
    NpcsByTag.clear();
    Doors.clear();
    DoorsToOpen.clear();
    DoorsByTag.clear();
    // The focus sources hold their own index by tag, so they are cleared through their own method.
    FocusSources.Clear();
    FarmsByPoint.clear();
    FarmsList.clear();
    FarmsByTag.clear();
}

void VirusLabBattle::RegisterNpcs() {
    Npcs.clear();
    NpcsByTag.clear();
    if (!Landscape) {
        return;
    }
    // A quest may belong to one NPC point only. The set spans all points, so a repeat is caught
    // across points and also within the list of a single point.
    std::unordered_set<const VirusLabQuestConfig*> registered;
    for (const Handle<VirusLabNpcPoint>& point :
         Landscape->GetComponentsInChildren<VirusLabNpcPoint>(Inactive::Include)) {
        Npcs.push_back(point);
        std::vector<Ref<VirusLabQuestConfig>> quests;
        point->CollectQuests(quests);
        for (const Ref<VirusLabQuestConfig>& quest : quests) {
            if (!quest) {
                continue;
            }
            // The first point to list a quest stays its owner. A later claim is logged and
            // skipped, but that point's other quests are still registered.
            if (!registered.insert(quest.Get()).second) {
                Log::Error("VirusLab: quest " + std::string(quest->AssetName()) + " is used by several npc points, " +
                           point->GetSceneObject().Name());
                continue;
            }
            Quests->RegisterNpc(*quest, point);
        }
        // A point is filed by tag even if it has no quests or all of them were refused.
        FileByTags(NpcsByTag, point->Tags, point);
    }
}

// Creates the quests the landscape offers. Quests are linked to their NPCs separately, in
// RegisterNpcs.
void VirusLabBattle::CreateQuests() {
    if (!VirusLabLandscape) {
        return;
    }
    for (const Ref<VirusLabQuestConfig>& quest : VirusLabLandscape->AvailableQuests()) {
        Quests->Create(quest);
    }
}

// Gathers the spawn points and initialises them in the order found. InitChests reads
// SpawnPointsList, so this must run before it.
void VirusLabBattle::InitSpawnPoints() {
    SpawnPointsList.clear();
    SpawnPointsByTag.clear();
    if (!Landscape) {
        return;
    }
    // The spent coins are taken from the saved state before the points initialise, so a point that
    // reads SpentCoins in Init sees the current number.
    SpentCoins = VirusLab().SpentCoins();
    // Inactive objects are not asked for here, unlike in the other gathering methods, so a point
    // that is switched off at this moment stays out of the registry.
    for (const Handle<VirusLabSpawnPoint>& point : Landscape->GetComponentsInChildren<VirusLabSpawnPoint>()) {
        SpawnPointsList.push_back(point);
        // The point is already in the list when it initialises, but not yet filed under its tags.
        point->Init();
        FileByTags(SpawnPointsByTag, point->Tags, point);
    }
}

// Builds one farm object for each farm point with a unique FarmId and stores it three ways: by
// point, in a plain list and by tag. The three share the same farm, so a change seen through one
// is seen through all.
void VirusLabBattle::InitFarms() {
    FarmsByPoint.clear();
    FarmsList.clear();
    FarmsByTag.clear();
    if (!Landscape) {
        return;
    }
    std::unordered_set<std::int32_t> farmIds;
    for (const Handle<VirusLabFarmPoint>& point :
         Landscape->GetComponentsInChildren<VirusLabFarmPoint>(Inactive::Include)) {
        // A point with a repeated FarmId gets no farm at all, so GetFarm answers null for it.
        if (!farmIds.insert(point->FarmId).second) {
            Log::Error(
                engine::Format("VirusLab: duplicate FarmId {0} on {1}", point->FarmId, point->GetSceneObject().Name()));
            continue;
        }
        const Ref<VirusLabFarm> farm = New<VirusLabFarm>(point);
        // The full time is brought up to date before the farm can be reached through a registry.
        farm->RefreshFullTime();
        FarmsByPoint[point] = farm;
        FarmsList.push_back(farm);
        FileByTags(FarmsByTag, point->Tags, farm);
    }
}

void VirusLabBattle::InitDoors() {
    Doors.clear();
    DoorsByTag.clear();
    if (!Landscape) {
        return;
    }
    for (const Handle<VirusLabDoor>& door : Landscape->GetComponentsInChildren<VirusLabDoor>(Inactive::Include)) {
        Doors.push_back(door);
        // A door whose conditions already hold starts open at once. CollectDoorsToOpen skips
        // opened doors, so such a door is not queued for a cutscene when the world is made.
        door->SetOpened(door->CanOpen());
        FileByTags(DoorsByTag, door->Tags, door);
    }
}

// Collects the gates and builds the navigation map from the spawn area, with the gates given
// alongside. Without a config the agent radius falls back to 0.5.
void VirusLabBattle::InitNavMap() {
    NavGates.clear();
    if (!Landscape) {
        return;
    }
    NavGates = Landscape->GetComponentsInChildren<IVirusLabNavGate>(Inactive::Include);
    const Ref<VirusLabConfig>& config = Config();
    NavMap->Init(Landscape->SpawnArea, NavGates, config ? config->NavAgentRadius : 0.5f);
}

// Registers the placed chests, then lets the spawn points set up theirs. It needs SpawnPointsList
// to be filled already; with an empty list, keys used only by spawned chests would be missing from
// ChestKeys and their demand would read as zero.
void VirusLabBattle::InitChests() {
    Chests.clear();
    ChestIdsByTag.clear();
    ChestKeys.clear();
    if (!Landscape) {
        return;
    }
    std::unordered_set<std::int32_t> chestIds;
    for (const Handle<VirusLabChest>& chest : Landscape->GetComponentsInChildren<VirusLabChest>(Inactive::Include)) {
        Chests.push_back(chest);
        // A chest with a repeated id stays in Chests but is neither filed by tag nor initialised,
        // so tag counts hold each id once.
        if (!chestIds.insert(chest->ChestId).second) {
            Log::Error(engine::Format("VirusLab: duplicate ChestId {0} on {1}", chest->ChestId,
                                      chest->GetSceneObject().Name()));
            continue;
        }
        if (chest->Key) {
            ChestKeys.insert(chest->Key);
        }
        // The id is filed, not the chest, because AreChestsOpened asks the saved state by id.
        FileByTags(ChestIdsByTag, chest->Tags, chest->ChestId);
        chest->Init();
    }
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPointsList) {
        // The key is read from the template, so it is known as a chest key even before the point
        // has a chest in the world.
        if (point->ChestTemplate && point->ChestTemplate->Key) {
            ChestKeys.insert(point->ChestTemplate->Key);
        }
        point->InitChest();
    }
}

void VirusLabBattle::RollRandomQuests() {
    // Every giver knows its character before the first one rolls, so that a spot held by a giver later in the list
    // counts as taken.
    for (const Handle<VirusLabNpcPoint>& point : Npcs) {
        // Points without random quests are passed over here.
        if (point && point->RandomQuests()) {
            point->RandomQuests()->Init(point);
        }
    }
    for (const Handle<VirusLabNpcPoint>& point : Npcs) {
        if (point) {
            point->RollRandomQuests();
        }
    }
}

// Runs over the points gathered by RegisterNpcs, so it does nothing until that has been called.
void VirusLabBattle::InitNpcs() {
    for (const Handle<VirusLabNpcPoint>& point : Npcs) {
        if (point) {
            point->Init();
        }
    }
}

// Initialises two kinds of objects, the conditional objects first and the dark zones after them.
// Inactive ones are included, since an object that starts hidden would otherwise miss its Init.
void VirusLabBattle::InitConditionalObjects() {
    if (!Landscape) {
        return;
    }
    for (const Handle<VirusLabConditionalObject>& object :
         Landscape->GetComponentsInChildren<VirusLabConditionalObject>(Inactive::Include)) {
        object->Init();
    }
    for (const Handle<VirusLabDarkZone>& zone :
         Landscape->GetComponentsInChildren<VirusLabDarkZone>(Inactive::Include)) {
        zone->Init();
    }
}

// --- Queries --------------------------------------------------------------------------------------------------------

const std::vector<Handle<VirusLabNpcPoint>>& VirusLabBattle::GetNpcs(const Ref<VirusLabTagConfig>& tag) const {
    return EntryOf(NpcsByTag, tag, EmptyNpcs);
}

const std::vector<Handle<VirusLabSpawnPoint>>& VirusLabBattle::GetSpawnPoints(const Ref<VirusLabTagConfig>& tag) const {
    return EntryOf(SpawnPointsByTag, tag, EmptySpawnPoints);
}

const std::vector<Ref<VirusLabFarm>>& VirusLabBattle::GetFarms(const Ref<VirusLabTagConfig>& tag) const {
    return EntryOf(FarmsByTag, tag, EmptyFarms);
}

const std::vector<Handle<VirusLabDoor>>& VirusLabBattle::GetDoors(const Ref<VirusLabTagConfig>& tag) const {
    return EntryOf(DoorsByTag, tag, EmptyDoors);
}

// Finds the farm built for a point. The const_cast only serves to form the handle used as the map
// key; the point is not changed. A point that was not registered gives null.
Ref<VirusLabFarm> VirusLabBattle::GetFarm(const VirusLabFarmPoint& point) const {
    const auto found = FarmsByPoint.find(Handle<VirusLabFarmPoint>(const_cast<VirusLabFarmPoint*>(&point)));
    return found == FarmsByPoint.end() ? Ref<VirusLabFarm>{} : found->second;
}

// Remembers the farm the hero stands in. A point without a farm leaves CurrentFarm null even on
// entering.
void VirusLabBattle::SetHeroInFarm(const VirusLabFarmPoint& point, bool inside) {
    CurrentFarm = inside ? GetFarm(point) : Ref<VirusLabFarm>{};
}

// True as soon as one NPC of the tag is on its way. An unknown tag or NPCs without a walker give
// false, so a caller waiting for the movement to end does not wait for them.
bool VirusLabBattle::AreNpcsMoving(const Ref<VirusLabTagConfig>& tag) const {
    const std::vector<Handle<VirusLabNpcPoint>>& npcs = GetNpcs(tag);
    return std::any_of(npcs.begin(), npcs.end(), [](const Handle<VirusLabNpcPoint>& npc) {
        return npc && npc->Walker() && npc->Walker()->IsMoving();
    });
}

void VirusLabBattle::MoveNpcs(const Ref<VirusLabTagConfig>& tag, Vector2 position, VirusLabFaceDirection facing,
                              Vector2 lookAt) const {
    for (const Handle<VirusLabNpcPoint>& npc : GetNpcs(tag)) {
        // NPCs inactive in the scene get no order to move, whereas FaceNpcs below turns them as
        // well. Every NPC of the tag gets the same destination.
        if (npc && npc->Walker() && npc->GetSceneObject().IsActiveInHierarchy()) {
            npc->Walker()->MoveTo(position, facing, lookAt);
        }
    }
}

void VirusLabBattle::FaceNpcs(const Ref<VirusLabTagConfig>& tag, VirusLabFaceDirection facing, Vector2 lookAt) const {
    for (const Handle<VirusLabNpcPoint>& npc : GetNpcs(tag)) {
        if (npc && npc->Walker()) {
            npc->Walker()->ApplyFacing(facing, lookAt);
        }
    }
}

// Tells whether another giver of random quests holds the position. The asking giver is left out,
// so it is not blocked by its own spot.
bool VirusLabBattle::IsSpotTaken(const Object* giver, Vector2 position) const {
    for (const Handle<VirusLabNpcPoint>& npc : Npcs) {
        if (!npc) {
            continue;
        }
        const Handle<VirusLabRandomQuests>& other = npc->RandomQuests();
        if (other && other.Get() != giver && other->IsAt(position)) {
            return true;
        }
    }
    return false;
}

std::int32_t VirusLabBattle::GetChestsWithTag(const Ref<VirusLabTagConfig>& tag) const {
    static const std::vector<std::int32_t> none;
    // This counts distinct chest ids under the tag, opened or not. Chests made by spawn points are
    // not filed and do not count.
    return static_cast<std::int32_t>(EntryOf(ChestIdsByTag, tag, none).size());
}

bool VirusLabBattle::AreChestsOpened(const Ref<VirusLabTagConfig>& tag) const {
    static const std::vector<std::int32_t> none;
    const std::vector<std::int32_t>& ids = EntryOf(ChestIdsByTag, tag, none);
    // all_of is true for an empty range, so without this test a tag with no chests would count as
    // fully opened.
    if (ids.empty()) {
        return false;
    }
    const VirusLabComponent& virusLab = VirusLab();
    return std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return virusLab.IsChestOpened(id); });
}

bool VirusLabBattle::IsChestKey(const Ref<VirusLabQuestItemConfig>& item) const {
    return item && ChestKeys.contains(item);
}

// Counts closed chests for a key in two passes: the placed chests, then the chests of spawn
// points. With three placed chests, one of them opened, and one point holding a match, the answer
// is 3.
std::int32_t VirusLabBattle::CountChestsWaitingKey(const Ref<VirusLabQuestItemConfig>& key, bool onlyAvailable) const {
    // Items that open no chest leave here through one set lookup, without walking the chests. The
    // same test rejects null, which makes the later dereference of key valid.
    if (!IsChestKey(key)) {
        return 0;
    }
    std::int32_t count = 0;
    for (const Handle<VirusLabChest>& chest : Chests) {
        if (!chest || chest->Key != key || chest->IsOpened()) {
            continue;
        }
        if (!onlyAvailable || IsChestAvailable(chest)) {
            count += 1;
        }
    }
    for (const Handle<VirusLabSpawnPoint>& point : SpawnPointsList) {
        if (!point || !point->HasChestWithKey(*key)) {
            continue;
        }
        // A point whose chest handle is empty fails IsChestAvailable, so it counts in the full
        // total but not in the available one.
        if (!onlyAvailable || IsChestAvailable(point->Chest)) {
            count += 1;
        }
    }
    return count;
}

std::int32_t VirusLabBattle::GetChestsWaitingKey(const Ref<VirusLabQuestItemConfig>& key) const {
    return CountChestsWaitingKey(key, false);
}

std::int32_t VirusLabBattle::GetAvailableChestsWaitingKey(const Ref<VirusLabQuestItemConfig>& key) const {
    return CountChestsWaitingKey(key, true);
}

// A chest is available when it is active in the scene and its position lies in an available room.
// Whether it is opened is not looked at; the counting above tests that.
bool VirusLabBattle::IsChestAvailable(const Handle<VirusLabChest>& chest) const {
    if (!chest || !chest->GetSceneObject().IsActiveInHierarchy()) {
        return false;
    }
    return Rooms->IsAvailable(chest->GetTransform().Position2D());
}

// Marks are counted, so several owners can mark one point: after two marks and one unmark it is
// still marked. Each mark must be matched by one unmark.
void VirusLabBattle::SetPointMarked(const Handle<VirusLabSpawnPoint>& point, bool marked) {
    std::int32_t& count = MarkedPoints[point];
    count += marked ? 1 : -1;
    // Entries at zero are erased because IsPointMarked only tests presence. This also drops the
    // entry of -1 that an unmark without a mark would leave. The count reference is invalid after
    // the erase.
    if (count <= 0) {
        MarkedPoints.erase(point);
    }
    OnMarkedPointsChanged.Raise();
}

// Follows the same counting as SetPointMarked and raises the same event, so listeners of that
// event must expect changes of either kind.
void VirusLabBattle::SetQuestItemMarked(const Ref<VirusLabQuestItemConfig>& item, bool marked) {
    std::int32_t& count = MarkedQuestItems[item];
    count += marked ? 1 : -1;
    if (count <= 0) {
        MarkedQuestItems.erase(item);
    }
    OnMarkedPointsChanged.Raise();
}

bool VirusLabBattle::IsPointMarked(const Handle<VirusLabSpawnPoint>& point) const {
    return MarkedPoints.contains(point);
}

bool VirusLabBattle::IsQuestItemMarked(const Ref<VirusLabQuestItemConfig>& item) const {
    return MarkedQuestItems.contains(item);
}

// Followers keep the order in which they registered, and repeating a call does not move one or add
// it twice.
void VirusLabBattle::RegisterFollower(const Handle<VirusLabFollower>& follower) {
    if (std::find(Followers.begin(), Followers.end(), follower) == Followers.end()) {
        Followers.push_back(follower);
    }
}

void VirusLabBattle::UnregisterFollower(const Handle<VirusLabFollower>& follower) {
    const auto found = std::find(Followers.begin(), Followers.end(), follower);
    if (found != Followers.end()) {
        // Erasing keeps the order of the rest, so the index of each later follower drops by one:
        // in [A, B, C], removing A moves C from 2 to 1. An index should be asked for again and not
        // stored.
        Followers.erase(found);
    }
}

std::int32_t VirusLabBattle::GetFollowerIndex(const Handle<VirusLabFollower>& follower) const {
    const auto found = std::find(Followers.begin(), Followers.end(), follower);
    return found == Followers.end() ? -1 : static_cast<std::int32_t>(found - Followers.begin());
}

// Keeps a count, not a flag, so calls must come in pairs: one true when an enemy turns aggressive,
// one false when it stops. An extra call would shift the answer of IsHeroFighting.
void VirusLabBattle::SetEnemyAggro(bool aggro) {
    AggroEnemies += aggro ? 1 : -1;
}

bool VirusLabBattle::IsHeroFighting() const {
    return AggroEnemies > 0 || WeaponTargets->HasTarget();
}

// A cutscene needs the lock to be free, a living hero and no respawn countdown left. The hero is
// tested for null before its health is read.
bool VirusLabBattle::CanStartCutscene() const {
    if (CutsceneLocker.IsLocked()) {
        return false;
    }
    return Hero && !Hero->Health->IsDead && RespawnTimeLeft <= 0.0f;
}

// --- Doors waiting for their cutscene -------------------------------------------------------------------------------

void VirusLabBattle::CollectDoorsToOpen() {
    // Adds the closed doors that may now open, leaving those already waiting in place. It can be
    // called repeatedly without queuing a door twice, and doors keep the order in which they
    // became ready.
    for (const Handle<VirusLabDoor>& door : Doors) {
        if (!door || door->IsOpened() || !door->CanOpen()) {
            continue;
        }
        if (std::find(DoorsToOpen.begin(), DoorsToOpen.end(), door) == DoorsToOpen.end()) {
            DoorsToOpen.push_back(door);
        }
    }
}

// Drops doors that are open or gone, so the queue does not start a cutscene for them.
void VirusLabBattle::RemoveOpenedDoorsToOpen() {
    std::erase_if(DoorsToOpen, [](const Handle<VirusLabDoor>& door) { return !door || door->IsOpened(); });
}

void VirusLabBattle::CheatOpenAvailableDoors() {
    bool opened = true;
    // Opening one door may fulfil the conditions of another found earlier in the list, so passes
    // repeat until one opens nothing. The loop ends only because OpenInstantly makes a door report
    // itself as opened.
    while (opened) {
        opened = false;
        for (const Handle<VirusLabDoor>& door : Doors) {
            if (door && !door->IsOpened() && door->CanOpen()) {
                door->OpenInstantly();
                opened = true;
            }
        }
    }
}

}
