/*
 * Pins down MiningHelper's row arithmetic: which chunk of six a row belongs to, which rows a level
 * shows and which columns exist. The field's size comes through a callback, and a null
 * configuration makes the helper throw.
 */
#include "MiningFieldFixture.h"

namespace game {
namespace {

TEST(MiningHelperTest, RowsFallIntoChunksOfSixAlsoAboveTheTop) {
    struct Case {
        std::int32_t Row;
        std::int32_t Chunk;
        std::int32_t InChunk;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{5, 0, 5}, Case{6, 1, 0}, Case{-1, -1, 5}, Case{-6, -1, 0},
                          Case{-7, -2, 5}, Case{23, 3, 5}}) {
        // Negative rows round down, not towards zero as C++ division does: -1 / 6 is 0, yet row -1
        // belongs to chunk -1 at offset 5, and -6 + 5 gives the row back.
        EXPECT_EQ(MiningHelper::PositionToChunkNum(c.Row), c.Chunk) << "row " << c.Row;
        EXPECT_EQ(MiningHelper::PositionToPositionInChunk(2, c.Row), (Vector2Int{2, c.InChunk})) << "row " << c.Row;
        EXPECT_EQ(MiningHelper::ChunkNumToPosition(c.Chunk) + c.InChunk, c.Row);
    }
}

TEST(MiningHelperTest, LevelsMapToTheirWindowAndBack) {
    Ref<MiningConfig> config = New<MiningConfig>();
    config->Field = {7, 10, 6};
    const MiningHelper helper([&config] { return config.Get(); });
    // Of the 10 rows, 6 lie at and below the level, so the window runs from level - 4 to level +
    // 5.
    EXPECT_EQ(helper.LevelToFirstCellPosition(0), -4);
    EXPECT_EQ(helper.LevelToLastCellPosition(0), 5);
    EXPECT_EQ(helper.LevelToFirstCellPosition(3), -1);
    EXPECT_EQ(helper.LevelToLastCellPosition(3), 8);
    EXPECT_EQ(helper.FirstCellPositionToLevel(-1), 3);
    EXPECT_TRUE(helper.IsHorizontalCellExists(0));
    EXPECT_TRUE(helper.IsHorizontalCellExists(6));
    EXPECT_FALSE(helper.IsHorizontalCellExists(7));
    EXPECT_FALSE(helper.IsHorizontalCellExists(-1));
    EXPECT_LT(MiningHelper::GetCellOrder(MiningCellType::Sand), MiningHelper::GetCellOrder(MiningCellType::Stone));
}

TEST(MiningHelperTest, WithoutAConfigurationItThrows) {
    const MiningHelper helper([]() -> const MiningConfig* { return nullptr; });
    EXPECT_ANY_THROW(helper.IsHorizontalCellExists(0));
}

}
}
