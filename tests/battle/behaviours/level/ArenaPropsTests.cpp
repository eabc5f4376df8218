/*
 * Tests the props a hero meets in an arena: teleports, chests, bombs and movement hints. Each test
 * places the prop, moves the hero or enemies in and out of it with steps between, and reads what
 * the prop did to the hero, the drops or its own label. Entering and leaving are noticed only as
 * the simulation steps, so a unit that is moved needs at least a step before the next action.
 */
#include "battle/behaviours/level/ArenaTeleport.h"
#include "battle/behaviours/level/KillsChest.h"
#include "battle/behaviours/level/MoveHints.h"
#include "battle/behaviours/level/TimeBomb.h"
#include "battle/behaviours/level/TimeChest.h"
#include "battle/fixture/LevelScriptTest.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/ui/Label.h"

namespace game {

using ArenaPropsTest = LevelScriptTest;

TEST_F(ArenaPropsTest, ATeleportHoldsTheHeroJumpsAndRunsOutOfCharges) {
    StartWith(R"({"Template": "Props/Teleport", "Position": [5, 0], "Inside": "Exit", "Charges": 2},
        {"Name": "Exit", "Template": "Props/Teleport", "Position": [-9, 0], "Inside": "Nowhere"})");
    // Two charges give two jumps to -9, and the third visit leaves the hero at 5. The sign of the
    // arrival thus also tells whether a jump is coming, which is when the hero is held.
    for (const float arrival : {-9.0f, -9.0f, 5.0f}) {
        Stand({5, 0}, 0.2f);
        EXPECT_EQ(TheHero().MovementLocker.IsLocked(), arrival < 0);
        StepSeconds(4);
        EXPECT_EQ(TheHero().Transform->Position.X, arrival);
        EXPECT_FALSE(TheHero().MovementLocker.IsLocked());
    }
    // The exit names a target that does not exist, so it must neither hold the hero nor look
    // active.
    Stand({-9, 0}, 1);
    EXPECT_FALSE(TheHero().MovementLocker.IsLocked());
    EXPECT_TRUE(Scenes::FindObject("Exit/Deactived"));
}

TEST_F(ArenaPropsTest, ATeleportLeadsToAnotherArena) {
    UseLandscape(R"({"Template": "Levels/Tests/Flat", "Children": [{"Template": "Props/Teleport",
        "Position": [5, 0], "ToArena": -1}]})");
    // The same landscape is listed twice before the start, which gives the battle a second arena
    // for the teleport to lead to.
    Settings->Infos.push_back(Settings->Infos[0]);
    StartBattle();
    Stand({5, 0}, 2);
    EXPECT_EQ(TheBattle().Arena, TheBattle().Arenas.at(1));
    // The second arena lies far from the first, so the hero himself must have moved and not just
    // the current arena.
    EXPECT_GT(TheHero().Transform->Position.Magnitude(), 50);
}

TEST_F(ArenaPropsTest, ChestsTakeAPointEachUntilNoneIsLeft) {
    StartWith(R"({"WayPoints": {}, "Children": [{"Position": [5, 5]}, {"Position": [9, 9]}],
        "ChestsSpawner": {"WayPoints": ".", "Chests": [
        {"$type": "ChestsSpawner::SpecificChest", "Count": 1, "ChestTemplate": "Props/KillsChest"},
        {"$type": "ChestsSpawner::RandomChest", "Count": 2, "ChestTemplates": ["Props/TimeChest"]}]}})");
    // Three chests are asked for and there are two points. The kills chest takes one and a time
    // chest the other, and the shortage is reported without stopping the placed ones.
    EXPECT_TRUE(TakeError("Not enough spawn points for all chests: 2"));
    EXPECT_EQ(Scenes::FindComponents<TimeChest>().size(), 1u);
    // The points have X 5 and 9, so the sum is 14 whichever chest has which; two chests on one
    // point would give 10 or 18.
    EXPECT_EQ(First<KillsChest>()->GetTransform().Position().X + First<TimeChest>()->GetTransform().Position().X, 14);
}

