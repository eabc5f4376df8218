/*
 * Plays the maze's objects one at a time in a started arena and checks what each gives, whether it
 * can be used again and what is left of it. A test writes its objects as JSON before starting the
 * maze, uses them by name, and in several cases restarts the maze to see that the outcome was kept
 * in the saved state and not just in the scene. Objects are looked up anew after a restart.
 */
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/objects/MazeChest.h"
#include "modes/maze/objects/MazeEnemy.h"
#include "modes/maze/objects/MazePetCage.h"
#include "modes/maze/objects/MazeReward.h"
#include "modes/maze/objects/MazeRunningSafe.h"
#include "modes/maze/objects/MazeTeleport.h"
#include "modes/maze/objects/MazeTreasure.h"
#include "modes/maze/objects_fixture/MazeWorldTest.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/MazeArena.h"

#include <optional>

namespace game {
namespace {

/// The self-contained objects, each written whole in the arena.
class MazeFirstFamilyTest : public MazeWorldTest {
protected:
    // Reads the current total on each call; the tests take it beforehand and check differences, so
    // the starting balance doesn't matter.
    int Gems() const { return Player->Resources().Gems(); }
};

TEST_F(MazeFirstFamilyTest, EnemyFightIsDecidedByLevelAndABeatenOneStaysGone) {
    Objects = R"([
        { "Name": "Weak", "Position": [5, 1], "MazeEnemy": { "Level": 1 }, "Children": [ { "Name": "Body", "SpriteRenderer": "Props/Rock" } ] },
        { "Name": "Strong", "Position": [9, 1], "MazeEnemy": { "Level": 9 } } ])";
    StartMaze();

    EXPECT_EQ(Use(*Object<MazeEnemy>("Strong")), false);
    EXPECT_EQ(HeroLevel(), 1);
    // Hero and enemy are both at level 1 here, so a tie goes to the hero. The lost fight before it
    // left the level unchanged, while this win lifts it to 4.
    EXPECT_EQ(Use(*Object<MazeEnemy>("Weak")), true);
    EXPECT_EQ(HeroLevel(), 4);
    RunSeconds(1);
    EXPECT_FALSE(Exists("Weak")) << "It dissolved";

    RestartMaze();
    EXPECT_FALSE(Exists("Weak"));
    EXPECT_TRUE(Exists("Strong"));
}

TEST_F(MazeFirstFamilyTest, ChestGrantsEverythingAndTreasureDropsItsLootUntilTaken) {
    Objects = R"([
        { "Name": "Chest", "Position": [3, 1], "MazeChest": { "Rewards": [ { "$type": "GemsReward", "Amount": 4 }, { "$type": "GemsReward", "Amount": 6 } ] } },
        { "Name": "Treasure", "Position": [7, 1], "MazeTreasure": { "LootTemplate": "Maze/Tests/GemLoot", "DisguisedView": "Rock", "UsedView": "Hole" },
          "Children": [ { "Name": "Rock" }, { "Name": "Hole", "Active": false } ] } ])";
    StartMaze();
    const int before = Gems();

    EXPECT_EQ(Use(*Object<MazeChest>("Chest")), true);
    EXPECT_EQ(Gems(), before + 10);
    EXPECT_EQ(Use(*Object<MazeTreasure>("Treasure")), true);
    EXPECT_FALSE(Object<MazeTreasure>("Treasure")->CanInteract());
    EXPECT_TRUE(Object<MazeTreasure>("Treasure")->UsedView->IsActiveSelf());

    RestartMaze();
    EXPECT_FALSE(Exists("Chest"));
    const Handle<MazeReward> loot = World().Arena->GetComponentInChildren<MazeReward>();
    ASSERT_TRUE(loot) << "The loot left lying comes back";
    EXPECT_EQ(Use(*loot), true);
    // The chest paid 4 + 6 = 10 at once, and the treasure's loot adds 2 when it is picked up. The
    // count from before the restart still serves, since the gems outlast it.
    EXPECT_EQ(Gems(), before + 12);
    RestartMaze();
    EXPECT_FALSE(World().Arena->GetComponentInChildren<MazeReward>());
}

