/*
 * Checks which cells the digging tools hit, in what order and when, and why they refuse. The Real
 * field carries out an Apply at once, while the Animated field queues timed actions that take
 * effect as AnimatedActions.Update advances the clock. Cells have to be unlocked before the
 * shovel, drill or TNT will work on them. In the Row texts, capitals are locked cells, small
 * letters unlocked ones and underscores open empty ones.
 */
#include "MiningFieldFixture.h"

namespace game {
namespace {

std::vector<Vector2Int> Positions(const ToolAffectedCells& cells) {
    std::vector<Vector2Int> positions;
    for (const ToolAffectedCellInfo& cell : cells.Cells()) {
        positions.push_back(cell.Position);
    }
    return positions;
}

/// Level 4: the window's top row is row 0 and the level row is row 4.
class MiningToolsTest : public MiningFieldTest {
protected:
    MiningToolsTest() { RealLevel.Level = AnimatedLevel.Level = 4; }

    void Unlock(MiningField& field, std::int32_t y) {
        for (std::int32_t x = 0; x < Config->Field.Width; ++x) {
            field.GetCell(x, y).SetUnlocked(true);
        }
    }
};

TEST_F(MiningToolsTest, EachToolNamesWhyItRefuses) {
    Generator.Layouts[0] = {"S.XHS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    for (std::int32_t x = 0; x < 4; ++x) {
        RealCell(x, 0).SetUnlocked(true);
    }
    using Reason = NotAbleToApplyReason;
    struct Case {
        AbstractMiningTool* Tool;
        const char* Name;
        std::int32_t X;
        Reason Expected;
    };
    // The tools differ on the same cell: the shovel refuses the empty column 1, which drill and
    // TNT accept, and the box asks only that the cell exists, so bedrock and locked cells both
    // pass.
    const std::vector<Case> cases = {
        {Real.ShovelTool(), "shovel", 0, Reason::None},
        {Real.ShovelTool(), "shovel", 1, Reason::CellIsEmpty},
        {Real.ShovelTool(), "shovel", 2, Reason::CellIsIndestructible},
        {Real.ShovelTool(), "shovel", 3, Reason::None},
        {Real.ShovelTool(), "shovel", 4, Reason::CellIsLocked},
        {Real.ShovelTool(), "shovel", -1, Reason::CellIsNotExists},
        {Real.ShovelTool(), "shovel", 5, Reason::CellIsNotExists},
        {Real.DrillTool(), "drill", 1, Reason::None},
        {Real.DrillTool(), "drill", 2, Reason::CellIsIndestructible},
        {Real.DrillTool(), "drill", 4, Reason::CellIsLocked},
        {Real.TntTool(), "tnt", 1, Reason::None},
        {Real.TntTool(), "tnt", 2, Reason::CellIsIndestructible},
        {Real.TntTool(), "tnt", 4, Reason::CellIsLocked},
        {Real.TntTool(), "tnt", 7, Reason::CellIsNotExists},
        {Real.DynamiteBoxTool(), "box", 2, Reason::None},
        {Real.DynamiteBoxTool(), "box", 4, Reason::None},
        {Real.DynamiteBoxTool(), "box", -1, Reason::CellIsNotExists},
    };
    for (const Case& c : cases) {
        // No case expects PlayingActions, so a tool that left the reason untouched would fail even
        // where it accepts.
        Reason reason = Reason::PlayingActions;
        EXPECT_EQ(c.Tool->CanApply(c.X, 0, reason), c.Expected == Reason::None) << c.Name << " at " << c.X;
        EXPECT_EQ(reason, c.Expected) << c.Name << " at " << c.X;
        if (c.Expected != Reason::None) {
            EXPECT_TRUE(c.Tool->GetAffectedCells(c.X, 0).Cells().empty()) << c.Name << " at " << c.X;
        }
    }
}

TEST_F(MiningToolsTest, DrillBoresToTheFirstBedrockOrTheEdgeOnEachSide) {
    Generator.Layouts[0] = {"SXSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    Unlock(Real, 0);
    Unlock(Real, 1);
    // Each side is listed from the origin outwards and ends before the bedrock.
    EXPECT_EQ(Positions(Real.DrillTool()->GetAffectedCells(3, 0)), (std::vector<Vector2Int>{{3, 0}, {2, 0}, {4, 0}}))
        << "the origin, the left part, the right part; column 0 lies behind the bedrock";
    EXPECT_EQ(Positions(Real.DrillTool()->GetAffectedCells(2, 1)),
              (std::vector<Vector2Int>{{2, 1}, {1, 1}, {0, 1}, {3, 1}, {4, 1}}));

    Real.DrillTool()->Apply(3, 0);
    EXPECT_EQ(Row(0), "sx___") << "all at once on the real field";
}

TEST_F(MiningToolsTest, BlastsAreTimedByIndexAndDistance) {
    // The three numbers are the origin's delay, a pause added once to each later cell, and a delay
    // per cell of distance.
    Config->Tools.Drill = {0.4f, 0.05f, 0.1f};
    AnimatedEffects.SetPlayer(&Effects);
    Unlock(Animated, 1);

    Animated.DrillTool()->Apply(0, 1);

    const std::deque<AbstractActionsPlayer::ActionHandler>& queued = AnimatedActions.Actions();
    ASSERT_EQ(queued.size(), 5u);
    EXPECT_FLOAT_EQ(queued.front().Time, 0.4f) << "the origin: no after-first delay, distance 0";
    EXPECT_FLOAT_EQ(queued[1].Time, 0.4f + 0.05f + 0.1f);
    EXPECT_FLOAT_EQ(queued.back().Time, 0.4f + 0.05f + 4 * 0.1f) << "column 4, four cells away";
    EXPECT_EQ(Effects.Played, (std::vector<std::string>{"drill 0,1"}));

    // The clock stands at 0.5, past the origin's 0.4 but short of column 1's 0.55; the next 0.4
    // brings it to 0.9, past the last cell's 0.85.
    AnimatedActions.Update(0.5f);
    EXPECT_EQ(Row(Animated, 1), "_ssss");
    AnimatedActions.Update(0.4f);
    EXPECT_EQ(Row(Animated, 1), "_____");
}

TEST_F(MiningToolsTest, TntCrossStopsItsArmsAtBedrockButKeepsReachableDiagonals) {
    Generator.Layouts[0] = {"SSSSS", "SSSSS", "SXSSS", "SSSSS", "SSSSS", "SSSSS"};
    EXPECT_EQ(Positions(Real.TntTool()->GetAffectedCells(2, 2)), (std::vector<Vector2Int>{}))
        << "a locked cell refuses TNT";
    Real.GetCell(2, 2).SetUnlocked(true);
    // A full cross has 13 cells: the origin, four arms of two and four diagonals. The bedrock at
    // (1, 2) takes away itself and (0, 2), which leaves 11.
    EXPECT_EQ(Positions(Real.TntTool()->GetAffectedCells(2, 2)),
              (std::vector<Vector2Int>{
                  {2, 2}, {3, 2}, {4, 2}, {2, 1}, {2, 0}, {2, 3}, {2, 4}, {1, 1}, {1, 3}, {3, 1}, {3, 3}}))
        << "no left arm behind the bedrock, yet both left diagonals, reached through the column";

    // Layout 1 starts at row 6, so its second string is row 7. With all four neighbours bedrock,
    // the sand on the diagonals cannot be reached and drops out too.
    Generator.Layouts[1] = {"SSXSS", "SXSXS", "SSXSS", "SSSSS", "SSSSS", "SSSSS"};
    Real.GetCell(2, 7).SetUnlocked(true);
    EXPECT_EQ(Positions(Real.TntTool()->GetAffectedCells(2, 7)), (std::vector<Vector2Int>{{2, 7}}))
        << "walled in on four sides: the origin alone";
    EXPECT_EQ(Positions(Real.DynamiteBoxTool()->GetAffectedCells(2, 7)), (std::vector<Vector2Int>{{2, 7}}));
}

TEST_F(MiningToolsTest, ShovelStrikesOnceAfterItsDelay) {
    Config->Tools.Shovel.ApplyDelay = 0.3f;
    Generator.Layouts[0] = {"SHSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    AnimatedEffects.SetPlayer(&Effects);
    Unlock(Animated, 0);
    Unlock(Real, 0);

    Animated.ShovelTool()->Apply(0, 0);
    EXPECT_EQ(Effects.Played, (std::vector<std::string>{"shovel 0,0"}));
    // 0.2 is short of the 0.3 delay, so the sand still stands; the next 0.1 completes it.
    AnimatedActions.Update(0.2f);
    EXPECT_EQ(Row(Animated, 0), "shsss");
    AnimatedActions.Update(0.1f);
    EXPECT_EQ(Row(Animated, 0), "_hsss");

    Real.ShovelTool()->Apply(1, 0);
    EXPECT_EQ(RealCell(1, 0).Health(), 1) << "stone takes two strokes";
    Real.ShovelTool()->Apply(1, 0);
    EXPECT_EQ(Row(0), "s_sss");
    EXPECT_EQ(Positions(Real.ShovelTool()->GetAffectedCells(0, 0)), (std::vector<Vector2Int>{{0, 0}}));
}

TEST_F(MiningToolsTest, DynamiteBoxHitByABlastSetsOffItsOwnTimedFromItsDestruction) {
    Config->Tools.Tnt = {0.5f, 0.0f, 0.1f};
    Config->Tools.DynamiteBox.DestroyFirstDelay = 0.2f;
    Config->Tools.DynamiteBox.SpeedDelay = 0.1f;
    Generator.Layouts[0] = {"SSSSS", "SSSSS", "SSdSS", "SSSSS", "SSSSS", "SSSSS"};
    for (MiningField* field : {&Real, &Animated}) {
        field->GetCell(0, 2).SetUnlocked(true);
        field->TntTool()->Apply(0, 2);
    }
    EXPECT_EQ(Row(2), "_____") << "the box at column 2 carried the blast to column 4";
    // (4, 4) touches the cleared (3, 3) only at a corner, so it stays locked, while (1, 4) and (3,
    // 4) share a side with cleared cells.
    EXPECT_EQ(Row(4), "_s_sS") << "the lower arms of both blasts, and the ring they open";

    // The box is two cells from the TNT: 0.5 + 2 * 0.1 = 0.7. Column 4 lies beyond the TNT's arm
    // of two, so only the box's blast can clear it.
    AnimatedActions.Update(0.75f);
    EXPECT_EQ(Animated.GetCell(2, 2).Type(), MiningCellType::Empty) << "hit at 0.7";
    EXPECT_EQ(Animated.GetCell(4, 2).Type(), MiningCellType::Sand);
    // The box's blast counts from its own hit at 0.7, not from the 0.75 where the update stopped,
    // so its farthest cells fall at 1.1; the last update reaches 1.15.
    EXPECT_FLOAT_EQ(AnimatedActions.Actions().back().Time, 0.7f + 0.2f + 2 * 0.1f);
    AnimatedActions.Update(0.4f);
    EXPECT_EQ(Row(Animated, 2), "_____");
}

}
}