TEST_F(ArenaPropsTest, AKillsChestCountsOnlyDeathsInside) {
    StartWith(R"({"Template": "Props/KillsChest", "Position": [9, 9], 
        "KillsChest": {"KillsCount": 2, "Drop": "Tests/Battle/Coin"}})");
    const auto chest = First<KillsChest>();
    // All three start 2 away from the chest, which is inside its zone.
    Unit& leaves = SpawnEnemy({7, 9});
    Unit& returns = SpawnEnemy({11, 9});
    Unit& stays = SpawnEnemy({9, 11});
    Step(2);
    leaves.Transform->Teleport({-9, 9});
    returns.Transform->Teleport({-9, -9});
    Step(2);
    returns.Transform->Teleport({11, 9});
    Step(2);
    // This enemy dies outside and must not count. The next one left but came back, so its death
    // does. Had both counted, the chest would already have its two kills before the last enemy
    // dies.
    Kill(leaves);
    Kill(returns);
    Step();
    EXPECT_EQ(chest->Text->GetText(), "1");
    Kill(stays);
    StepSeconds(1);
    EXPECT_FALSE(chest);
    EXPECT_EQ(TheBattle().Drops.size(), 1u);
}

TEST_F(ArenaPropsTest, ATimeChestDrainsFasterThanItFills) {
    StartWith(R"({"Template": "Props/TimeChest", "Position": [9, 9], "TimeChest": {"Drop": "Tests/Battle/Coin"}})");
    const auto chest = First<TimeChest>();
    int drops = 0;
    // Counted as they are created, so the number holds even if the hero, who stands at the chest,
    // picks the coin up.
    TheBattle().OnDropCreated.Add([&drops] { ++drops; });
    Stand({9, 9}, 2.1f);
    EXPECT_EQ(chest->Text->GetText(), "1");
    Stand({0, 0}, 0.5f);
    // Half a second outside takes the time from about 2.1 to 0.6, so it drains three times as fast
    // as it fills.
    EXPECT_NEAR(chest->InTriggerTime, 0.6f, 0.1f);

    Stand({9, 9}, 0.5f);
    // Once the wave is completed the chest drains even with the hero inside, down to 0 and not
    // below. It works again when the flag is cleared, and still gives only one drop.
    TheBattle().WaveCompleted = true;
    StepSeconds(3);
    EXPECT_EQ(chest->InTriggerTime, 0);
    TheBattle().WaveCompleted = false;
    Stand({0, 0});
    Stand({9, 9}, 4);
    EXPECT_FALSE(chest);
    EXPECT_EQ(drops, 1);
}

TEST_F(ArenaPropsTest, ABombGoesOffOnceWhereItStands) {
    StartWith(R"({"Template": "Props/TimeBomb", "Position": [9, 9]},
        {"Template": "Props/TimeBomb", "Position": [-9, 0], "Children": [{"Name": "BombText", "Label": {}}],
         "OnActivateExecutor": {"$type": "Executors::AddAreaExecutor", "Time": 6}})");
    const auto bombs = Scenes::FindComponents<TimeBomb>();
    SpawnEnemy({12, 9});
    // The first bomb goes off by itself with the hero beside it, and its blast reaches the enemy 3
    // units away.
    Stand({9, 9}, 2.5f);
    EXPECT_FALSE(bombs[0]);
    EXPECT_TRUE(TheBattle().Enemies.empty());

    EXPECT_EQ(bombs[1]->BombText->GetText(), "6");
    // The second bomb is set off directly while the hero is at (9, 9). Its area must appear at the
    // bomb, at X -9, and not at the hero.
    bombs[1]->Collect();
    Step(2);
    ASSERT_EQ(TheBattle().AffectAreas.size(), 1u);
    EXPECT_EQ(TheBattle().AffectAreas[0]->Position.X, -9);
    EXPECT_EQ(TheBattle().AffectAreas[0]->Config.StatisticsName, "LandscapeDamage");
}

TEST_F(ArenaPropsTest, HintsGoOnceTheHeroHasWalked) {
    StartBattle(false);
    const auto glance = Spawn(R"({"DestroyWhenHeroMove": {}})");
    RunExecutor(R"({"$type": "AddToBattleUIExecutor", "Object": "UI/Battle/MoveHint", "Anchor": "Center"})");
    const auto hint = First<HeroMoveTutorial>();
    Step();
    TheHero().Move->SetDirection(Vector2::Right);
    StepSeconds(0.2f);
    EXPECT_FALSE(glance);
    // The first short walk removes the simple hint for good but merely hides the tutorial, which
    // returns when the hero stops. It takes the longer second walk to destroy it.
    EXPECT_FALSE(hint->Tutoiral->IsActiveSelf());
    TheHero().Move->SetDirection({});
    Step(2);
    EXPECT_TRUE(hint->Tutoiral->IsActiveSelf());
    TheHero().Move->SetDirection(Vector2::Right);
    StepSeconds(0.5f);
    EXPECT_FALSE(hint);
}

}
