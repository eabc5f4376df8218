/*
 * Plays through the objects of a maze arena as a hero would meet them: enemies, rewards, doors,
 * gates, titans, safes, loot, cages, chains, teleports and quest givers. A test describes its
 * objects as JSON through Place, starts the maze, and then uses objects or teleports the hero onto
 * buttons. Results are read from the saved maze state, the navigation map's path blockers and the
 * views. Many tests restart the maze midway, which rebuilds the objects from the same JSON and the
 * saved state, so handles have to be looked up again afterwards.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/maze/arena_objects/MazeDoorLampsContainer.h"
#include "modes/maze/arena_objects/MazeEnemyBehaviour.h"
#include "modes/maze/arena_objects/MazeLootHolder.h"
#include "modes/maze/arena_objects/MazeObjectButton.h"
#include "modes/maze/arena_objects/MazeObjectChainSpawner.h"
#include "modes/maze/arena_objects/MazeObjectCommon.h"
#include "modes/maze/arena_objects/MazeObjectDoor.h"
#include "modes/maze/arena_objects/MazeObjectGate.h"
#include "modes/maze/arena_objects/MazeObjectNpc.h"
#include "modes/maze/arena_objects/MazeObjectQuestLock.h"
#include "modes/maze/arena_objects/MazeObjectRunningSafe.h"
#include "modes/maze/arena_objects/MazeObjectSurvivorCage.h"
#include "modes/maze/arena_objects/MazeObjectTeleport.h"
#include "modes/maze/arena_objects/MazeObjectTitan.h"
#include "modes/maze/arena_objects/MazeObjectTreasure.h"
#include "modes/maze/arena_objects/MazeQuestItemBehaviour.h"
#include "modes/maze/arena_objects/MazeSpeechBalloon.h"
#include "modes/maze/arena_objects/MazeViewReward.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/camera/MazeInput.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/navigation/MazeNavMap.h"
#include "modes/maze/navigation/MazeNavNode.h"
#include "modes/maze/navigation/MazePathfinder.h"
#include "modes/maze/objects/NPCView.h"
#include "modes/maze/objects_fixture/MazeWorldTest.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/MazeArena.h"

#include <optional>
#include <string>

namespace game {
namespace {

/// JSON of a placed object on cell (x, 0).
std::string At(int x, const std::string& name, const std::string& body) {
    // Cells are 2 units wide and an object stands at the centre of its cell: x = 2 gives the
    // position [5, 1]. The body is pasted in as JSON members after a comma, so it must hold at
    // least one member and no outer braces.
    return R"({ "Name": ")" + name + R"(", "Position": [)" + std::to_string(2 * x + 1) + ", 1], " + body + " }";
}

// The level is pasted in as a bare number. The hero starts at level 1 in these tests, so an enemy
// of level 1 can be beaten from the start and one of level 2 cannot.
std::string Enemy(int x, const std::string& name, int level) {
    return At(x, name,
              R"("Template": "Maze/Objects/Walker", "MazeObjectCommon": { "Creator": {
        "$type": "MazeEnemyBehaviourCreator", "View": "View", "Level": )" +
                  std::to_string(level) + " } }");
}

/// A spawner of gems lying on the ground.
constexpr std::string_view GemsLoot =
    R"({ "$type": "MazeRewardBehaviourSpawner", "ViewTemplate": "Maze/Objects/RewardView",
    "Rewards": [ { "$type": "GemsReward", "Amount": 5 } ] })";

class MazeArenaObjectsTest : public MazeWorldTest {
protected:
    // Writes the arena's object list, which the maze reads when it starts, so it has to be called
    // before StartMaze. A second call replaces the list.
    void Place(std::initializer_list<std::string> objects) {
        Objects = "[";
        for (const std::string& object : objects) {
            // A size above 1 means that something follows the opening bracket, so the comma is
            // left out before the first object.
            Objects += (Objects.size() > 1 ? ", " : "") + object;
        }
        Objects += "]";
    }

    int Gems() const { return Player->Resources().Gems(); }
    static int Collected(MazeCollectEntityType entity) { return Component().GetCollectedCount(entity); }
    static bool IsBlocker(Vector2Int cell) {
        const Ref<MazeNavNode> node = World().Arena->NavMap->GetNode(cell);
        // A cell without a node counts as not blocked, the same as a node without a blocker.
        return node && node->PathBlocker;
    }
    // For cells that are known to hold a blocker. The tests read 2 for an enemy of level 2, -1 for
    // a closed gate or lock and 0 for loot.
    static int BlockerLevel(Vector2Int cell) { return World().Arena->NavMap->GetNode(cell)->PathBlocker->Level(); }
    static bool ScrollingCameraShows() { return World().Camera->ScrollingCamera->Priority > 0; }
    static bool FollowCameraShows() { return World().Camera->FollowCamera->Priority > 0; }
    /// Runs frames until a cinematic has shown the scrolling camera and freed the hero again; false if none did.
    static bool WaitForACinematicPan(float seconds = 10.0f) {
        // The pan has to be remembered from frame to frame, because by the time the hero is free
        // the scrolling camera may no longer show.
        bool panned = false;
        // Time is counted at 0.02 s a frame, so the default 10 seconds allow about 500 frames.
        for (float waited = 0.0f; waited < seconds; waited += 0.02f) {
            RunFrames(1);
            panned = panned || ScrollingCameraShows();
            // A free hero counts only after a pan was seen. The hero is also free before the
            // cinematic begins, and without this condition the wait would end on its first frame.
            if (panned && !World().Hero->InteractLocker.IsLocked()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MazeArenaObjectsTest, EnemyOfTheHerosLevelIsBeatenAndStaysGone) {
    Place({Enemy(2, "Equal", 1), Enemy(4, "Stronger", 2)});
    StartMaze();
    EXPECT_EQ(BlockerLevel({4, 0}), 2);

    // The stronger enemy is tried first, while the hero is still at level 1. After the win below,
    // the hero's level 4 would beat it.
    EXPECT_EQ(Use(*Object<MazeObjectCommon>("Stronger")), false);
    EXPECT_EQ(HeroLevel(), 1) << "A lost fight takes nothing";
    EXPECT_EQ(Use(*Object<MazeObjectCommon>("Equal")), true);
    EXPECT_EQ(HeroLevel(), 4) << "Ties win, and a win gives BeatEnemyLevels";
    EXPECT_TRUE(Component().IsCellVisited({2, 0}));
    EXPECT_FALSE(IsBlocker({2, 0}));

    // The list still names both enemies, so the beaten one is missing because its cell is saved as
    // visited.
    RestartMaze();
    EXPECT_FALSE(Exists("Equal"));
    EXPECT_TRUE(Exists("Stronger"));
    EXPECT_TRUE(Object<MazeObjectCommon>("Stronger")
                    ->View->GetTransform()
                    .FindDescendant("CanBeat")
                    ->GetSceneObject()
                    .IsActiveSelf())
        << "The hero of level 4 can beat it now";
}

TEST_F(MazeArenaObjectsTest, RewardGivesOneByFlyingAndSeveralInThePopup) {
    Place(
        {At(2, "One",
            R"("Template": "Maze/Objects/Chest", "MazeObjectCommon": { "Creator": { "$type": "MazeRewardBehaviourCreator",
               "View": "View", "Rewards": [ { "$type": "GemsReward", "Amount": 7 } ] } })"),
         At(3, "Two",
            R"("Template": "Maze/Objects/Chest", "MazeObjectCommon": { "Creator": { "$type": "MazeRewardBehaviourCreator",
               "View": "View", "Rewards": [ { "$type": "GemsReward", "Amount": 1 }, { "$type": "GemsReward", "Amount": 2 } ] } })")});
    StartMaze();
    const int before = Gems();

    EXPECT_EQ(Use(*Object<MazeObjectCommon>("One")), true);
    EXPECT_EQ(Use(*Object<MazeObjectCommon>("Two")), true);

    // 7 from the single reward, plus 1 and 2 from the pair.
    EXPECT_EQ(Gems(), before + 10);
    EXPECT_TRUE(Component().IsCellVisited({2, 0}));
    EXPECT_TRUE(Component().IsCellVisited({3, 0}));
}

TEST_F(MazeArenaObjectsTest, RewardChoiceStaysWhenClosedAndAnEmptyOneOpensNoPopup) {
    const auto choice = [](int x, const std::string& name, const std::string& rewards) {
        return At(x, name,
                  R"("Template": "Maze/Objects/Chest", "MazeObjectCommon": { "Creator": {
            "$type": "MazeSelectRewardBehaviourCreator", "View": "View", "Rewards": )" +
                      rewards + " } }");
    };
    Place({choice(2, "Choice", R"([ { "$type": "GemsReward", "Amount": 4 }, { "$type": "GemsReward", "Amount": 9 } ])"),
           choice(3, "Empty", "[]")});
    StartMaze();
    const Handle<MazeObjectCommon> object = Object<MazeObjectCommon>("Choice");
    // Empty means that the object has not reported yet, which must be told apart from a reported
    // false.
    std::optional<bool> reported;
    // Starts an interaction and returns with the popup still open, so that the test can answer it.
    // One frame is enough for the popup to appear; an empty handle means that none did.
    const auto use = [&] {
        reported.reset();
        object->Interact([&reported](bool success) { reported = success; });
        RunFrames(1);
        return UI::ActivePopup() ? UI::ActivePopup()->GetComponent<SelectRewardUI>() : Handle<SelectRewardUI>{};
    };

    Handle<SelectRewardUI> popup = use();
    ASSERT_TRUE(popup);
    popup->Close();
    RunFrames(1);
    EXPECT_EQ(reported, false) << "Closing without a choice cancels";
    EXPECT_TRUE(Exists("Choice"));

    const int before = Gems();
    // The same object is used again, which works because the cancelled attempt left it in place.
    popup = use();
    ASSERT_TRUE(popup);
    popup->OnConfirm();
    RunFrames(1);
    EXPECT_EQ(reported, true);
    // Nothing was selected before confirming, so the first of the two rewards is given: 4, neither
    // 9 nor the sum of 13.
    EXPECT_EQ(Gems(), before + 4) << "The first reward is the one chosen";
    EXPECT_TRUE(Component().IsCellVisited({2, 0}));
    // Clears what the confirmed choice left open, so that the popup count at the end speaks for
    // the empty chest alone.
    UI::DestroyAllPopups();
    RunFrames(1);

    EXPECT_EQ(Use(*Object<MazeObjectCommon>("Empty")), false);
    EXPECT_EQ(UI::PopupsCount(), 0) << "Nothing to choose opens no popup";
}

TEST_F(MazeArenaObjectsTest, QuestItemKeepsItsOwnPictureInAnArenaThatNamesNone) {
    StartMaze();
    // Cleared after the start and before the spawn, because the item picks its picture when it is
    // spawned.
    World().Arena->QuestItemIcon = {};
    MazeQuestItemBehaviourSpawner spawner;
    spawner.ViewTemplate = Templates::Load<MazeViewReward>("Maze/Objects/QuestItemView");
    // Spawned directly into the running world instead of being placed in the JSON. The position
    // (5, 1) is the centre of cell (2, 0).
    const Handle<MazeObjectCommon> item = Cast<MazeObjectCommon>(World().SpawnObject(spawner, {5, 1, 0}, {}));
    ASSERT_TRUE(item);

    const Handle<MazeViewReward> view = item->View->GetComponent<MazeViewReward>();
    EXPECT_TRUE(view->Renderer->Sprite) << "Still seen on its cell";
    EXPECT_EQ(Cast<MazeQuestItemBehaviour>(item->Behaviour)->Icon, view->Renderer->Sprite)
        << "and the same picture flies up when it is taken";
    EXPECT_EQ(Use(*item), true);
    EXPECT_EQ(Collected(MazeCollectEntityType::QuestItem), 1);
}

TEST_F(MazeArenaObjectsTest, ButtonsOpenTheDoorOneLampAtATime) {
    Place({At(2, "B1", R"("Template": "Maze/Objects/Button")"), At(3, "B2", R"("Template": "Maze/Objects/Button")"),
           At(5, "Door",
              R"("Template": "Maze/Objects/Door", "MazeObjectDoor": { "Buttons": ["B1", "B2"], "Loot": )" +
                  std::string(GemsLoot) + " }")});
    StartMaze();
    const Handle<MazeObjectDoor> door = Object<MazeObjectDoor>("Door");
    // A closed door offers no interaction; the buttons are the way to open it, and using it
    // afterwards is for its loot.
    EXPECT_FALSE(door->CanInteract());

    // Arriving on the cell is what presses the button. The hero is locked while the press plays
    // out, hence the wait before anything is read.
    World().Hero->Teleport({2, 0});
    ASSERT_TRUE(WaitUntilHeroFree());
    EXPECT_TRUE(Object<MazeObjectButton>("B1")->IsPressed());
    EXPECT_EQ(door->Lamps()->ActiveCount, 1);
    EXPECT_FALSE(door->IsOpened());

    World().Hero->Teleport({3, 0});
    // The second of two buttons completes the set, so this press starts the opening cinematic that
    // the first one did not.
    ASSERT_TRUE(WaitForACinematicPan()) << "The camera pans to the door as it opens";
    EXPECT_TRUE(FollowCameraShows()) << "Then it follows the hero again";
    EXPECT_TRUE(door->IsOpened());
    EXPECT_EQ(Collected(MazeCollectEntityType::Door), 1);
    // Read after the door has opened and been counted: opening and looting are separate steps, and
    // the 5 gems belong to the second.
    const int before = Gems();
    EXPECT_EQ(Use(*door), true);
    EXPECT_EQ(Gems(), before + 5);
    EXPECT_TRUE(door->IsConsumed());

    // The buttons are not pressed again after the restart, so the open door, the missing loot and
    // the pressed view all come from the saved state.
    RestartMaze();
    EXPECT_TRUE(Object<MazeObjectDoor>("Door")->IsOpened());
    EXPECT_FALSE(Object<MazeObjectDoor>("Door")->LootView) << "Its loot was taken";
    EXPECT_TRUE(Object<MazeObjectButton>("B2")->PressedView->IsActiveSelf());
}

TEST_F(MazeArenaObjectsTest, GateClosesItsCellUntilItsButtonIsPressed) {
    Place({At(2, "B", R"("Template": "Maze/Objects/Button")"),
           At(4, "Gate", R"("Template": "Maze/Objects/Gate", "MazeObjectGate": { "Buttons": ["B"] })"),
           At(0, "Free", R"("Template": "Maze/Objects/Gate")")});
    StartMaze();
    std::vector<Vector2Int> path;
    // A closed gate reports -1. The failed search from cell 0 to cell 6 also shows that there is
    // no way round cell 4.
    EXPECT_EQ(BlockerLevel({4, 0}), -1);
    EXPECT_FALSE(World().Pathfinder->FindPath({0, 0}, {6, 0}, path, false));
    EXPECT_FALSE(IsBlocker({0, 0})) << "A gate without buttons is open from the start";

    World().Hero->Teleport({2, 0});
    ASSERT_TRUE(WaitUntilHeroFree());

    // Opening marks the gate's own cell as visited, although the hero stood on the button at cell
    // 2.
    EXPECT_TRUE(Component().IsCellVisited({4, 0}));
    EXPECT_TRUE(World().Pathfinder->FindPath({2, 0}, {6, 0}, path, false));
}

// Presses lower the titan's level by the entries of LevelsAfterPress: 30 at first, 20 after one
// press and 10 after two. There are three traps for two entries, so the last press has no entry of
// its own.
TEST_F(MazeArenaObjectsTest, TitanWeakensWithEachTrapAndLeavesItsLoot) {
    Place({At(1, "T1", R"("Template": "Maze/Objects/Button")"), At(2, "T2", R"("Template": "Maze/Objects/Button")"),
           At(3, "T3", R"("Template": "Maze/Objects/Button")"),
           At(6, "Titan",
              R"("Template": "Maze/Objects/Titan", "MazeObjectTitan": { "Buttons": ["T1", "T2", "T3"],
               "LevelsAfterPress": [20, 10], "Loot": )" +
                  std::string(GemsLoot) + " }")});
    StartMaze();
    const Handle<MazeObjectTitan> titan = Object<MazeObjectTitan>("Titan");
    EXPECT_EQ(titan->Level(), 30);

    World().Hero->Teleport({1, 0});
    // The first press is awaited by its camera pan, the later two just by the hero being free
    // again.
    ASSERT_TRUE(WaitForACinematicPan()) << "The camera pans to the burning titan";
    EXPECT_TRUE(FollowCameraShows()) << "Then it follows the hero again";
    EXPECT_EQ(titan->EnemyBehaviour->Level, 20);
    World().Hero->Teleport({2, 0});
    ASSERT_TRUE(WaitUntilHeroFree());
    World().Hero->Teleport({3, 0});
    ASSERT_TRUE(WaitUntilHeroFree());
    EXPECT_EQ(titan->Level(), 10) << "A third press keeps the last entry";

    RestartMaze();
    // The list of pressed buttons is what is saved, not the level, so the level has to be worked
    // out again at each start.
    EXPECT_EQ(Object<MazeObjectTitan>("Titan")->EnemyBehaviour->Level, 10) << "Derived from the pressed buttons";

    // Level 10 equals the weakened titan's level, and ties win; against the initial 30 this fight
    // would be lost.
    Component().SetHeroLevel(10);
    EXPECT_EQ(Use(*Object<MazeObjectTitan>("Titan")), true);
    EXPECT_EQ(Collected(MazeCollectEntityType::Titan), 1);
    // The titan's blocker gives way to one for the loot, so the cell stays closed until the second
    // use takes the gems.
    EXPECT_EQ(BlockerLevel({6, 0}), 0) << "Its loot still stands in the way";
    EXPECT_EQ(Use(*Object<MazeObjectTitan>("Titan")), true);
    EXPECT_FALSE(IsBlocker({6, 0}));
}

// The safe starts on cell 2 and runs to cell 5 and then to cell 8. A use makes it drop loot where
// it stands and move on; with no point left, the drop is its last and it disappears.
TEST_F(MazeArenaObjectsTest, RunningSafeDropsAtEveryStopAndKeepsItsRouteAcrossARestart) {
    Place(
        {At(2, "Safe",
            R"("Template": "Maze/Objects/RunningSafe", "MazeObjectRunningSafe": { "NextPoints": ["P1", "P2"], "Loot": )" +
                std::string(GemsLoot) + " }"),
         At(5, "P1", "\"Active\": true"), At(8, "P2", "\"Active\": true")});
    // P1 and P2 are plain objects that serve as positions on the route; their one JSON member is
    // there because a body may not be empty.
    StartMaze();
    const Handle<MazeObjectRunningSafe> safe = Object<MazeObjectRunningSafe>("Safe");

    EXPECT_EQ(Use(*safe), true);
    EXPECT_FALSE(safe->CanInteract()) << "It runs";
    // The cell changes as soon as the run begins, not when it ends, so a restart in the middle of
    // a run would find the safe at its goal.
    EXPECT_EQ(safe->CellPosition(), (Vector2Int{5, 0}));
    // Time for the run to finish, after which the safe can be used again.
    RunSeconds(2);
    EXPECT_TRUE(safe->CanInteract());
    EXPECT_TRUE(IsBlocker({2, 0})) << "Its first loot lies where it stood";

    RestartMaze();
    EXPECT_EQ(Object<MazeObjectRunningSafe>("Safe")->CellPosition(), (Vector2Int{5, 0}));
    EXPECT_TRUE(IsBlocker({2, 0})) << "The loot left lying comes back";

    // From cell 5 the safe runs to cell 8, and the use after it is the one that finds no further
    // point.
    EXPECT_EQ(Use(*Object<MazeObjectRunningSafe>("Safe")), true);
    RunSeconds(2);
    EXPECT_EQ(Use(*Object<MazeObjectRunningSafe>("Safe")), true);
    RunSeconds(1);
    EXPECT_FALSE(Exists("Safe")) << "Its route is used up: it dissolved";
    // The last drop is saved for cell 8, the end of the route, although the safe itself is gone.
    EXPECT_TRUE(Component().IsStashRevealed({8, 0}));
    RestartMaze();
    EXPECT_FALSE(Exists("Safe"));
}

// Digging up and taking are two uses when there is loot, and the treasure counts at the second. A
// treasure without loot is finished by the first use. The restart falls between the two stages, so
// the stage reached has to be restored from the saved state.
TEST_F(MazeArenaObjectsTest, TreasureIsDugUpThenItsLootTaken) {
    Place(
        {At(3, "Treasure",
            R"("Template": "Maze/Objects/Treasure", "MazeObjectTreasure": { "Loot": )" + std::string(GemsLoot) + " }"),
         At(5, "Empty", R"("Template": "Maze/Objects/Treasure")")});
    StartMaze();

    EXPECT_EQ(Use(*Object<MazeObjectTreasure>("Treasure")), true);
    EXPECT_TRUE(Object<MazeObjectTreasure>("Treasure")->RevealedView->IsActiveSelf());
    EXPECT_EQ(Collected(MazeCollectEntityType::Treasure), 0) << "Counted when its loot is taken";
    RestartMaze();
    ASSERT_TRUE(Object<MazeObjectTreasure>("Treasure")->LootView) << "The loot left lying comes back";
    EXPECT_EQ(Use(*Object<MazeObjectTreasure>("Treasure")), true);
    EXPECT_EQ(Collected(MazeCollectEntityType::Treasure), 1);
    EXPECT_FALSE(IsBlocker({3, 0}));

    EXPECT_EQ(Use(*Object<MazeObjectTreasure>("Empty")), true);
    EXPECT_EQ(Collected(MazeCollectEntityType::Treasure), 2) << "Without loot, digging it up takes it";
}

// Runs the same checks on two different holders to pin down what they share: first stage, loot
// lying, loot taken. The cage is placed without a template, so it has no balloon and its loot
// appears at the first use, as the treasure's does.
TEST_F(MazeArenaObjectsTest, LootHoldersPointAtTheirLootWhileItLiesAndLetTheCellGoOnceItIsTaken) {
    Place(
        {At(3, "Treasure",
            R"("Template": "Maze/Objects/Treasure", "MazeObjectTreasure": { "Loot": )" + std::string(GemsLoot) + " }"),
         At(5, "Cage", R"("MazeObjectSurvivorCage": { "Loot": )" + std::string(GemsLoot) + " }")});
    StartMaze();

    for (const char* name : {"Treasure", "Cage"}) {
        SCOPED_TRACE(name);
        MazeLootHolder& holder = *Object<MazeLootHolder>(name);
        // Kept from before the first use, to compare with once the loot is gone.
        const Vector3 own = holder.Transform()->Position();
        EXPECT_TRUE(holder.CanInteract()) << "Before its first stage it can always be used";
        EXPECT_EQ(Use(holder), true);
        ASSERT_TRUE(holder.LootView);
        // The loot is moved far from its holder, whose cells have their centres at x = 7 and x =
        // 11. A position near 41 can therefore come from the loot alone.
        holder.LootView->GetTransform().SetPosition({41.0f, 43.0f, 0.0f});
        EXPECT_EQ(holder.FlyFxPosition().X, 41.0f) << "Rewards fly from the loot";
        EXPECT_NEAR(holder.QuestArrowPosition().X, 41.0f, 0.01f) << "The arrow points at the loot";
        EXPECT_GT(holder.QuestArrowPosition().Y, 43.0f) << "At the loot's own arrow anchor";
        EXPECT_TRUE(holder.CanInteract()) << "The loot takes the hero";

        EXPECT_EQ(Use(holder), true);
        EXPECT_FALSE(holder.LootView);
        EXPECT_TRUE(Component().IsCellVisited(holder.CellPosition()));
        EXPECT_FALSE(holder.CanInteract());
        EXPECT_EQ(Use(holder), false) << "Nothing is left to hand over";
        // With no loot left, the position falls back to the holder itself.
        EXPECT_EQ(holder.FlyFxPosition().X, own.X);
    }

    RestartMaze();
    for (const Vector2Int cell : {Vector2Int{3, 0}, Vector2Int{5, 0}}) {
        EXPECT_FALSE(IsBlocker(cell)) << "A taken cell leaves the path blockers at every later start";
    }
    EXPECT_FALSE(Object<MazeObjectTreasure>("Treasure")->CanInteract());
    EXPECT_FALSE(Object<MazeObjectSurvivorCage>("Cage")->CanInteract());
}

// The rescue counts at once, but the loot waits for the survivor's balloon to go. A gesture
// dismisses the balloon only after its first second, so that the touch which caused the rescue
// does not also close it.
TEST_F(MazeArenaObjectsTest, SurvivorIsCountedAtTheRescueAndLeavesLootWhenTheBalloonGoes) {
    Place({At(3, "Cage",
              R"("Template": "Maze/Objects/SurvivorCage", "MazeObjectSurvivorCage": { "Loot": )" +
                  std::string(GemsLoot) + " }")});
    StartMaze();
    const Handle<MazeObjectSurvivorCage> cage = Object<MazeObjectSurvivorCage>("Cage");

    EXPECT_EQ(Use(*cage), true);
    EXPECT_EQ(Collected(MazeCollectEntityType::Survivor), 1);
    EXPECT_TRUE(cage->Balloon->IsVisible);
    EXPECT_FALSE(cage->LootView);
    MazeInput::OnGestureStarted.Raise();
    EXPECT_TRUE(cage->Balloon->IsVisible) << "Not within its first second";
    // Just past the one second during which the balloon ignores gestures.
    RunSeconds(1.1f);
    MazeInput::OnGestureStarted.Raise();
    EXPECT_FALSE(cage->Balloon->IsVisible);
    EXPECT_TRUE(cage->LootView);
    EXPECT_FALSE(cage->SurvivorView->IsActiveSelf());
}

TEST_F(MazeArenaObjectsTest, CageWithoutBalloonLeavesItsLootAtOnce) {
    // A text is configured, but without the template there is no balloon to show it. The loot must
    // not wait for a balloon that cannot be dismissed.
    Place({At(3, "Cage",
              R"("MazeObjectSurvivorCage": { "RescuedText": "maze.survivor.thanks", "Loot": )" + std::string(GemsLoot) +
                  " }")});
    StartMaze();

    EXPECT_EQ(Use(*Object<MazeObjectSurvivorCage>("Cage")), true);

    EXPECT_TRUE(Object<MazeObjectSurvivorCage>("Cage")->LootView) << "No balloon would ever hide to let it out";
    EXPECT_TRUE(IsBlocker({3, 0}));
}

// Three steps share one cell: two enemies, then gems. The maze restarts after the first, so the
// step index has to survive; the chain counts once, at its end, and frees the cell only then.
TEST_F(MazeArenaObjectsTest, ChainOffersItsStepsInTurnAcrossARestart) {
    Place({At(3, "Chain",
              R"("MazeObjectChainSpawner": { "Sequence": [
        { "$type": "MazeEnemyBehaviourSpawner", "ViewTemplate": "Maze/Objects/WalkerView", "Level": 1 },
        { "$type": "MazeEnemyBehaviourSpawner", "ViewTemplate": "Maze/Objects/RunnerView", "Level": 1 },)" +
                  std::string(GemsLoot) + " ] }")});
    StartMaze();
    EXPECT_EQ(Use(*Object<MazeObjectChainSpawner>("Chain")), true);
    RestartMaze();
    const Handle<MazeObjectChainSpawner> chain = Object<MazeObjectChainSpawner>("Chain");
    // Steps are numbered from 0, so 1 is the second enemy.
    EXPECT_EQ(chain->CurrentStep, 1);
    EXPECT_EQ(Use(*chain), true);
    EXPECT_EQ(Use(*chain), true);
    EXPECT_TRUE(chain->IsCompleted());
    EXPECT_EQ(Collected(MazeCollectEntityType::Arena), 1);
    EXPECT_FALSE(IsBlocker({3, 0}));
}

TEST_F(MazeArenaObjectsTest, TeleportMovesBetweenArenasAndFlipsTheFacingThere) {
    Place({At(9, "Next", R"("Template": "Maze/Objects/Teleport")"),
           At(0, "Back", R"("Template": "Maze/Objects/Teleport", "MazeObjectTeleport": { "Mode": "ToPrevArena" })")});
    StartMaze();
    EXPECT_FALSE(Object<MazeObjectTeleport>("Back")->CanInteract()) << "There is no arena before the first";
    ASSERT_TRUE(Object<MazeObjectTeleport>("Next")->CanInteract());

    // Interact is called directly and its report is ignored. The arena index and the facing are
    // read with no frame in between, so they must be updated within the call.
    Object<MazeObjectTeleport>("Next")->Interact([](bool) {});
    EXPECT_EQ(Component().ArenaIndex(), 1);
    EXPECT_EQ(Component().HeroFacing(), -1);
    EXPECT_FALSE(Object<MazeObjectTeleport>("Next")->CanInteract()) << "Now in the last arena";
    // Put back by hand, so that the same teleport can be used for a second arrival. The facing is
    // kept, and the second flip turns -1 back into 1.
    Component().SetArenaIndex(0);
    Object<MazeObjectTeleport>("Next")->Interact([](bool) {});
    EXPECT_EQ(Component().HeroFacing(), 1) << "Two arrivals restore it";
}

TEST_F(MazeArenaObjectsTest, QuestGiverGivesItsQuestAndTakesItBack) {
    // The quest is added before the maze starts, and its Id gives the path under which the quest
    // giver names it: Id 1 is "Maze/Tests/Quest1".
    AddQuest(
        R"({ "Id": 1, "Objectives": [ { "$type": "MazeKillEnemiesObjectiveData", "Count": 1, "Text": "maze.quest.beat_ghouls" } ] })");
    Place({At(2, "Ranger",
              R"("Template": "Maze/Objects/Npc", "MazeObjectNpc": { "QuestConfig": "Maze/Tests/Quest1",
               "StartQuestText": "maze.npc.guide_start", "CompleteQuestText": "maze.npc.guide_complete", "Loot": )" +
                  std::string(GemsLoot) + " }"),
           Enemy(5, "Ghoul", 1)});
    StartMaze();
    const Handle<MazeObjectNpc> ranger = Object<MazeObjectNpc>("Ranger");
    EXPECT_TRUE(ranger->QuestionMarkIcon->IsActiveSelf());

    // The first use hands out the quest. The second finds it unfinished and reports false, and the
    // use after the ghoul is beaten hands it in.
    EXPECT_EQ(Use(*ranger), true);
    EXPECT_TRUE(World().HasQuest(1));
    EXPECT_EQ(ranger->BalloonText->GetText(),
              "Ghouls have taken our storehouse. Beat two of them and get its door open!");
    // Dismisses the balloon once its first second is over, so the next use speaks with a fresh
    // one.
    RunSeconds(1.1f);
    MazeInput::OnGestureStarted.Raise();
    EXPECT_EQ(Use(*ranger), false) << "Asked again it only tells the objective";
    EXPECT_EQ(ranger->BalloonText->GetText(), "Beat ghouls: 0/1");

    EXPECT_EQ(Use(*Object<MazeObjectCommon>("Ghoul")), true);
    // Either sign will do, because the balloon of the last talk may still be up in the mark's
    // place.
    EXPECT_TRUE(ranger->ExclamationMarkIcon->IsActiveSelf() || ranger->BalloonVisible);
    RunSeconds(1.1f);
    MazeInput::OnGestureStarted.Raise();
    EXPECT_EQ(Use(*ranger), true);
    EXPECT_TRUE(ranger->IsRevealed());
    RunSeconds(1.1f);
    MazeInput::OnGestureStarted.Raise();
    // The quest giver leaves when the thanks are dismissed, not when the quest is handed in; the
    // loot takes the cell at that moment.
    EXPECT_FALSE(ranger->NpcView->Npc->IsActiveSelf()) << "Gone, and its reward on its cell";
    ASSERT_TRUE(ranger->LootView);

    RestartMaze();
    ASSERT_TRUE(Object<MazeObjectNpc>("Ranger")->LootView);
    // Read after the restart, so the 5 gems are those of the restored loot.
    const int before = Gems();
    EXPECT_EQ(Use(*Object<MazeObjectNpc>("Ranger")), true);
    EXPECT_EQ(Gems(), before + 5);
    EXPECT_FALSE(IsBlocker({2, 0}));
}

}
}

namespace game {
namespace {

// Without a template there is no balloon, and a quest without objectives is ready as soon as it is
// taken. Three uses in a row therefore take the quest, hand it in and collect the reward, with no
// wait in between.
TEST_F(MazeArenaObjectsTest, QuestGiverWithoutBalloonLeavesItsRewardAsSoonAsTheQuestIsHandedIn) {
    AddQuest(R"({ "Id": 1, "Objectives": [] })");
    Place({At(2, "Silent",
              R"("MazeObjectNpc": { "QuestConfig": "Maze/Tests/Quest1", "Loot": )" + std::string(GemsLoot) + " }")});
    StartMaze();
    const Handle<MazeObjectNpc> npc = Object<MazeObjectNpc>("Silent");

    EXPECT_EQ(Use(*npc), true);
    EXPECT_TRUE(World().IsQuestReadyToComplete(1));
    EXPECT_EQ(Use(*npc), true);
    EXPECT_TRUE(npc->IsRevealed());
    ASSERT_TRUE(npc->LootView) << "No balloon to wait for";
    const int before = Gems();
    EXPECT_EQ(Use(*npc), true);
    EXPECT_EQ(Gems(), before + 5);
    EXPECT_FALSE(IsBlocker({2, 0}));
}

TEST_F(MazeArenaObjectsTest, QuestDoneBeforeItWasTakenClosesItselfAndItsCinematicOpensTheLock) {
    // An anchor gives a cell an id that an objective can refer to. No object stands on cell 7; the
    // anchor is enough for the quest to watch it.
    UseAnchors(0, R"([ { "Id": "Crate", "Types": ["QuestItem"], "Cell": [7, 0] } ])");
    AddQuest(R"({ "Id": 4, "Objectives": [ { "$type": "MazeClearCellObjectiveData", "AnchorId": "Crate" } ] })");
    Place(
        {At(2, "Mechanic",
            R"("Template": "Maze/Objects/Npc", "MazeObjectNpc": { "QuestConfig": "Maze/Tests/Quest4",
               "RemoveIfQuestCompletedBeforeTaken": true, "QuestCompletedCinematic": "Cinematic", "Loot": )" +
                std::string(GemsLoot) + " }"),
         At(5, "Lock", R"("Template": "Maze/Objects/QuestLock")"),
         At(5, "Cinematic",
            R"("MazeQuestCompletedCinematic": { "Locks": ["Lock"], "AppearDelay": 0.1, "UnlockDelay": 0.1, "ReturnDelay": 0.1 })")});
    StartMaze();
    EXPECT_EQ(BlockerLevel({5, 0}), -1);
    // The quest giver has not been spoken to, so what happens next cannot come from a talk.
    EXPECT_FALSE(Object<MazeObjectNpc>("Mechanic")->IsQuestStarted());

    // Marks the cell directly, in place of a hero who clears it. The objectives are looked at
    // again by the call that follows, which closes the quest and starts the cinematic.
    Component().MarkCellVisited({7, 0});
    World().CheckQuestObjectives();
    // The hero is locked while the cinematic plays. Its three delays of 0.1 s keep this wait
    // short.
    ASSERT_TRUE(WaitUntilHeroFree());
    EXPECT_TRUE(Object<MazeObjectNpc>("Mechanic")->IsRevealed()) << "Closed by itself at the next world change";
    EXPECT_TRUE(Object<MazeObjectNpc>("Mechanic")->LootView);
    EXPECT_FALSE(IsBlocker({5, 0})) << "The cinematic opened the lock";

    // The cinematic does not have to play again: the opened lock and the waiting reward both come
    // back from the saved state.
    RestartMaze();
    EXPECT_FALSE(IsBlocker({5, 0}));
    EXPECT_FALSE(Object<MazeObjectQuestLock>("Lock")->Views.front()->IsActiveSelf());
    EXPECT_TRUE(Object<MazeObjectNpc>("Mechanic")->LootView) << "Its reward waits on its cell";
}

}
}
