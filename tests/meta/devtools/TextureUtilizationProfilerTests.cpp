/*
 * Checks how the profiler turns measured texture use into size recommendations, and how its report
 * is written, read back and merged with new observations. Most tests fill records by hand and call
 * the profiler directly; one builds a small scene and lets the sampling run. The report file is
 * the shared state: one profiler writes it, and another one made on the same path loads it as
 * history.
 */
#include "meta/devtools/TextureUtilizationProfiler.h"

#include "engine/scene/SceneObject.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace game {

namespace {

using Profiler = TextureUtilizationProfiler;

class TextureUtilizationProfilerTest : public EngineTest {
protected:
    TextureUtilizationProfilerTest() : Path(TemporaryFolder() + "/textures.csv") {}

    // The component belongs to the spawned object, so the reference is good only until that object
    // is destroyed.
    Profiler& Make(int targetHeight = 1536) {
        const Handle<SceneObject> host = Spawn(R"({ "TextureUtilizationProfiler": { "FileName": ")" + Path +
                                               R"(", "TargetScreenHeight": )" + std::to_string(targetHeight) + " } }");
        return *host->GetComponent<Profiler>();
    }

    static Profiler::Record Square(int size, float ratio) {
        Profiler::Record record;
        record.TextureName = "Tex";
        record.TextureWidth = size;
        record.TextureHeight = size;
        record.MaxRatio = ratio;
        return record;
    }

    std::string Path;
};

TEST_F(TextureUtilizationProfilerTest, RecommendsTheSmallestSizeThatStillServesTheLargestUse) {
    Profiler& profiler = Make();
    struct Case {
        int Width;
        int Height;
        float Ratio;
        int Recommended;
    };
    // 1024 x 0.14 is about 143 pixels, for which 128 is still accepted, while 0.2 gives about 205
    // and needs 256. The 100 x 80 texture would want 200 but gets no more than 128, and 1024 x
    // 0.01, about 10 pixels, is raised to 32.
    const Case cases[] = {
        {1024, 1024, 0.14f, 128}, {1024, 1024, 0.2f, 256}, {100, 80, 2.0f, 128}, {1024, 1024, 0.01f, 32}};
    for (const Case& test : cases) {
        Profiler::Record record = Square(test.Width, test.Ratio);
        record.TextureHeight = test.Height;
        EXPECT_EQ(profiler.BuildRow(record).RecommendedMaxSize, test.Recommended) << test.Width << " " << test.Ratio;
    }
    const Profiler::Row row = profiler.BuildRow(Square(1024, 0.14f));
    // The factor is a percentage: (128 / 1024) squared is 0.015625, or 1.5625 %. The saving is the
    // rest of the current size: 450.56 less 1.5625 % of it, which is 7.04, leaves 443.52.
    EXPECT_NEAR(row.MemFactor, 1.5625f, 1e-4f);
    EXPECT_NEAR(row.EstCurrentKb, 450.56f, 0.01f);
    EXPECT_NEAR(row.EstSavingKb, 443.52f, 0.01f);
}

