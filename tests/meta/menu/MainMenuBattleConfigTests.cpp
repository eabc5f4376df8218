/*
 * Checks how a battle level is turned into its map segment, rewards, background and spawn. The
 * first fixture builds a small table in memory, so its tests can compare exact answers. The last
 * test walks the real content asset and asks only for bounds. The random background differs from
 * the lookups by level in that it keeps the list gathered at its first draw.
 */
#include "engine/assets/Assets.h"
#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A level map of four levels from 1, then sub-segments of three from level 5 over two maps, the second place of each
/// paying 10, 20 and 30 gold in turn.
class MainMenuBattleConfigTest : public EngineTest {
protected:
    MainMenuBattleConfigTest() {
        MainMenuBattleConfig::SegmentData first;
        first.StartLevel = 1;
        first.LevelsCount = 4;
        first.Arenas = {{.ArenaName = "Flats", .BackIds = {"Dusk"}}};
        MainMenuBattleConfig::SegmentData second;
        second.StartLevel = 5;
        second.LevelsCount = 3;
        // The offset shifts the turn of maps: levels 5 to 7 are sub-segment 0 and take map (0 + 1)
        // % 2 = 1, Marsh; levels 8 to 10 take (1 + 1) % 2 = 0, Town.
        second.ArenaIndexOffset = 1;
        second.Arenas = {{.ArenaName = "Town", .BackIds = {"Noon", "Dusk"}}, {.ArenaName = "Marsh"}};
        // Level is a place counted from 1 inside a sub-segment, so 2 means levels 6, 9, 12 and 15.
        // Place 9 lies beyond the length of three, and its 99 gold must not turn up.
        second.Rewards = {{.Level = 2, .Rewards = {New<GoldReward>(10), New<GoldReward>(20), New<GoldReward>(30)}},
                          {.Level = 9, .Rewards = {New<GoldReward>(99)}}};
        Config->Segments = {first, second};
        Config->Spawns = {{.StartLevel = 0, .SpawnReference = {.SpawnName = "A"}},
                          {.StartLevel = 4, .SpawnReference = {.SpawnName = "B"}}};
    }

    Ref<MainMenuBattleConfig> Config = New<MainMenuBattleConfig>();
};

TEST_F(MainMenuBattleConfigTest, SubsegmentsRepeatTheirLengthAndTakeTheirTurnOfMapsAndRewards) {
    struct Case {
        int Level;
        int First;
        int Last;
        std::string Arena;
        int Number;
    };
    // Numbers start at 0 and run on through both segments. For level 12, (12 - 5) / 3 = 2 whole
    // sub-segments lie before it, so its own starts at 5 + 2 * 3 = 11 and has number 1 + 2 = 3.
    const std::vector<Case> cases = {{1, 1, 4, "Flats", 0},
                                     {4, 1, 4, "Flats", 0},
                                     {5, 5, 7, "Marsh", 1},
                                     {8, 8, 10, "Town", 2},
                                     {12, 11, 13, "Marsh", 3}};
    for (const Case& each : cases) {
        const MainMenuBattleConfig::Segment segment = Config->GetSegmentFor(each.Level);
        EXPECT_EQ(segment.FirstLevel, each.First) << each.Level;
        EXPECT_EQ(segment.LastLevel, each.Last) << each.Level;
        EXPECT_EQ(segment.ArenaReference.ArenaName, each.Arena) << each.Level;
        EXPECT_EQ(Config->GetSegmentNumFor(each.Level), each.Number) << each.Level;
    }
    const MainMenuBattleConfig::Segment second = Config->GetSegmentFor(9);
    ASSERT_EQ(second.Rewards.size(), 3u) << "a key for every level, a place past the sub-segment left out";
    // Level 8 pays nothing but still has its key, since at() would throw without one.
    EXPECT_FALSE(second.Rewards.at(8));
    EXPECT_EQ(second.Rewards.at(9)->Amount(), 20);
    EXPECT_EQ(Config->GetSegmentFor(14).Rewards.at(15)->Amount(), 10) << "the fourth sub-segment wraps to the first";
}

TEST_F(MainMenuBattleConfigTest, AMapDrawsItsBackgroundByTheLevelAndTheSpawnStartsAfterItsLevel) {
    // Town has two backgrounds, so equal answers show that the choice for a level is repeatable.
    EXPECT_EQ(Config->GetSegmentFor(8).ArenaReference.BackId, Config->GetSegmentFor(8).ArenaReference.BackId);
    EXPECT_EQ(Config->GetSegmentFor(2).ArenaReference.BackId, "Dusk");
    EXPECT_TRUE(Config->GetSegmentFor(5).ArenaReference.BackId.empty());
    EXPECT_EQ(Config->GetSpawnFor(4).SpawnName, "A") << "at exactly its start level the entry before holds";
    EXPECT_EQ(Config->GetSpawnFor(5).SpawnName, "B");
}

TEST_F(MainMenuBattleConfigTest, RandomBackgroundsComeFromEveryMapOnceGatheredAndStay) {
    for (int draw = 0; draw < 20; ++draw) {
        const std::string back = Config->GetRandomBackground();
        EXPECT_TRUE(back == "Dusk" || back == "Noon") << back;
    }
    Config->Segments.front().Arenas.front().BackIds = {"Later"};
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_NE(Config->GetRandomBackground(), "Later") << "the gathered list is not refreshed";
    }
}

}
}

namespace game {
namespace {

class MainMenuBattleContentTest : public EngineTest {};

// The campaign's own level map, the designed levels' maps included: every map holds five to ten places, and the
// maps reach well past the fortieth level.
TEST_F(MainMenuBattleContentTest, EveryMapOfTheCampaignHoldsFiveToTenLevels) {
    const auto& map = *Assets::Require<MainMenuBattleConfig>("MainMenuBattleConfig");
    for (int level = 1; level <= 100; ++level) {
        const MainMenuBattleConfig::Segment segment = map.GetSegmentFor(level);
        EXPECT_TRUE(segment.Contains(level)) << level;
        EXPECT_GE(segment.LevelsCount, 5) << level;
        EXPECT_LE(segment.LevelsCount, 10) << level;
    }
    // The number counts from 0, so 4 means that four whole maps lie before the one holding level
    // 40.
    EXPECT_GE(map.GetSegmentNumFor(40), 4) << "forty levels fill four maps at least";
}

}
}
