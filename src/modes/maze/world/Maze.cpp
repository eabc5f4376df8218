/*
 * Runs one maze arena: it brings together the saved state in the profile's MazeComponent, the
 * arena's scene objects, the navigation map, the quests and the hero. Create publishes the maze as
 * Active and initializes it in a fixed order; Dispose releases the hero quests and arena
 * configurations and clears Active. Anchors from every arena of the launch's group are indexed by
 * id and by type, so places outside the current arena can be looked up too. Objects that block
 * paths are kept both in PathBlockers and on their navigation nodes.
 */
#include "modes/maze/world/Maze.h"

#include "engine/assets/Assets.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/navigation/MazeNavMap.h"
#include "modes/maze/navigation/MazeNavNode.h"
#include "modes/maze/navigation/MazePathfinder.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/IMazePathBlocker.h"
#include "modes/maze/world/MazeArena.h"
#include "modes/maze/world/MazeLauncher.h"
#include "modes/maze/world/MazeObject.h"

#include <algorithm>

namespace game {

Ref<Maze> Maze::Active;

// Active is static, so it is cleared on reset to keep a maze from carrying over.
ON_RESET {
    Maze::Active = nullptr;
}

// The anchor lookups return references, so a type without anchors needs an empty vector that
// outlives the call.
const std::vector<Maze::Anchor>& Maze::EmptyAnchors() {
    static const std::vector<Anchor> empty;
    return empty;
}

// Needs a current profile, which it dereferences unchecked; Config() returns null without one.
MazeComponent& Maze::Component() {
    return IGetCurrentPlayer::Profile()->Maze();
}

const MazeConfig* Maze::Config() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Maze().Config().Get() : nullptr;
}

Ref<Maze> Maze::Create(Handle<MazeArena> arena, Handle<MazeLauncher> launcher) {
    Active = New<Maze>();
    // Active is set before Initialize, so code that runs during start-up can already reach the
    // maze through it. The local reference still names this maze if Active changes meanwhile.
    const Ref<Maze> maze = Active;
    maze->Initialize(arena, launcher);
    return maze;
}

void Maze::Dispose() {
    if (!Active) {
        return;
    }
    // Active is cleared last, so the clean-up steps still run with the maze reachable through it.
    Active->DisposeHeroQuests();
    Active->UnloadArenaConfigs();
    Active = nullptr;
}

// --- Start-up -------------------------------------------------------------------------------------------------------

void Maze::Initialize(Handle<MazeArena> arena, Handle<MazeLauncher> launcher) {
    MazeComponent& component = Component();
    Arena = arena;
    if (launcher) {
        Camera = launcher->Camera;
        AttackEffectPlayer = launcher->AttackEffectPlayer;
        MazeUI = launcher->MazeUI;
    }
    Pathfinder = New<MazePathfinder>();
    LoadArenaConfigs();
    if (component.HeroLevel() < 1) {
        component.SetHeroLevel(1);
    }
    // Only the first entry into an arena puts the hero on the start point; later entries keep the
    // saved position.
    if (!component.IsArenaInitialized()) {
        PlaceHeroOnStart();
        component.MarkArenaInitialized();
    }
    CreateQuests();
    CheckQuestObjectives();
    const std::vector<Handle<MazeObject>> objects = LoadObjects();
    Arena->NavMap->Calculate(Arena);
    Arena->NavMap->Initialize();
    // The saved cell can be checked only once the map is calculated. If it has no node, the hero
    // goes back to the start, and this must happen before CreateHero loads the hero.
    if (!Arena->NavMap->HasNode(component.HeroPosition())) {
        PlaceHeroOnStart();
    }
    CreateHero();
    if (Camera) {
        Camera->Initialize();
        Camera->SetFollowCameraActive();
    }
    for (const Handle<MazeObject>& object : objects) {
        // A handle may have gone empty since LoadObjects, so it is tested again. OnGameStarted
        // waits until the quests, the map and the hero are set up, unlike Load, which runs before
        // the map and the hero.
        if (object) {
            object->OnGameStarted();
        }
    }
    StartHeroQuests();
}

// Writes the start cell into the saved state and moves no hero object; without a StartPoint, the
// arena's own position is used.
void Maze::PlaceHeroOnStart() {
    const Vector3 start = Arena->StartPoint ? Arena->StartPoint->Position() : Arena->GetTransform().Position();
    Component().SetHeroPosition(Arena->WorldToCell(start));
}

void Maze::CreateQuests() {
    Quests.clear();
    QuestsById.clear();
    for (const std::int32_t questId : Component().GetActiveQuests()) {
        CreateQuest(questId);
    }
}

std::vector<Handle<MazeObject>> Maze::LoadObjects() {
    MazeComponent& component = Component();
    std::vector<Handle<MazeObject>> loaded;
    for (const Handle<MazeObject>& object : Arena->GetComponentsInChildren<MazeObject>()) {
        // An object of this kind on a visited cell was dealt with earlier, so it is removed
        // without being loaded, listed as a blocker or returned.
        if (object->DestroyIfVisited() && component.IsCellVisited(object->CellPosition())) {
            Destroy(object->GetSceneObject());
            continue;
        }
        loaded.push_back(object);
        object->Load();
        // Only the list is filled here, because Initialize calculates the navigation map
        // afterwards. Objects spawned later go through RegisterPathBlocker, which also marks the
        // node.
        if (const Handle<IMazePathBlocker> blocker = Cast<IMazePathBlocker>(object.Get())) {
            PathBlockers.push_back(blocker);
        }
    }
    return loaded;
}