TEST_F(TextureUtilizationProfilerTest, AReportIsWrittenSortedAndReadBackRescaled) {
    Profiler& writer = Make(1080);
    Profiler::Record small = Square(1024, 0.14f);
    small.TextureName = "Big";
    small.FromUi = true;
    small.Samples = 3;
    writer.History["Big"] = small;
    writer.History["Fit"] = Square(64, 1.0f);
    writer.DumpReport();
    std::ifstream file(Path);
    std::string header;
    std::string first;
    std::getline(file, header);
    std::getline(file, first);
    EXPECT_TRUE(header.starts_with("AssetPath;TextureName;TexW;TexH;ImporterMaxSize;PeakWpx@1080h;PeakHpx@1080h;"));
    // The ratio is written as a percentage, 14.0, and the sizes are rounded to 451 and 444. This
    // row comes first because it has much to save, while the 64-pixel texture used at its full
    // size has nothing.
    EXPECT_EQ(first, ";Big;1024;1024;-1;0;0;0.0;0.0;14.0;128;1.6;451;444;3;UI");
    Destroy(writer.GetSceneObject());
    RunFrames(1);

    // The first appended row has 15 fields instead of 16 and is dropped. The second has all 16 but
    // a width that is no number, so it is kept with a width of 0.
    std::ofstream(Path, std::ios::app)
        << ";Short;1;2;3;4;5;6;7;8;9;10;11;12;13\n;Odd;abc;4;-1;0;0;0;0;50;0;0;0;0;1;Sprite\n";
    Profiler& reader = Make(1536);
    ASSERT_EQ(reader.History.size(), 3u);
    // Ratios depend on the screen height they were measured for, so reading at 1536 what was
    // written at 1080 scales 0.14 up to about 0.199.
    EXPECT_NEAR(reader.History["Big"].MaxRatio, 0.14f * 1536 / 1080, 1e-4f);
    EXPECT_TRUE(reader.History["Big"].FromUi);
    EXPECT_EQ(reader.History["Odd"].TextureWidth, 0);
    EXPECT_TRUE(reader.History["Odd"].FromSprite);
}

TEST_F(TextureUtilizationProfilerTest, NothingToReportLeavesTheFileAlone) {
    Profiler& profiler = Make();
    // With no records and no history, no file is created, not even one with a header alone.
    profiler.DumpReport();
    EXPECT_FALSE(std::filesystem::exists(Path));
}

/// Samples run four times a second for the whole run, so that the frames that sample textures already seen, images
/// and sprites alike, allocate nothing.
TEST_F(TextureUtilizationProfilerTest, SamplingKnownTexturesAllocatesNothing) {
    Spawn(R"({ "Position": [0, 0, -10], "Camera": {} })");
    Spawn(R"({ "Name": "World", "SpriteRenderer": { "Sprite": "Gallery/Drawing/Dot" } })");
    Spawn(R"({ "Rect": "Fill", "Canvas": {}, "Children": [
        { "Name": "Icon", "Rect": { "Size": [200, 200] }, "Image": { "Sprite": "UI/Icons/Star" } } ] })");
    Profiler& profiler = Make();
    RunFrames(1);
    // The first sample creates the two records, one for the sprite and one for the image. Doing it
    // before the counter starts keeps those allocations out of the measurement.
    profiler.TakeSample();
    ASSERT_EQ(profiler.Records.size(), 2u);
    const int samples = profiler.Records.begin()->second.Samples;

    const engine::AllocationCounter allocations;
    RunSeconds(1.0f);
    EXPECT_EQ(allocations.Count(), 0);
    // The timer starts again from 0 at each sample, so that at a fixed step a second holds three or four of them.
    const int taken = profiler.Records.begin()->second.Samples - samples;
    EXPECT_GE(taken, 3);
    EXPECT_LE(taken, 4);
}

TEST_F(TextureUtilizationProfilerTest, ObservationsKeepTheLargestUseAndMergeWithHistoryByName) {
    Profiler& profiler = Make();
    Profiler::Record stored = Square(256, 0.5f);
    stored.Samples = 4;
    profiler.History["Tex"] = stored;
    // A non-null address that is no texture's. The record carries its own name and size, and the
    // merged record must come out with the pointer cleared.
    const engine::Texture* texture = reinterpret_cast<const engine::Texture*>(&profiler);
    profiler.Records[1].SourceTexture = texture;
    profiler.Records[1].TextureName = "Tex";
    profiler.Records[1].TextureWidth = 256;
    profiler.Records[1].TextureHeight = 256;
    profiler.Records[1].MaxRatio = 0.75f;
    profiler.Records[1].Samples = 2;
    const auto merged = profiler.Merge();
    ASSERT_EQ(merged.size(), 1u);
    // The larger ratio wins, 0.75 over the stored 0.5, while the sample counts add up: 4 + 2.
    EXPECT_FLOAT_EQ(merged[0].second.MaxRatio, 0.75f);
    EXPECT_EQ(merged[0].second.Samples, 6);
    EXPECT_EQ(merged[0].second.SourceTexture, nullptr);
}

}

}