TEST_F(MazeFirstFamilyTest, PetCageStaysWhenItsChoiceIsClosedAndAnEmptyOneOpensNoPopup) {
    Objects = R"([
        { "Name": "Cage", "Position": [3, 1], "MazePetCage": { "Rewards": [ { "$type": "GemsReward", "Amount": 3 }, { "$type": "GemsReward", "Amount": 8 } ] } },
        { "Name": "Empty", "Position": [7, 1], "MazePetCage": { "Rewards": [] } } ])";
    StartMaze();
    const Handle<MazePetCage> cage = Object<MazePetCage>("Cage");
    std::optional<bool> reported;
    // Uses the cage and returns its popup, or an empty handle if none is open. The result is
    // cleared first, so an answer left from an earlier opening can't pass for a new one, and a
    // frame runs before the popup is looked for.
    const auto open = [&] {
        reported.reset();
        cage->Interact([&reported](bool success) { reported = success; });
        RunFrames(1);
        return UI::ActivePopup() ? UI::ActivePopup()->GetComponent<SelectRewardUI>() : Handle<SelectRewardUI>{};
    };

    Handle<SelectRewardUI> popup = open();
    ASSERT_TRUE(popup);
    popup->Close();
    RunFrames(1);
    EXPECT_EQ(reported, false);
    EXPECT_TRUE(Exists("Cage")) << "Closing without a choice leaves the cage";

    const int before = Gems();
    popup = open();
    ASSERT_TRUE(popup);
    // Confirming without picking anything takes the first reward: 3 gems, not 8 or the sum of 11.
    popup->OnConfirm();
    RunFrames(1);
    EXPECT_EQ(reported, true);
    EXPECT_EQ(Gems(), before + 3);
    EXPECT_TRUE(Component().IsCellVisited({1, 0}));
    // Clears the screen so that the count of 0 below speaks for the empty cage alone.
    UI::DestroyAllPopups();
    RunFrames(1);

    EXPECT_EQ(Use(*Object<MazePetCage>("Empty")), false);
    EXPECT_EQ(UI::PopupsCount(), 0) << "Nothing to choose opens no popup";
}

TEST_F(MazeFirstFamilyTest, RunningSafeWithoutPointsIsExhaustedByItsFirstHit) {
    Objects = R"([
        { "Name": "Safe", "Position": [5, 1], "MazeRunningSafe": { "LootTemplate": "Maze/Tests/GemLoot", "RendererRoot": "Look" },
          "Children": [ { "Name": "Look", "SpriteRenderer": "Props/Crate" } ] } ])";
    StartMaze();

    EXPECT_EQ(Use(*Object<MazeRunningSafe>("Safe")), true);
    // The safe is still being removed after the hit, so time must pass before its absence is
    // checked.
    RunSeconds(1);
    EXPECT_FALSE(Exists("Safe"));
    EXPECT_TRUE(World().Arena->GetComponentInChildren<MazeReward>()) << "It dropped its loot where it stood";
    RestartMaze();
    EXPECT_FALSE(Exists("Safe"));
}

TEST_F(MazeFirstFamilyTest, TeleportFlipsTheFacingOfTheArenaItArrivesIn) {
    Objects = R"([ { "Name": "Next", "Position": [19, 1], "MazeTeleport": {} } ])";
    StartMaze();
    const int facing = Component().HeroFacing();

    // No frame runs between this call and the checks, so the arena index and the facing must
    // change within the call itself. The facing is a sign: whatever it was before, it comes out
    // negated.
    Object<MazeTeleport>("Next")->Interact([](bool) {});
    EXPECT_EQ(Component().ArenaIndex(), 1);
    EXPECT_EQ(Component().HeroFacing(), -facing);
    EXPECT_FALSE(Object<MazeTeleport>("Next")->CanInteract());
}

}
}