void Maze::CreateHero() {
    const MazeConfig* config = Config();
    // Without a template Hero stays null and start-up goes on, so users of Hero have to test it.
    if (!config || !config->HeroTemplate) {
        Log::Error("[Maze] The maze configuration names no hero template");
        return;
    }
    Hero = Instantiate(config->HeroTemplate);
    Hero->Load();
}

// --- Arena configurations and anchors -------------------------------------------------------------------------------

void Maze::UnloadArenaConfigs() {
    ArenaConfigs.clear();
    AnchorsById.clear();
    AnchorsByType.clear();
    CurrentArenaAnchorsByType.clear();
}

void Maze::LoadArenaConfigs() {
    UnloadArenaConfigs();
    const MazeConfig::ArenasGroup* group = Component().ArenasGroup();
    if (!group) {
        return;
    }
    // The index is the arena's place in the group, not in ArenaConfigs. If the second of three
    // configurations fails to load, the third keeps arena index 2 but sits at position 1 of
    // ArenaConfigs.
    for (size_t i = 0; i < group->ArenaNames.size(); ++i) {
        const std::string& name = group->ArenaNames[i];
        const std::string path = "Maze/Arenas/" + name + "_Config";
        const Ref<MazeArenaConfig> config = Assets::Load<MazeArenaConfig>(path);
        if (!config) {
            Log::Error("Config for arena not found " + name + ", expected " + path);
            continue;
        }
        ArenaConfigs.push_back(config);
        AddAnchors(*config, static_cast<std::int32_t>(i));
    }
}

// Files one arena's anchors under each of their types and, if they have one, under their id. An
// anchor with two types and an id lands in two type lists and once in AnchorsById; if its arena is
// the current one, it also lands in two current-arena lists.
void Maze::AddAnchors(const MazeArenaConfig& config, std::int32_t arenaIndex) {
    const bool current = arenaIndex == Component().ArenaIndex();
    for (const MazeArenaConfig::AnchorData& data : config.Anchors) {
        const Anchor anchor{.ArenaIndex = arenaIndex, .Data = data};
        for (const MazeAnchorType type : data.Types) {
            AnchorsByType[type].push_back(anchor);
            if (current) {
                CurrentArenaAnchorsByType[type].push_back(anchor);
            }
        }
        if (data.Id.empty()) {
            continue;
        }
        // The first anchor to claim an id keeps it. A later one is logged and can still be found
        // by type, since the type lists were filled above.
        if (AnchorsById.Contains(data.Id)) {
            Log::Error("Duplicate Anchor id " + data.Id + " in some arena");
            continue;
        }
        AnchorsById[data.Id] = anchor;
    }
}

bool Maze::HasAnchor(const std::string& id) const {
    return AnchorsById.Contains(id);
}

// Returns null for an unknown id. The pointer leads into AnchorsById, so it must not be kept past
// UnloadArenaConfigs.
const Maze::Anchor* Maze::GetAnchor(const std::string& id) const {
    return AnchorsById.Find(id);
}

const std::vector<Maze::Anchor>& Maze::GetAnchorsOfType(MazeAnchorType type) const {
    const std::vector<Anchor>* anchors = AnchorsByType.Find(type);
    return anchors ? *anchors : EmptyAnchors();
}

const std::vector<Maze::Anchor>& Maze::GetCurrentArenaAnchorsOfType(MazeAnchorType type) const {
    const std::vector<Anchor>* anchors = CurrentArenaAnchorsByType.Find(type);
    return anchors ? *anchors : EmptyAnchors();
}

bool Maze::IsAnchorCollected(const Anchor& anchor) const {
    // The arena index is passed along with the cell because the anchor may lie in another arena,
    // where the same cell coordinates mean a different place.
    return Component().IsCellVisited(anchor.ArenaIndex, anchor.Data.Cell);
}

// --- Objects --------------------------------------------------------------------------------------------------------

Handle<MazeObject> Maze::SpawnObject(Handle<MazeObject> objectTemplate, Vector3 position, Quaternion rotation,
                                     Handle<engine::Transform> parent) {
    // Takes the same steps as start-up, in the same order: Load, blocker registration,
    // OnGameStarted. The map exists by now, so a blocker goes straight onto its node.
    const Handle<MazeObject> object = Instantiate(objectTemplate, position, rotation, parent);
    object->Load();
    if (const Handle<IMazePathBlocker> blocker = Cast<IMazePathBlocker>(object.Get())) {
        RegisterPathBlocker(blocker);
    }
    object->OnGameStarted();
    return object;
}

void Maze::RegisterPathBlocker(Handle<IMazePathBlocker> blocker) {
    PathBlockers.push_back(blocker);
    // A blocker on a cell without a node is only listed, as there is no node to mark.
    if (const Ref<MazeNavNode> node = Arena->NavMap->GetNode(blocker->CellPosition())) {
        node->PathBlocker = blocker;
    }
}

// Undoes the blocker registration in both the list and the map, so paths no longer count the
// object. Objects that block nothing need no work, and the scene object itself is not destroyed
// here.
void Maze::RemoveObject(Handle<MazeObject> object) {
    const Handle<IMazePathBlocker> blocker = Cast<IMazePathBlocker>(object.Get());
    if (!blocker) {
        return;
    }
    std::erase_if(PathBlockers, [&](const Handle<IMazePathBlocker>& each) { return each == blocker; });
    Arena->NavMap->RemovePathBlocker(blocker);
}

}
