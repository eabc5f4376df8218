#pragma once

#include "modes/maze/world/Maze.h"
#include "support/EngineTest.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class IMazeInteractable;
class MazeComponent;
class MazeConfig;
class MazeQuestConfig;
class PlayerProfile;

/// A live maze world over a profile of its own, built as the maze scene's launcher builds it.
///
/// The group has two arenas, "TestA" and "TestB", each one straight road of ten cells from (0, 0) to (9, 0) on
/// cells of 2 x 2 units; the hero starts on (0, 0) at level 1. The objects of the arena are given as the children
/// of its "Objects" node; place one on cell (x, 0) at [2x + 1, 1].
class MazeWorldTest : public EngineTest {
protected:
    Ref<MazeConfig> Config;
    Ref<PlayerProfile> Player;
    std::string Objects = "[]";  ///< JSON list of the arena's objects.

    MazeWorldTest();
    ~MazeWorldTest() override;

    /// A quest as content writes it, known to the maze as "Maze/Tests/Quest" + its id; the hero gives it himself
    /// when asked.
    Ref<MazeQuestConfig> AddQuest(std::string_view json, bool heroQuest = false);
    /// The anchors of an arena: `[{ "Id": "Boss", "Types": ["Titan"], "Cell": [4, 0] }]`.
    void UseAnchors(int arenaIndex, std::string_view anchorsJson);

    /// Builds the arena of the saved arena index and the world around it.
    Maze& StartMaze();
    /// Leaves the maze and comes back: the saved maze stays, everything in the scene is built anew.
    Maze& RestartMaze();
    void LeaveMaze();

    static Maze& World() { return *Maze::Active; }
    static MazeComponent& Component();
    /// The object of that name under the arena.
    template <class T>
    static Handle<T> Object(std::string_view name) {
        return FindObject(name)->GetComponent<T>();
    }
    static Handle<SceneObject> FindObject(std::string_view name);
    static bool Exists(std::string_view name);

    /// Uses the object as the hero's walk ends: the hero's lock, the interaction, the quest check on success. Runs
    /// frames until the object reports; nothing when it did not within the time.
    std::optional<bool> Use(IMazeInteractable& object, float seconds = 10.0f);
    /// Runs frames until the hero is free again.
    [[nodiscard]] static bool WaitUntilHeroFree(float seconds = 10.0f);
    static int HeroLevel();

private:
    Handle<SceneObject> _arena;
    Handle<SceneObject> _rig;
};

}
