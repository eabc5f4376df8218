/*
 * Checks the store that cuts the endless field into chunks of six rows and keeps two copies of
 * each, one for the real field and one for the animated field that follows it. Asking either copy
 * for a cell makes the chunk in both, saving writes a run of chunks with the number of the first,
 * and loading puts them back without the generator. Chunks that lie far enough above both levels
 * are dropped, and one shared empty chunk then answers for their rows.
 */
#include "MiningFieldFixture.h"
#include "modes/mining/dig/MiningCellData.h"

namespace game {
namespace {

using MiningChunksTest = MiningFieldTest;

TEST_F(MiningChunksTest, ChunksAreMadeOnFirstUseAndKeptTwice) {
    MiningCell& real = Chunks.GetCell(Chunks.RealChunks(), 1, -1);
    MiningCell& animated = Chunks.GetCell(Chunks.AnimatedChunks(), 1, -1);
    // Two requests, one generation: the second field is served by the copy made with the first.
    EXPECT_EQ(Generator.Generated, (std::vector<std::int32_t>{-1}));
    EXPECT_EQ(&real, Chunks.RealChunks().at(-1).Cells[5][1].Get()) << "row -1 is row 5 of chunk -1";
    EXPECT_NE(&real, &animated);
    real.SetType(MiningCellType::Stone);
    EXPECT_EQ(animated.Type(), MiningCellType::Sand) << "the animated chunk is a copy";

    Chunks.GetCell(Chunks.AnimatedChunks(), 0, 6);
    EXPECT_EQ(Generator.Generated.back(), 1);
    EXPECT_TRUE(Chunks.RealChunks().contains(1)) << "either field asking makes both copies";
    EXPECT_ANY_THROW(Chunks.AddChunk(1, Chunk()));
    // The field is five columns wide, so column 5 is the first one outside it.
    EXPECT_ANY_THROW(Chunks.GetCell(Chunks.RealChunks(), 5, 0));
}

TEST_F(MiningChunksTest, SaveCoversOneWindowAboveTheTopDownToTheBottomRow) {
    Config->Field = {5, 10, 4};
    // The window is 10 rows high and 4 of them start at the level row, so it spans rows 14 to 23.
    // One more window above the top gives row 4, hence chunks 0 to 3.
    RealLevel.Level = AnimatedLevel.Level = 20;
    std::int32_t firstChunkNum = -99;
    // Stale values on purpose: saving must replace both the number and the seven old entries.
    std::vector<MiningChunkData> saved(7);
    Chunks.SaveTo(firstChunkNum, saved);
    EXPECT_EQ(firstChunkNum, 0) << "row 4 lies in chunk 0";
    ASSERT_EQ(saved.size(), 4u) << "row 23 lies in chunk 3";
    for (const MiningChunkData& chunk : saved) {
        EXPECT_EQ(chunk.Cells.size(), 30u);
    }
}

TEST_F(MiningChunksTest, SavedChunksLoadBackCellForCell) {
    RealCell(2, 1).SetType(MiningCellType::Stone).SetHealth(1).SetUnlocked(true);
    RealCell(3, 1).SetItem(Config->AllItems[0]).SetBackground(Helper.GetBackgroundConfig("Rocks"), {1, 2});
    std::int32_t firstChunkNum = 0;
    std::vector<MiningChunkData> saved;
    Chunks.SaveTo(firstChunkNum, saved);

    TestLevelUpdater level;
    TestLevelUpdater shown;
    MiningChunks loaded(Helper, level, shown, ChunkMaker, Generator);
    // Saving has made chunks through the generator, so the record is cleared to show that loading
    // makes none.
    Generator.Generated.clear();
    loaded.LoadFrom(firstChunkNum, saved);
    EXPECT_EQ(loaded.RealChunks().size(), saved.size());
    EXPECT_TRUE(Generator.Generated.empty());
    const MiningCell& stone = loaded.GetCell(loaded.RealChunks(), 2, 1);
    EXPECT_EQ(stone.Type(), MiningCellType::Stone);
    EXPECT_EQ(stone.Health(), 1);
    EXPECT_TRUE(stone.IsUnlocked());
    const MiningCell& treasure = loaded.GetCell(loaded.AnimatedChunks(), 3, 1);
    EXPECT_EQ(treasure.Item().Get(), Config->AllItems[0].Get());
    EXPECT_EQ(treasure.BackgroundIndex(), (Vector2Int{1, 2}));
}

TEST_F(MiningChunksTest, EmptySaveAddsNothingAndShortChunksAreToppedUp) {
    Chunks.LoadFrom(0, {});
    EXPECT_TRUE(Chunks.RealChunks().empty());

    MiningChunkData shortChunk;
    // Seven cells fill one row of five and two cells of the next.
    shortChunk.Cells.resize(7);
    for (MiningCellData& cell : shortChunk.Cells) {
        cell.Type = MiningCellType::Stone;
        cell.Health = 2;
    }
    const Chunk built = ChunkMaker.CreateFrom(shortChunk);
    EXPECT_TRUE(TakeError("MiningChunkData not enough cells in data"));
    ASSERT_EQ(built.Cells.size(), 2u) << "the build stops at the first row it lacks";
    EXPECT_EQ(built.Cells[1].size(), 2u);

    // Chunk 4 starts at row 4 * 6 = 24. Unlike the bare build above, loading must end with a full
    // chunk, or reading rows 26 to 29 would find no cells.
    Chunks.LoadFrom(4, {shortChunk});
    EXPECT_TRUE(TakeError("MiningChunkData not enough cells in data"));
    EXPECT_EQ(Row(24), "HHHHH");
    EXPECT_EQ(Row(25), "HHSSS") << "the missing cells become sand";
    EXPECT_EQ(Row(29), "SSSSS");
}

TEST_F(MiningChunksTest, OldChunksGoOnlyWhenBothFieldsHavePassedThem) {
    for (std::int32_t chunkNum = 0; chunkNum < 4; ++chunkNum) {
        Chunks.CreateChunkIfNeeded(chunkNum);
    }
    // At level 30 the first kept chunk is that of row 30 + 6 - 20 = 16, chunk 2.
    RealLevel.SetTargetLevel(30);
    // The visible level is the smaller of the two, so the real field running ahead drops nothing
    // until the animation catches up.
    EXPECT_EQ(Chunks.GetVisibleLevel(), 0);
    EXPECT_TRUE(Chunks.RealChunks().contains(0)) << "the animated field still shows them";
    AnimatedLevel.SetTargetLevel(30);
    EXPECT_FALSE(Chunks.RealChunks().contains(1));
    EXPECT_FALSE(Chunks.AnimatedChunks().contains(1));
    EXPECT_TRUE(Chunks.RealChunks().contains(2));
    EXPECT_TRUE(Chunks.AnimatedChunks().contains(3));
}

TEST_F(MiningChunksTest, RowsAboveTheKeptChunksShareOneEmptyChunk) {
    RealLevel.Level = AnimatedLevel.Level = 30;
    MiningCell& row0 = RealCell(1, 0);
    EXPECT_EQ(row0.Type(), MiningCellType::Empty);
    EXPECT_FALSE(row0.IsUnlocked());
    EXPECT_TRUE(Generator.Generated.empty()) << "no chunk is made for them";
    row0.SetUnlocked(true);
    // Rows 0 and 6 are both the first row of their chunk, so they land on the same shared cell,
    // while row 1 lands on another.
    EXPECT_TRUE(RealCell(1, 6).IsUnlocked()) << "a change shows in every such row";
    EXPECT_FALSE(RealCell(1, 1).IsUnlocked());
}

}
}
