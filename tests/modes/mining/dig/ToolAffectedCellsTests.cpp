/*
 * Checks a chainable list of cells that needs an origin before other cells are added, answers
 * misuse with an error while keeping what it holds, and compares lists by position alone.
 */
#include "modes/mining/dig/ToolAffectedCells.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ToolAffectedCellsTest = engine::EngineTest;

TEST_F(ToolAffectedCellsTest, HoldsEachPositionOnceWithItsDistanceFromTheOrigin) {
    ToolAffectedCells cells;
    cells.Add(1, 1);
    EXPECT_TRUE(TakeError("Origin not exists"));
    EXPECT_TRUE(cells.Cells().empty());

    // Five calls leave three cells, since repeats add nothing. From (2, 2), (4, 2) is 2 away and
    // (3, 3) is the square root of 2.
    cells.AddOrigin(2, 2).AddOrigin(2, 2).Add(4, 2).Add(3, 3).Add(4, 2);
    ASSERT_EQ(cells.Cells().size(), 3u);
    EXPECT_EQ(cells.Cells()[0].Distance, 0.0f);
    EXPECT_EQ(cells.Cells()[1].Distance, 2.0f);
    EXPECT_FLOAT_EQ(cells.Cells()[2].Distance, std::sqrt(2.0f));

    cells.AddOrigin(0, 0);
    EXPECT_TRUE(TakeError("Origin already exists"));
    EXPECT_EQ(cells.Cells()[0].Position, (Vector2Int{2, 2}));

    ToolAffectedCells same;
    same.AddOrigin(3, 3).Add(2, 2).Add(4, 2);
    EXPECT_TRUE(cells.ContainsSamePositions(same));
    same.Add(0, 0);
    EXPECT_FALSE(cells.ContainsSamePositions(same));
}

}
}
