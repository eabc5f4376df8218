/*
 * Builds a playable maze out of inline JSON, so that tests can run quests and interactions against
 * a live world. The constructor prepares the config, two arenas without anchors and an active
 * profile, but spawns nothing. StartMaze then spawns the rig and the arena and joins them through
 * Maze::Create, and LeaveMaze takes the same pieces apart. The lookups and waits go through
 * Maze::Active, so they need StartMaze first, while quests, anchors and Objects are set before it.
 * RestartMaze keeps the profile and replaces only the scene.
 */
#include "modes/maze/objects_fixture/MazeWorldTest.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/quests/MazeAllQuestsConfig.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/state/MazeConfig.h"
#include "modes/maze/world/IMazeInteractable.h"
#include "modes/maze/world/MazeArena.h"
#include "modes/maze/world/MazeArenaConfig.h"
#include "modes/maze/world/MazeLauncher.h"
#include "presentation/localisation/Localization.h"

#include <memory>

namespace game {

namespace {

/// The camera rig and the fights' player, as the maze scene holds them.
constexpr std::string_view Rig = R"({
    "Children": [
      { "Name": "MainCamera", "Position": [0, 0, -10], "Camera": { "OrthographicSize": 11.5 }, "CameraBrain": { "BlendTime": 0.2 } },
      { "Name": "Follow", "Position": [0, 0, -10], "VirtualCamera": { "Priority": 1, "Lens": { "OrthographicSize": 11.5 } } },
      { "Name": "Scrolling", "Position": [0, 0, -10], "VirtualCamera": { "Lens": { "OrthographicSize": 11.5 } } },
      { "Name": "CloseUp", "Position": [0, 0, -10], "VirtualCamera": { "Lens": { "OrthographicSize": 7 } } },
      { "Name": "Camera", "MazeCamera": { "Camera": "MainCamera", "Brain": "MainCamera", "ScrollingCamera": "Scrolling",
                                          "FollowCamera": "Follow", "CloseUpCamera": "CloseUp" } },
      { "Name": "Effects", "MazeAttackEffectPlayer": { "HeroDeathDelay": 0.2 } },
      { "Name": "Launcher", "Active": false, "MazeLauncher": { "Camera": "Camera", "AttackEffectPlayer": "Effects" } } ] })";

// The objects text is pasted in unescaped as the value of "Children", so it has to be a complete
// JSON list, "[]" when there are none. Ten # signs make the ten road cells, 20 units long at a
// cell size of 2, and the bounds are offset to [10, 1], the middle of that road.
std::string ArenaJson(const std::string& objects) {
    return R"({ "Name": "Arena", "Grid": { "CellSize": [2, 2] },
        "MazeArena": { "Grid": ".", "StartPoint": "Start", "NavMap": "Road", "BoundingBox": "Bounds:BoxCollider",
                       "QuestItemIcon": "Maze/QuestItem" },
        "Children": [
          { "Name": "Road", "Tilemap": { "Legend": { "#": "Maze/Tests/Road" }, "Rows": ["##########"] },
            "MazeNavMap": { "RoadTilemap": ".", "RoadTile": "Maze/Tests/Road" } },
          { "Name": "Start", "Position": [1, 1] },
          { "Name": "Bounds", "BoxCollider": { "IsTrigger": true, "Size": [24, 12], "Offset": [10, 1] } },
          { "Name": "Objects", "Children": )" +
           objects + " } ] }";
}

}

MazeWorldTest::MazeWorldTest() : Config(New<MazeConfig>()) {
    Localization::LoadAtOnce();
    Config->HeroTemplate = Templates::Load<MazeHero>("Maze/Hero");
    Config->BeatEnemyLevels = 3;
    Config->Quests = New<MazeAllQuestsConfig>();
    MazeConfig::ArenasGroup group;
    group.ArenaNames = {"TestA", "TestB"};
    Config->ArenasGroups = {group};
    // Both arenas get an empty anchor list here, so a test that sets none still finds a config
    // under each arena's name.
    UseAnchors(0, "[]");
    UseAnchors(1, "[]");
    Player = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config});
    Player->Load();
    Player->GameStart();
    IGetCurrentPlayer::SetProfile(Player);
    Player->Maze().Activate(1, 0, 2000000000);
}

// The world goes first and a frame runs while the profile is still the current one; clearing it
// earlier would leave that last frame without a player.
MazeWorldTest::~MazeWorldTest() {
    LeaveMaze();
    RunFrames(1);
    IGetCurrentPlayer::SetProfile(nullptr);
}

