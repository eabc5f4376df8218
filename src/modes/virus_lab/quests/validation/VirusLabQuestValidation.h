#pragma once

#include "engine/object/Handle.h"
#include "engine/reflect/TypeInfo.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

class IVirusLabAction;
class VirusLabBattle;
class VirusLabChest;
class VirusLabConditionalObject;
class VirusLabDoor;
class VirusLabFarmPoint;
class VirusLabFlagConfig;
class VirusLabNpcPoint;
class VirusLabNpcShout;
class VirusLabPathWalker;
class VirusLabQuest;
class VirusLabQuestConfig;
class VirusLabQuestItemConfig;
class VirusLabQuestItemPoint;
class VirusLabSpawnPoint;
class VirusLabTagConfig;
class VirusLabTriggerZone;

/// A development check of a loaded lab level: walks its quests, objectives, costs, conditions, doors, chests, spawn
/// points and item supply, and logs one error per inconsistency with the offending asset or object named. It reads
/// the scene controller's registries, so it runs after the world is built, and changes nothing.
class VirusLabQuestValidation final {
public:
    std::map<const VirusLabQuestItemConfig*, int> RequiredItems;   ///< Asked for by quests that are not repeatable.
    std::set<const VirusLabQuestItemConfig*> InfiniteDemandItems;  ///< Asked for by repeatable quests.
    std::vector<Handle<VirusLabQuestItemPoint>> ItemPoints;
    std::vector<Handle<VirusLabSpawnPoint>> SpawnPoints;
    std::vector<Handle<VirusLabNpcPoint>> Npcs;
    std::vector<Handle<VirusLabFarmPoint>> FarmPoints;
    std::vector<Handle<VirusLabDoor>> Doors;
    std::vector<Handle<VirusLabChest>> Chests;
    std::vector<Handle<VirusLabConditionalObject>> ConditionalObjects;
    std::vector<Handle<VirusLabPathWalker>> PathWalkers;
    std::vector<Handle<VirusLabTriggerZone>> TriggerZones;
    std::vector<Handle<VirusLabNpcShout>> Shouts;
    std::set<const VirusLabTagConfig*> NpcTags;
    std::vector<Ref<VirusLabQuestConfig>> NpcQuests;  ///< Random pools included; each once.
    std::set<const VirusLabFlagConfig*> SetFlags;
    std::map<const VirusLabQuestItemConfig*, int> GivenItems;
    std::vector<Ref<VirusLabQuestConfig>> ReachableQuests;
    bool InsideCutscene = false;
    int ErrorCount = 0;

    /// Gathers the level's objects and the actions of everything reachable from the running scene.
    VirusLabQuestValidation();

    void Run();

    bool HasQuest(const VirusLabQuestConfig* quest) const;
    bool HasNpcWithTag(const VirusLabTagConfig* tag) const;
    bool HasFocusTarget(const VirusLabTagConfig* tag) const;
    bool HasFarms() const;
    int CountFarmsWithTag(const VirusLabTagConfig* tag) const;
    /// Repeatable quests ask for it any time; the others add up.
    void AddRequiredItem(const VirusLabQuestItemConfig* item, int count, const VirusLabQuest& quest);
    void RequireFlagSource(const VirusLabFlagConfig* flag, const Object& context);
    void RequireCutscene(const std::string& actionName, const Object& context);
    /// Validates the actions as running inside a cutscene.
    void ValidateCutsceneActions(const std::vector<Ref<IVirusLabAction>>& actions, const Object& context);
    /// Logs one finding with its context.
    void Error(const std::string& message, const Object& context);

    /// False for none; for a parent of actions, whether it has any.
    static bool HasActions(const IVirusLabAction* action);
    /// A quest of a random-quest pool.
    static bool IsRepeatable(const VirusLabQuestConfig& quest);
    /// The asset's or scene object's name, for messages.
    static std::string NameOf(const Object& object);
    static std::string NameOf(const Object* object);

private:
    void ValidateQuests();
    void ValidateQuest(VirusLabQuest& quest);
    void ValidateDoors();
    void ValidateConditionalObjects();
    void ValidateWalkersZonesAndShouts();
    void ValidatePoints();
    void ValidateItemsSupply();
    void ValidateChestKeys();
    int Supply(const VirusLabQuestItemConfig* item, bool onlyOneTime) const;
};

}
