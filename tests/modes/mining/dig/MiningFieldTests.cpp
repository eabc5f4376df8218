/*
 * Plays out the rules of the mining field on small letter layouts: damage, unlocking, level
 * movement, item collection and timed actions. A test first sets layouts and level, then unlocks
 * the cells it needs, then strikes, and compares whole rows as text, where small letters and
 * underscores mean unlocked. The action players are also tested alone, because queued damage
 * passes through them: the real field's player drains its queue within the call, the animated one
 * waits for Update to move its clock.
 */
#include "MiningFieldFixture.h"

namespace game {
namespace {

TEST_F(MiningFieldTest, StoneTakesTwoHitsAndEmptyCellsTakeNone) {
    Generator.Layouts[0] = {"SSHSS", "SSSSS", "S.SSS", "SSSSS", "SSSSS", "SSSSS"};
    AnimatedEffects.SetPlayer(&Effects);
    int changes = 0;
    Animated.OnBeforeCellChanged.Add([&changes](std::int32_t, std::int32_t) { ++changes; });

    Animated.DamageCell(2, 0, 1);
    EXPECT_EQ(Animated.GetCell(2, 0).Health(), 1);
    EXPECT_EQ(Animated.GetCell(2, 0).Type(), MiningCellType::Stone);
    EXPECT_EQ(changes, 1);
    // Stone starts with 2 health. The first hit leaves 1 and plays as damage; the second brings it
    // to 0, which turns the cell empty and plays as destruction.
    EXPECT_EQ(Effects.Played, (std::vector<std::string>{"damage 2,0"}));

    Animated.DamageCell(2, 0, 1);
    EXPECT_EQ(Animated.GetCell(2, 0).Type(), MiningCellType::Empty);
    EXPECT_EQ(Animated.GetCell(2, 0).Health(), 0);
    EXPECT_EQ(Effects.Played.back(), "destroy 2,0");

    Effects.Played.clear();
    changes = 0;
    // Three strikes with nothing to hit: an empty cell, then columns -1 and 5 on either side of
    // the valid 0 to 4. None may raise the event or play an effect.
    Animated.DamageCell(1, 2, 1000);
    Animated.DamageCell(-1, 0, 1000);
    Animated.DamageCell(5, 0, 1000);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Effects.Played.empty());
    EXPECT_EQ(Row(0), "SSHSS") << "the real field is not touched by the animated one";
}

TEST_F(MiningFieldTest, ThousandDamageDestroysAnyCellEvenIndestructible) {
    Generator.Layouts[0] = {"SHXSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    for (std::int32_t x = 0; x < 3; ++x) {
        Real.DamageCell(x, 0, 1000);
    }
    // Dots and not underscores: the cells were locked when they were destroyed and stay so.
    EXPECT_EQ(Row(0), "...SS") << "the field refuses nothing; the tools keep off bedrock";
}

TEST_F(MiningFieldTest, TimedActionsRunInTimeOrderAndQueueOrderForTies) {
    std::vector<std::string> ran;
    // Queued out of time order on purpose, with two actions tied at 0.5.
    AnimatedActions.EnqueueAction(0.3f, [&ran] { ran.push_back("stroke"); });
    AnimatedActions.EnqueueAction(0.8f, [&ran] { ran.push_back("far"); });
    AnimatedActions.EnqueueAction(0.5f, [&ran] { ran.push_back("near"); });
    AnimatedActions.EnqueueAction(0.5f, [&ran] { ran.push_back("near again"); });

    // The clock stands at 0.4 after this step, at 0.6 after the next and at 0.9 after the third,
    // so the steps release 0.3, then both at 0.5, then 0.8.
    AnimatedActions.Update(0.4f);
    EXPECT_EQ(ran, (std::vector<std::string>{"stroke"}));
    AnimatedActions.Update(0.2f);
    EXPECT_EQ(ran, (std::vector<std::string>{"stroke", "near", "near again"}));
    AnimatedActions.Update(0.3f);
    EXPECT_EQ(ran.back(), "far");
    EXPECT_FALSE(AnimatedActions.HasActions());
    EXPECT_EQ(AnimatedActions.GetRealTime(), 0.0f) << "the clock returns to 0 once the queue empties";
}

TEST_F(MiningFieldTest, ActionQueuedByAnActionIsTimedFromItsScheduleNotTheClock) {
    std::vector<std::string> ran;
    AnimatedActions.EnqueueAction(0.5f, [&] {
        ran.push_back("blast");
        // Counted from the 0.5 at which the running action was due, although the clock already
        // shows 0.55. That gives 0.6, which the next step to 0.61 passes; counted from the clock
        // it would be 0.65 and still wait.
        AnimatedActions.EnqueueAction(0.1f, [&ran] { ran.push_back("chain"); });
        AnimatedActions.ProcessActions();
        EXPECT_EQ(ran.size(), 1u) << "a nested call runs nothing";
    });
    AnimatedActions.Update(0.55f);
    EXPECT_EQ(ran, (std::vector<std::string>{"blast"}));
    AnimatedActions.Update(0.06f);
    EXPECT_EQ(ran, (std::vector<std::string>{"blast", "chain"})) << "due at 0.6, not 0.65";
}

TEST_F(MiningFieldTest, ImmediatePlayerDrainsTheQueueWithinTheCallInTimeOrder) {
    std::vector<float> times;
    RealActions.EnqueueAction(0.8f, [&] { times.push_back(0.8f); });
    RealActions.EnqueueAction(0.3f, [&] {
        times.push_back(0.3f);
        // Queued while the queue is being drained. It counts from 0.3, hence the label 1.3, and
        // the same ProcessActions call still runs it, after the 0.8 that was already waiting.
        RealActions.EnqueueAction(1.0f, [&] { times.push_back(1.3f); });
    });
    RealActions.ProcessActions();
    EXPECT_EQ(times, (std::vector<float>{0.3f, 0.8f, 1.3f}));
    EXPECT_FALSE(RealActions.HasActions());
}

TEST_F(MiningFieldTest, ThrowingActionDoesNotStopThePlayer) {
    RealActions.EnqueueAction(0.0f, [] { throw std::runtime_error("broken"); });
    EXPECT_THROW(RealActions.ProcessActions(), std::runtime_error);
    bool ran = false;
    // If the exception left the player marked as running, the next call would be taken for a
    // nested one and this action would never run.
    RealActions.EnqueueAction(0.0f, [&ran] { ran = true; });
    RealActions.ProcessActions();
    EXPECT_TRUE(ran);
}

TEST_F(MiningFieldTest, OpeningAPocketUnlocksItAndTheRingAroundIt) {
    // At level 20 the window covers rows 16 to 25, far below these cells, so the opening does not
    // reach the level row.
    RealLevel.Level = 20;
    Generator.Layouts[0] = {"SSSSS", "S...S", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    // The cell must be unlocked before it is destroyed, since a locked hole does not spread.
    RealCell(2, 0).SetUnlocked(true);
    Real.DestroyCell(2, 0);
    // The flood passes from (2, 0) into the three empty cells of row 1 and unlocks whatever
    // borders them. It goes left, right, up and down only, so a corner such as (0, 0) stays
    // locked.
    EXPECT_EQ(Row(-1), "SSsSS");
    EXPECT_EQ(Row(0), "Ss_sS");
    EXPECT_EQ(Row(1), "s___s");
    EXPECT_EQ(Row(2), "SsssS");
    EXPECT_EQ(Row(3), "SSSSS");
}

TEST_F(MiningFieldTest, LockedCellDestroyedStaysClosedUntilOpenSpaceReachesIt) {
    RealLevel.Level = 20;
    Generator.Layouts[0] = {"SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    Real.DestroyCell(2, 3);
    EXPECT_EQ(Row(3), "SS.SS");
    EXPECT_EQ(Row(2), "SSSSS") << "a locked hole opens nothing";
    EXPECT_EQ(Row(4), "SSSSS");

    RealCell(2, 2).SetUnlocked(true);
    // This hole is unlocked and touches the one at (2, 3), so the flood enters that too and goes
    // on to unlock the sand at (2, 4).
    Real.DestroyCell(2, 2);
    EXPECT_EQ(Row(2), "Ss_sS");
    EXPECT_EQ(Row(3), "Ss_sS") << "the flood goes on through the hole";
    EXPECT_EQ(Row(4), "SSsSS");
}

TEST_F(MiningFieldTest, ReachingTheLevelRowMovesDownAndCollectsTheTopRow) {
    // Level 4: the window's top row is row 0, the level row is row 4.
    RealLevel.Level = 4;
    Generator.Layouts[0] = {"e....", ".....", ".....", ".....", "SSgSS", "SS.SS"};
    RealCell(1, 1).SetUnlocked(true);
    // Spreads the unlocking from (1, 1) through the open rows without digging. Row 4 is now
    // unlocked but still filled, so the level has no reason to move yet.
    Real.CheckUnlockedCells(1, 1);
    ASSERT_EQ(Row(4), "sssss");
    ASSERT_EQ(Real.TargetLevel(), 4);

    // Opens the level row and, through the empty cell (2, 5), the row under it. The level goes to
    // 6, the first row still closed, and the gold in row 0 is collected before the window leaves
    // it.
    Real.DestroyCell(2, 4);
    EXPECT_EQ(Real.TargetLevel(), 6) << "rows 4 and 5 are both open";
    ASSERT_EQ(Rewards.Collected.size(), 2u);
    EXPECT_EQ(Rewards.Collected[0].Position, (Vector2Int{0, 0})) << "the old top row first";
    EXPECT_EQ(Rewards.Collected[1].Position, (Vector2Int{2, 4})) << "then the destroyed cell's own item";
    EXPECT_EQ(Rewards.Collected[1].Reward.Get(), Gold.Get());
    EXPECT_FALSE(RealCell(0, 0).Item());
    EXPECT_FALSE(RealCell(2, 4).Item());
}

TEST_F(MiningFieldTest, LevelWaitsWhileMovingOnWouldScrollTheLastWayOnOutOfTheWindow) {
    // Level 4: the window shows rows 0 to 9. The shaft in column 4 runs down to row 6 behind bedrock; the only way
    // on is the unlocked sand of row 0, which a level of 5 would scroll out.
    RealLevel.Level = 4;
    Generator.Layouts[0] = {"SSXXS", "XXXX.", "XXXX.", "XXXX.", "XXXX.", "XXXX."};
    Generator.Layouts[1] = {"XXXX.", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"};
    // Bedrock in columns 2 and 3 parts these two cells: column 4 is the shaft to open, column 1
    // the sand that has to remain in view.
    RealCell(1, 0).SetUnlocked(true);
    RealCell(4, 0).SetUnlocked(true);

    Real.DestroyCell(4, 0);

    // The small x is bedrock beside the shaft. It is unlocked like any neighbour, but tools keep
    // off it, so it does not count as a way on.
    EXPECT_EQ(Row(6), "XXXx_") << "the shaft is open down to row 6";
    EXPECT_EQ(Real.TargetLevel(), 4) << "row 0 keeps the way on in view";
}

TEST_F(MiningFieldTest, WindowLeftWithNothingToDigStepsBackToTheDeepestLevelThatShowsAWayOn) {
    // ExitRow is the row of the only other diggable cell, -1 for none. The window's top row is the
    // level minus 4, so an exit in row 2 needs level 6 and one in row 0 needs level 4; without an
    // exit the level stays at 7.
    struct Case {
        std::int32_t ExitRow;
        std::int32_t Level;
    };
    // Level 7 shows rows 3 to 12; the last sand to dig there is (4, 6), walled by bedrock.
    for (const Case c : {Case{2, 6}, Case{0, 4}, Case{-1, 7}}) {
        // Drops the chunks of the previous case, so that the next access builds them from this
        // case's layouts.
        Chunks.RemoveChunk(-1);
        for (std::int32_t chunk = 0; chunk < 3; ++chunk) {
            Chunks.RemoveChunk(chunk);
        }
        RealLevel.Level = 7;
        Generator.Layouts[0] = std::vector<std::string>(6, "XXXXX");
        Generator.Layouts[1] = {"XXXXS", "XXXXX", "XXXXX", "XXXXX", "XXXXX", "XXXXX"};
        Generator.Layouts[2] = std::vector<std::string>(6, "XXXXX");
        if (c.ExitRow >= 0) {
            // The layout has to be changed before RealCell touches the chunk; a later change would
            // not reach cells already built.
            Generator.Layouts[0][static_cast<std::size_t>(c.ExitRow)] = "SXXXX";
            RealCell(0, c.ExitRow).SetUnlocked(true);
        }
        RealCell(4, 6).SetUnlocked(true);

        Real.DestroyCell(4, 6);

        EXPECT_EQ(Real.TargetLevel(), c.Level) << "way on in row " << c.ExitRow;
    }
}

TEST_F(MiningFieldTest, BoxCollectedFromTheTopRowGoesOffOnceWhenItsBlastMovesTheLevel) {
    // Level 4: the box lies open in the top row; its blast reaches the pocket in column 2 and opens the level row.
    RealLevel.Level = 4;
    Generator.Layouts[0] = {"SSbSS", "SSSSS", "SSSSS", "SS.SS", "SS.SS", "SSSSS"};
    RealEffects.SetPlayer(&Effects);
    RealCell(2, 0).SetUnlocked(true);
    Real.CheckUnlockedCells(2, 0);

    // The blast clears a way from row 0 to the open cells in rows 3 and 4. With row 4 open the
    // level moves to 5, and that move collects the top row, the one the box was taken from.
    Real.GetCollectItemTool().Apply(2, 0);
    EXPECT_EQ(Real.TargetLevel(), 5);
    EXPECT_FALSE(RealCell(2, 0).Item());
    EXPECT_EQ(std::ranges::count(Effects.Played, std::string("box 2,0")), 1)
        << "the top row is collected before the level moves, but the box is already out of its cell";
}

TEST_F(MiningFieldTest, ItemsAreCollectedEvenFromLockedCellsAndRewardlessOnesOnlyVanish) {
    Generator.Layouts[0] = {"nSSSS", "eSSSS", "dSSSS", "SSSSS", "SSSSS", "SSSSS"};
    EXPECT_FALSE(Real.IsDestroyingCellProduceReward(0, 0));
    EXPECT_TRUE(Real.IsDestroyingCellProduceReward(0, 1));
    // A column outside the field is answered with false, not with an error.
    EXPECT_FALSE(Real.IsDestroyingCellProduceReward(-1, 1));

    // The item without a reward leaves its cell, but the collector hears nothing of it.
    Real.CollectItem(0, 0);
    EXPECT_FALSE(RealCell(0, 0).Item());
    EXPECT_TRUE(Rewards.Collected.empty());

    Real.CollectItem(0, 1);
    EXPECT_EQ(Rewards.Collected.size(), 1u) << "the cell is locked, yet its item is collected";

    // The box item leads to the box tool; the gold item and a null item both give null.
    EXPECT_EQ(Real.GetItemTool(RealCell(0, 2).Item().Get()), Real.DynamiteBoxTool());
    EXPECT_EQ(Real.GetItemTool(RealCell(0, 1).Item().Get()), nullptr);
    EXPECT_EQ(Real.GetItemTool(nullptr), nullptr);
}

TEST_F(MiningFieldTest, CollectToolNamesWhyItRefuses) {
    Generator.Layouts[0] = {"S.eSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    // Columns 0 to 2 only, so that column 3 remains the locked case.
    for (std::int32_t x = 0; x < 3; ++x) {
        RealCell(x, 0).SetUnlocked(true);
    }
    struct Case {
        std::int32_t X;
        NotAbleToApplyReason Reason;
    };
    for (const Case& c : {Case{-1, NotAbleToApplyReason::CellIsNotExists},
                          Case{0, NotAbleToApplyReason::CellIsNotEmpty}, Case{1, NotAbleToApplyReason::CellHasNoItem},
                          Case{2, NotAbleToApplyReason::None}, Case{3, NotAbleToApplyReason::CellIsLocked}}) {
        // Starts from a reason that no case expects, which shows that CanApply writes it in each
        // case, success included.
        NotAbleToApplyReason reason = NotAbleToApplyReason::PlayingActions;
        EXPECT_EQ(Real.GetCollectItemTool().CanApply(c.X, 0, reason), c.Reason == NotAbleToApplyReason::None);
        EXPECT_EQ(reason, c.Reason) << "column " << c.X;
        EXPECT_TRUE(Real.GetCollectItemTool().GetAffectedCells(c.X, 0).Cells().empty());
    }
    // The locked sand in column 3 is refused and changes nothing; the gold in column 2 makes the
    // single reward.
    Real.GetCollectItemTool().Apply(3, 0);
    Real.GetCollectItemTool().Apply(2, 0);
    EXPECT_EQ(Rewards.Collected.size(), 1u);
}

TEST_F(MiningFieldTest, NewFieldOpensTheWindowsTopRowAtTheStartLevel) {
    Config->Startup.Level = 3;
    Generator.Layouts[-1] = {"SSSSS", "SSSSS", "SSSSS", "SSSSS", "SS.SS", "SS.SS"};
    // Unlocks all of row -1, filled cells included. Its one empty cell, in column 2, then lets the
    // flood up into row -2 and unlocks the sand in rows -3 and 0.
    Real.LoadStartup();
    EXPECT_EQ(Real.TargetLevel(), 3);
    EXPECT_EQ(Row(-1), "ss_ss") << "row -1 is the top row of level 3";
    EXPECT_EQ(Row(-2), "Ss_sS") << "and floods into the open space under it";
    EXPECT_EQ(Row(-3), "SSsSS");
    EXPECT_EQ(Row(0), "SSsSS");
    // Starts at 0 so that the 3 can only come from SaveTo.
    std::int32_t level = 0;
    Real.SaveTo(level);
    EXPECT_EQ(level, 3);
}

TEST_F(MiningFieldTest, BothFieldsEndAlikeAfterTheSameTimedDamage) {
    RealLevel.Level = AnimatedLevel.Level = 10;
    Generator.Layouts[0] = {"SHSHS", "S.S.S", "HHHHH", "SSSSS", "SSSSS", "SSSSS"};
    for (MiningField* field : {&Real, &Animated}) {
        field->GetCell(0, 0).SetUnlocked(true);
        // Queued out of order; by time, the sand at (0, 0) goes first and unlocks the stone at (1,
        // 0). That stone's destruction at 0.5 opens the empty cell under it and unlocks (1, 2),
        // which at 0.8 loses one of its 2 health.
        field->EnqueueDamageCell(0.8f, 1, 2, 1);
        field->EnqueueDamageCell(0.3f, 0, 0, 1);
        field->EnqueueDamageCell(0.5f, 1, 0, 1000);
        field->ProcessActions();
    }
    EXPECT_EQ(Row(Animated, 0), "sHSHS") << "nothing is due yet on the animated field";
    AnimatedActions.Update(1.0f);
    // Starts at row -1 because the opening in row 0 also unlocks cells above it.
    for (std::int32_t y = -1; y < 4; ++y) {
        EXPECT_EQ(Row(Animated, y), Row(Real, y)) << "row " << y;
    }
    EXPECT_EQ(Row(0), "__sHS");
    EXPECT_EQ(Row(2), "HhHHH") << "the stone under the pocket was opened before its hit came";
    EXPECT_EQ(RealCell(1, 2).Health(), 1);
}

TEST(MiningFieldNeighboursTest, AreLeftRightAboveBelow) {
    // The list is compared in order, so the sequence is fixed along with the positions. Rows count
    // downwards: above is y 2, below is y 4.
    EXPECT_EQ(MiningField::GetNeighbourPositions(2, 3), (std::vector<Vector2Int>{{1, 3}, {3, 3}, {2, 2}, {2, 4}}));
}

}
}