Ref<MazeQuestConfig> MazeWorldTest::AddQuest(std::string_view json, bool heroQuest) {
    const Ref<MazeQuestConfig> quest = Assets::Parse<MazeQuestConfig>(json);
    Assets::Add("Maze/Tests/Quest" + std::to_string(quest->Id), quest);
    Config->Quests->AllQuests.push_back(quest);
    if (heroQuest) {
        Config->ArenasGroups.front().HeroQuests.push_back(quest);
    }
    // GameStart already ran in the constructor, when the quest list was empty, so it runs again
    // now that the list has grown.
    Player->Maze().GameStart();
    return quest;
}

// Index 0 means TestA and any other index TestB. A derived fixture may call this again for the
// same arena, and the later anchors are then expected to hold.
void MazeWorldTest::UseAnchors(int arenaIndex, std::string_view anchorsJson) {
    const std::string name = arenaIndex == 0 ? "TestA" : "TestB";
    const std::string json = R"({ "$type": "MazeArenaConfig", "Anchors": )" + std::string(anchorsJson) + " }";
    Assets::Add("Maze/Arenas/" + name + "_Config", Assets::Parse<MazeArenaConfig>(json));
}

MazeComponent& MazeWorldTest::Component() {
    return Maze::Component();
}

Maze& MazeWorldTest::StartMaze() {
    _rig = Spawn(Rig);
    _arena = Spawn(ArenaJson(Objects));
    // The launcher's node is inactive in the rig, so it is looked up by name and handed to
    // Maze::Create directly.
    const Handle<MazeLauncher> launcher =
        _rig->GetTransform().Find("Launcher")->GetSceneObject().GetComponent<MazeLauncher>();
    Maze::Create(_arena->GetComponent<MazeArena>(), launcher);
    RunFrames(1);
    return World();
}

void MazeWorldTest::LeaveMaze() {
    // The hero is reached through Maze::Active, so its handle is taken before Dispose. The hero's
    // object is destroyed separately from the arena and the rig.
    const Handle<MazeHero> hero = Maze::Active ? Maze::Active->Hero : Handle<MazeHero>{};
    Maze::Dispose();
    if (hero) {
        Destroy(Handle<SceneObject>(&hero->GetSceneObject()));
    }
    if (_arena) {
        Destroy(_arena);
    }
    if (_rig) {
        Destroy(_rig);
    }
}

Maze& MazeWorldTest::RestartMaze() {
    LeaveMaze();
    // The frame between teardown and rebuild keeps the new scene from being spawned in the same
    // frame in which the old one was destroyed.
    RunFrames(1);
    return StartMaze();
}

Handle<SceneObject> MazeWorldTest::FindObject(std::string_view name) {
    const Handle<engine::Transform> found = World().Arena->GetTransform().FindDescendant(name);
    if (!found) {
        // ADD_FAILURE fails the test without stopping it, and the caller gets an empty handle.
        // Exists asks the same question without failing.
        ADD_FAILURE() << "No object " << name << " under the arena";
        return {};
    }
    return Handle<SceneObject>(&found->GetSceneObject());
}

bool MazeWorldTest::Exists(std::string_view name) {
    return static_cast<bool>(World().Arena->GetTransform().FindDescendant(name));
}

std::optional<bool> MazeWorldTest::Use(IMazeInteractable& object, float seconds) {
    MazeHero& hero = *World().Hero;
    // The result is shared with the callback because Use can time out and return while the object
    // still holds the callback; a late report then writes to memory that is still alive.
    const auto result = std::make_shared<std::optional<bool>>();
    hero.InteractLocker.Lock(&hero);
    object.Interact([result, hero = Handle<MazeHero>(&hero)](bool success) {
        *result = success;
        // The interaction may outlast the hero or the world, so both are checked before they are
        // touched.
        if (hero) {
            hero->InteractLocker.Unlock(hero.Get());
        }
        if (success && Maze::Active) {
            Maze::Active->CheckQuestObjectives();
        }
    });
    // Time is counted as 0.02 s a frame, so 10 seconds is about 500 frames. An object that reports
    // inside Interact skips the loop altogether.
    for (float waited = 0.0f; !result->has_value() && waited < seconds; waited += 0.02f) {
        RunFrames(1);
    }
    RunFrames(1);
    return *result;
}

bool MazeWorldTest::WaitUntilHeroFree(float seconds) {
    // A hero who is already free returns true without running a frame.
    for (float waited = 0.0f; World().Hero->InteractLocker.IsLocked(); waited += 0.02f) {
        if (waited > seconds) {
            return false;
        }
        RunFrames(1);
    }
    return true;
}

int MazeWorldTest::HeroLevel() {
    return World().Hero->Level();
}

}
