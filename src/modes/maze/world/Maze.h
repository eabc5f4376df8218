#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/world/MazeAnchorType.h"
#include "modes/maze/world/MazeArenaConfig.h"
#include "modes/maze/world/MazeTeleportMode.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IMazeObject;
class IMazePathBlocker;
class MazeArena;
class MazeAttackEffectPlayer;
class MazeBehaviourSpawner;
class MazeCamera;
class MazeComponent;
class MazeConfig;
class MazeHero;
class MazeHeroQuests;
class MazeLauncher;
class MazeObject;
class MazePathfinder;
class MazeObjectiveTarget;
class MazeQuest;
class MazeQuestConfig;
class MazeUI;

/// The live maze of the maze scene, the one world of the process: it joins the saved maze of MazeComponent with the
/// arena that is loaded. Every maze object, the hero, the camera, the input and the screens reach it through Active.
/// It keeps no state of its own: every change goes at once into the saved maze.
class Maze final : public Object, public IGetCurrentPlayer {
public:
    /// A named cell of some arena of the group.
    struct Anchor {
        std::int32_t ArenaIndex = 0;  ///< The arena's place in the group's list of names.
        MazeArenaConfig::AnchorData Data;
    };

    /// Empty outside the maze scene.
    static Ref<Maze> Active;
    /// Shared by every type look-up that finds nothing; only read it.
    static const std::vector<Anchor>& EmptyAnchors();
    /// The maze of the current profile; throws without one.
    static MazeComponent& Component();
    /// None when the profile has no maze configuration.
    static const MazeConfig* Config();

    Handle<MazeArena> Arena;
    Handle<MazeCamera> Camera;
    Handle<MazeAttackEffectPlayer> AttackEffectPlayer;
    Handle<game::MazeUI> MazeUI;
    Ref<MazePathfinder> Pathfinder;
    Handle<MazeHero> Hero;
    Ref<MazeHeroQuests> HeroQuests;
    /// Every registered object of the current arena that blocks or penalises its cell, in registration order.
    std::vector<Handle<IMazePathBlocker>> PathBlockers;
    std::vector<Ref<MazeQuest>> Quests;  ///< In creation order.
    OrderedMap<std::int32_t, Ref<MazeQuest>> QuestsById;
    std::vector<Ref<MazeArenaConfig>> ArenaConfigs;
    OrderedMap<std::string, Anchor> AnchorsById;
    OrderedMap<MazeAnchorType, std::vector<Anchor>> AnchorsByType;              ///< Over all arenas of the group.
    OrderedMap<MazeAnchorType, std::vector<Anchor>> CurrentArenaAnchorsByType;  ///< Of the loaded arena.

    Event<> OnQuestsChanged;
    Event<> OnActiveObjectiveChanged;
    Event<std::int32_t> OnQuestCompletedWithoutReturn;  ///< The quest id.
    Event<> OnWorldChanged;

    /// Makes the world, publishes it as Active and builds it around the arena.
    static Ref<Maze> Create(Handle<MazeArena> arena, Handle<MazeLauncher> launcher);
    /// Tears the active world down; nothing without one.
    static void Dispose();

    // --- Anchors --------------------------------------------------------------------------------------------------

    bool HasAnchor(const std::string& id) const;
    /// None for an unknown id.
    const Anchor* GetAnchor(const std::string& id) const;
    const std::vector<Anchor>& GetAnchorsOfType(MazeAnchorType type) const;
    const std::vector<Anchor>& GetCurrentArenaAnchorsOfType(MazeAnchorType type) const;
    /// The anchor's cell was cleared in its own arena.
    bool IsAnchorCollected(const Anchor& anchor) const;

    // --- Objects --------------------------------------------------------------------------------------------------

    /// Loot dropped at run time: instantiated, loaded, registered as a blocker when it is one, then started.
    Handle<MazeObject> SpawnObject(Handle<MazeObject> objectTemplate, Vector3 position, Quaternion rotation,
                                   Handle<engine::Transform> parent);
    /// An object made by a behaviour spawner on an empty owner.
    Handle<MazeObject> SpawnObject(const MazeBehaviourSpawner& spawner, Vector3 position,
                                   Handle<engine::Transform> parent);
    /// Takes a beaten, opened or collected object out of the path blockers and off its node.
    void RemoveObject(Handle<MazeObject> object);
    /// Makes the blocker known to the path search at once.
    void RegisterPathBlocker(Handle<IMazePathBlocker> blocker);

    // --- Quest registry and quest focus (MazeQuestRegistry.cpp, beside the quests) ---------------------------------

    /// Makes the live quest of a saved quest id; nothing for an id without configuration.
    void CreateQuest(std::int32_t questId);
    bool HasQuest(std::int32_t questId) const;
    /// Saves and creates a quest that is not yet taken, then checks the objectives.
    void StartQuest(std::int32_t questId, std::int32_t giverArenaIndex, Vector2Int giverCell,
                    bool completeWithoutReturn);
    bool IsQuestReadyToComplete(std::int32_t questId) const;
    void CompleteQuest(std::int32_t questId);
    /// Runs after each finished interaction: advances objectives, completes quests and tells the world changed.
    void CheckQuestObjectives();
    void OnEnemyKilled();
    void OnEntityCollected(MazeCollectEntityType entity);
    void CompleteQuestWithoutReturn(const Ref<MazeQuest>& quest);
    bool IsQuestCompletedBeforeTaken(const MazeQuestConfig& questConfig);
    /// Glides the camera to the quest's target and shows the arrow there.
    void FocusCameraOnQuest(const Ref<MazeQuest>& quest);
    bool TryGetFocusPosition(const MazeObjectiveTarget& target, Vector3& position) const;
    bool TryResolveCellFocus(std::int32_t arenaIndex, Vector2Int cell, Vector3& position) const;
    bool TryFindNearestAnchorByTypes(const std::vector<MazeAnchorType>& types, std::int32_t& arenaIndex,
                                     Vector2Int& cell) const;
    bool TryFindOrderedAnchor(const std::vector<MazeAnchorType>& types, std::int32_t& arenaIndex,
                              Vector2Int& cell) const;
    bool TryFindNearestAnchorInCurrentArena(const std::vector<MazeAnchorType>& types, std::int32_t& arenaIndex,
                                            Vector2Int& cell) const;
    bool TryFindAnchorInOtherArenas(const std::vector<MazeAnchorType>& types, std::int32_t& arenaIndex,
                                    Vector2Int& cell) const;
    bool TryFindTeleportAnchor(MazeTeleportMode mode, Vector2Int& cell) const;
    bool TryFindObjectAtCell(Vector2Int cell, Handle<IMazeObject>& object) const;
    std::int32_t CompareOrderedAnchors(const Anchor& a, const Anchor& b) const;
    /// (arena distance, squared cell distance to the hero in the current arena, else 0).
    std::pair<std::int32_t, std::int32_t> GetAnchorDistance(const Anchor& anchor) const;

private:
    void Initialize(Handle<MazeArena> arena, Handle<MazeLauncher> launcher);
    void LoadArenaConfigs();
    void UnloadArenaConfigs();
    void AddAnchors(const MazeArenaConfig& config, std::int32_t arenaIndex);
    void PlaceHeroOnStart();
    std::vector<Handle<MazeObject>> LoadObjects();
    void CreateHero();
    void CreateQuests();
    /// Both beside the quests: make the hero's own quests and check them; dispose of them.
    void StartHeroQuests();
    void DisposeHeroQuests();
};

}
