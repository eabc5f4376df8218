/*
 * Checks how the Real field picks the next quick-mining action. A loose item in reach goes first;
 * otherwise rewarded rows are searched with FindBestActionForRow, whose path begins with the cell
 * to dig first. The starts it looks at collect in the skipped set, which carries over and sways
 * the choice in later rows. The path is dug by shovel unless a permitted drill or TNT clears
 * enough more of it to justify its price.
 */
#include "MiningFieldFixture.h"

namespace game {
namespace {

using Tools = std::set<MiningToolType>;

/// Level 4: the window's top row is row 0, which is open, and the level row is row 4. The planner's prices are a
/// drill for 3 shovels and TNT for 1.
class QuickMiningPlannerTest : public MiningFieldTest {
protected:
    QuickMiningPlannerTest() {
        RealLevel.Level = 4;
        Config->QuickMining.DrillCostInShovels = 3;
        Config->QuickMining.TntCostInShovels = 1;
        Config->QuickMining.MaxDepthOffset = 20;
    }

    // The shovel, drill and TNT all refuse locked cells, so a plan needs this row open to begin
    // from the top.
    void OpenTopRow() {
        for (std::int32_t x = 0; x < Config->Field.Width; ++x) {
            RealCell(x, 0).SetUnlocked(true);
        }
    }

    QuickMiningAction Plan(const Tools& tools) {
        return Real.GetQuickMiningNextAction(QuickMiningMode::Balance, tools);
    }
};

/// "Tnt 0,0": the tool and the cell.
std::string Text(const QuickMiningAction& action) {
    // Indexed by the enum's value, so the names must stand in MiningToolType's order.
    const char* tools[] = {"Shovel", "Drill", "Tnt"};
    return std::string(tools[static_cast<int>(action.ToolType)]) + " " + std::to_string(action.Position.X) + "," +
           std::to_string(action.Position.Y);
}

TEST_F(QuickMiningPlannerTest, LooseItemsInReachComeFirstUpperRowThenLeftColumn) {
    Generator.Layouts[0] = {"SSSSg", "S.Se.", "Se...", "SSSSS", "SSSSS", "SSSSS"};
    OpenTopRow();
    Real.CheckUnlockedCells(1, 1);
    for (const Vector2Int open : {Vector2Int{3, 1}, Vector2Int{4, 1}, Vector2Int{1, 2}}) {
        RealCell(open.X, open.Y).SetUnlocked(true);
    }
    // The gold at (4, 0) is open and higher up, yet the e cell at (3, 1) goes first. The other e
    // cell, (1, 2), lies further left but a row lower, and the row decides.
    EXPECT_EQ(Text(Plan({MiningToolType::Shovel, MiningToolType::Tnt})), "Shovel 3,1");
}

TEST_F(QuickMiningPlannerTest, RewardInAnOpenCellIsOneShovelStroke) {
    Generator.Layouts[0] = {"SSgSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    OpenTopRow();
    std::set<Vector2Int> skipped;
    EXPECT_EQ(Real.FindBestActionForRow(0, 0, skipped, QuickMiningMode::Balance),
              (std::optional<MiningField::Path>{{{2, 0}}}));
    EXPECT_EQ(skipped, (std::set<Vector2Int>{{2, 0}}));
    EXPECT_EQ(Text(Plan({MiningToolType::Shovel, MiningToolType::Drill})), "Shovel 2,0")
        << "a drill would remove the same single path cell, not three more";
}

TEST_F(QuickMiningPlannerTest, ToolIsProposedOnlyWhenItBeatsTheShovelByItsPrice) {
    // The only way down to the gold runs along column 0.
    Generator.Layouts[0] = {"SSSSS", "SXSSS", "SXSSS", "gXSSS", "SXXXX", "SSSSS"};
    OpenTopRow();
    std::set<Vector2Int> skipped;
    const std::optional<MiningField::Path> path = Real.FindBestActionForRow(3, 0, skipped, QuickMiningMode::Balance);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, (MiningField::Path{{0, 0}, {0, 1}, {0, 2}, {0, 3}})) << "dig-first cell first, the start last";

    const Tools all{MiningToolType::Shovel, MiningToolType::Drill, MiningToolType::Tnt};
    // TNT at (0, 0) also takes (0, 1) and (0, 2), two cells more than a shovel stroke: enough at a
    // price of 1, not at 3. The drill gains nothing, as the path has one cell in row 0.
    EXPECT_EQ(Text(Plan(all)), "Tnt 0,0") << "TNT clears three path cells, one more than its price";

    Config->QuickMining.TntCostInShovels = 3;
    EXPECT_EQ(Text(Plan(all)), "Shovel 0,0");

    EXPECT_EQ(Text(Plan({MiningToolType::Drill, MiningToolType::Tnt})), "Tnt 0,0")
        << "without the shovel nothing is priced against it, and TNT outscores the drill";
    // The column is random and stays unchecked; repeating gives several columns a chance to
    // appear.
    for (int draw = 0; draw < 8; ++draw) {
        const QuickMiningAction drill = Plan({MiningToolType::Drill});
        EXPECT_EQ(drill.ToolType, MiningToolType::Drill);
        EXPECT_EQ(drill.Position.Y, 0) << "every open cell of row 0 bores the same row: one of them at random";
    }
}

TEST_F(QuickMiningPlannerTest, RewardWalledInByBedrockGivesWayToTheNextRewardedRow) {
    Generator.Layouts[0] = {"SSSSS", "SSSSS", "SXSSS", "XgXSS", "SXSSS", "SSSSg"};
    OpenTopRow();
    std::set<Vector2Int> skipped;
    EXPECT_FALSE(Real.FindBestActionForRow(3, 0, skipped, QuickMiningMode::Balance));
    EXPECT_EQ(skipped, (std::set<Vector2Int>{{1, 3}})) << "its start is remembered all the same";

    EXPECT_EQ(Text(Plan({MiningToolType::Shovel})), "Shovel 4,0") << "straight down to row 5";
}

TEST_F(QuickMiningPlannerTest, OfTwoEqualPathsTheOneFromTheHigherStartWins) {
    // Either open box blows up the gold at (2, 3) with twelve cells; the bedrock at (2, 7) cuts the lower one's arm.
    Generator.Layouts[0] = {"SSSSS", "SSdSS", "SSSSS", "SSgSS", "SSSSS", "SSdSS"};
    Generator.Layouts[1] = {"SSSSS", "SSXSS", "SSSSS", "SSSSS", "SSSSS", "SSSSS"};
    OpenTopRow();
    RealCell(2, 1).SetUnlocked(true);
    RealCell(2, 5).SetUnlocked(true);
    std::set<Vector2Int> skipped;
    // A full blast has 13 cells. The box at (2, 1) loses one to the top of the window and the box
    // at (2, 5) loses (2, 7), so they tie at 12. The path holds only the box, since one stroke
    // sets off the rest.
    EXPECT_EQ(Real.FindBestActionForRow(3, 0, skipped, QuickMiningMode::Balance),
              (std::optional<MiningField::Path>{{{2, 1}}}));
    EXPECT_EQ(skipped, (std::set<Vector2Int>{{2, 1}, {2, 3}, {2, 5}}));
}

TEST_F(QuickMiningPlannerTest, PathsPassingNearASkippedStartArePreferred) {
    // The gold at (6, 2) is walled in; the gold at (3, 4) is reached round its bedrock on either side for six strokes.
    Config->Field.Width = 7;
    Generator.Layouts[0] = {"SSSSSSS", "SSSSSSX", "SSSSSXg", "SSSXSSX", "SSSgSSS", "SSSSSSS"};
    OpenTopRow();
    std::set<Vector2Int> skipped;
    EXPECT_EQ(Real.FindBestActionForRow(4, 0, skipped, QuickMiningMode::Balance),
              (MiningField::Path{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 4}}))
        << "with nothing skipped, the left side is searched first";

