/*
 * Checks the estimate of what a dig would do to a mining field before it happens: cells destroyed
 * and opened, rewards gained or scrolled away, and the level that follows. A test draws its
 * six-row chunks first, since a chunk is generated when a row of it is first read, then builds a
 * context over the real field with the highest row whose rewards count. In the layouts S is sand,
 * X bedrock, d a dynamite box, g a reward and a dot open space.
 */
#include "MiningFieldFixture.h"
#include "modes/mining/dig/DestroyingConsequences.h"

namespace game {
namespace {

using Positions = std::set<Vector2Int>;

/// Level 4: the window's top row is row 0 and the level row is row 4.
class DestroyingConsequencesTest : public MiningFieldTest {
protected:
    DestroyingConsequencesTest() { RealLevel.Level = 4; }

    std::vector<std::string> Rows(std::int32_t first, std::int32_t last) {
        std::vector<std::string> rows;
        for (std::int32_t y = first; y <= last; ++y) {
            rows.push_back(Row(y));
        }
        return rows;
    }
};

TEST_F(DestroyingConsequencesTest, OneCellOpensItselfTheSpaceItTouchesAndTheRingWithoutChangingTheField) {
    Generator.Layouts[0] = {"SSSSS", "S...S", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    const std::vector<std::string> before = Rows(-1, 3);
    MiningField::DestroyingConsequences context(Real, 0);

    const MiningField::DestroyingCellConsequences& estimate = context.GetDestroyConsequences(2, 0);

    EXPECT_EQ(estimate.DestroyedCells, (Positions{{2, 0}}));
    EXPECT_TRUE(estimate.CollectedRewards.empty());
    EXPECT_EQ(estimate.UnlockedCells,
              (Positions{{2, 0}, {1, 0}, {3, 0}, {2, 1}, {1, 1}, {3, 1}, {0, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}}))
        << "nothing above the top row";
    // The target is the deepest opened row, here row 2 of the ring, even though the level is
    // already 4.
    EXPECT_EQ(estimate.NewTargetLevel, 2);
    EXPECT_EQ(Rows(-1, 3), before);
    EXPECT_EQ(&context.GetDestroyConsequences(2, 0), &estimate) << "single cells are cached";
}

TEST_F(DestroyingConsequencesTest, DynamiteBoxesChainAndBedrockStopsTheirArms) {
    Generator.Layouts[0] = {"SSdSS", "SSSSS", "dXdSS", "SSSSS", "SSSSS", "SSSSS"};
    MiningField::DestroyingConsequences context(Real, 0);

    // The arms are two cells long. The right one meets bedrock at (1, 2) at once and the upward
    // one ends at (0, 0), so neither sets off the boxes at (2, 2) and (2, 0).
    const MiningField::DestroyingCellConsequences& estimate = context.GetDestroyConsequences(0, 2);

    EXPECT_FALSE(estimate.DestroyedCells.contains(Vector2Int{1, 2})) << "bedrock stays";
    EXPECT_FALSE(estimate.DestroyedCells.contains(Vector2Int{2, 2})) << "the arm stops before the bedrock";
    EXPECT_TRUE(estimate.DestroyedCells.contains(Vector2Int{1, 1})) << "a diagonal of the first box";

    const MiningField::DestroyingCellConsequences& second = context.GetDestroyConsequences(2, 0);
    EXPECT_TRUE(second.DestroyedCells.contains(Vector2Int{2, 2})) << "the first cross reaches the box two below";
    EXPECT_TRUE(second.DestroyedCells.contains(Vector2Int{4, 2})) << "whose own cross reaches two to the right";
    EXPECT_TRUE(second.DestroyedCells.contains(Vector2Int{2, 4}));
    EXPECT_FALSE(second.DestroyedCells.contains(Vector2Int{1, 2}));
    EXPECT_FALSE(second.DestroyedCells.contains(Vector2Int{0, 2})) << "its left arm stops at the bedrock";
}

TEST_F(DestroyingConsequencesTest, BedrockStartDestroysNothing) {
    Generator.Layouts[0] = {"XSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    MiningField::DestroyingConsequences context(Real, 0);
    const MiningField::DestroyingCellConsequences& estimate = context.GetDestroyConsequences(0, 0);
    EXPECT_TRUE(estimate.DestroyedCells.empty());
    EXPECT_TRUE(estimate.UnlockedCells.empty());
    // With nothing opened the target is 0; it is not raised to the present level of 4.
    EXPECT_EQ(estimate.NewTargetLevel, 0);
}

TEST_F(DestroyingConsequencesTest, RewardsScrolledAwayBelowTheHighestRewardsRowAreLost) {
    // Opening the shaft in column 1 moves the level to 7, so the top row becomes row 3.
    Generator.Layouts[0] = {"gSSSS", "S.SgS", "S.SSg", "S.SSS", "S.SSS", "S.SSS"};
    Generator.Layouts[1] = {"S.SSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    MiningField::DestroyingConsequences context(Real, 1);

    // The shaft runs from (1, 1) to (1, 6) across the chunk border and its ring reaches row 7. The
    // new top row is 7 - 4 = 3, so the rewards in rows 1 and 2 scroll away.
    const MiningField::DestroyingCellConsequences& single = context.GetDestroyConsequences(1, 0);
    EXPECT_EQ(single.NewTargetLevel, 7);
    EXPECT_EQ(single.LostRewards, (Positions{{3, 1}, {4, 2}})) << "row 0 lies above the highest rewards row";

    // Both cells count as one dig: the shaft still scrolls row 1 away, but the reward at (3, 1) is
    // gained by the same dig.
    const MiningField::DestroyingCellConsequences together =
        context.GetDestroyConsequencesForMultiple({{1, 0}, {3, 1}});
    EXPECT_EQ(together.CollectedRewards, (Positions{{3, 1}}));
    EXPECT_EQ(together.LostRewards, (Positions{{4, 2}})) << "a collected reward is not lost";
}

TEST_F(DestroyingConsequencesTest, LevelNeverFallsBelowZero) {
    RealLevel.Level = 0;
    MiningField::DestroyingConsequences context(Real, -4);
    // The opened rows are -4 and -3, so without the lower limit the target would be -3.
    const MiningField::DestroyingCellConsequences& estimate = context.GetDestroyConsequences(0, -4);
    EXPECT_EQ(estimate.DestroyedCells, (Positions{{0, -4}}));
    EXPECT_EQ(estimate.NewTargetLevel, 0) << "every opened cell lies in a negative row";
}

}
}