    // Plan tries row 2 first, finds no path and carries (6, 2) into the search of row 4. The right
    // side comes within two columns of it at (4, 2), the left only within four at (2, 2), which
    // settles the tie.
    EXPECT_EQ(Text(Plan({MiningToolType::Shovel})), "Shovel 4,0") << "the right side passes the walled-in gold";
    // Repeats by hand what Plan did; the assignment also drops the start (3, 4) left by the first
    // search.
    skipped = {{6, 2}};
    const std::optional<MiningField::Path> path = Real.FindBestActionForRow(4, 0, skipped, QuickMiningMode::Balance);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), (Vector2Int{4, 0}));
    EXPECT_EQ(path->back(), (Vector2Int{3, 4}));
}

TEST_F(QuickMiningPlannerTest, RewardLimitsBoundThePathCost) {
    // The limits stand for Balance, Resources and Depth in that order. A negative one raises the
    // bound to 100, and an empty set of rewards gives 0.
    Config->AllItems[0]->QuickMiningLimits = {2, 10, -1};
    Generator.Layouts[0] = {"SSSSS", "SSSSS", "SSSSS", "SSgSS", "SSSSS", "SSSSS"};
    OpenTopRow();
    const std::set<Vector2Int> gold{{2, 3}};
    EXPECT_EQ(Real.GetMaxCostForQuickRewards(gold, QuickMiningMode::Balance), 2.0f);
    EXPECT_EQ(Real.GetMaxCostForQuickRewards(gold, QuickMiningMode::Resources), 10.0f);
    EXPECT_EQ(Real.GetMaxCostForQuickRewards(gold, QuickMiningMode::Depth), 100.0f) << "a negative limit";
    EXPECT_EQ(Real.GetMaxCostForQuickRewards({}, QuickMiningMode::Balance), 0.0f);
    Config->QuickMining.MaxDepthOffset = -1;
    EXPECT_EQ(Real.GetMaxCostForQuickRewards(gold, QuickMiningMode::Balance), 100.0f) << "lying too deep";
    // Restored before the searches: with an offset of -1 the bound would be 100, and the four
    // strokes to the gold would pass in Balance mode too.
    Config->QuickMining.MaxDepthOffset = 20;

    std::set<Vector2Int> skipped;
    EXPECT_FALSE(Real.FindBestActionForRow(3, 0, skipped, QuickMiningMode::Balance)) << "four strokes for a limit of 2";
    EXPECT_TRUE(Real.FindBestActionForRow(3, 0, skipped, QuickMiningMode::Resources));
}

TEST_F(QuickMiningPlannerTest, WithoutAnyReachableRewardItDigsAsDeepAsItCan) {
    OpenTopRow();
    EXPECT_EQ(Text(Plan({MiningToolType::Shovel})), "Shovel 0,0");
    // Looking for rewards makes the generator produce more ground, even when the answer lies in
    // the top row.
    EXPECT_GT(Generator.Generated.size(), 10u) << "it looked deeper first";
}

}
}
