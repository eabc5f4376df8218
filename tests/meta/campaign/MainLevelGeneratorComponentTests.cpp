/*
 * Checks the generator that supplies campaign levels after the hand-made presets run out. The
 * fixture fills a generation configuration with small pools of landscapes, spawns, features and
 * bonus presets; the tests then sweep over many levels and check rules that must hold whatever the
 * random choices are. A level's type and content have to depend on its number and not on earlier
 * calls, so several tests ask for the same level again. The last test limits the average time that
 * generating a level takes.
 */
#include "battle/runtime/arena/AllArenaFeaturesConfig.h"
#include "meta/campaign/CampaignFixture.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"

#include <chrono>
#include <set>

namespace game {
namespace {

/// Segments of ten levels, beyond the three presets: a boss at 10, a bonus at 5, an extremely hard level among 7 to
/// 9 and hard ones among 2 to 4 and 6 to 9. Two landscapes, one of which brings the feature Ruins; two fun features,
/// one assist and two hard ones, of which Bomb and Party never meet.
class MainLevelGeneratorTest : public CampaignFixture {
protected:
    // The features come first, because the exclusion rule further down refers to the objects that
    // AddFeature returns.
    MainLevelGeneratorTest() {
        Config->AllArenaFeatures = New<AllArenaFeaturesConfig>();
        Party = AddFeature("Party", ArenaFeatureType::Fun, true);
        AddFeature("Confetti", ArenaFeatureType::Fun, true);
        AddFeature("Medic", ArenaFeatureType::Assist, true);
        Bomb = AddFeature("Bomb", ArenaFeatureType::Hard, true);
        AddFeature("Swarm", ArenaFeatureType::Hard, true);
        // This one is not an additional feature, so it is not drawn by chance; it can only arrive
        // with the landscape that lists it.
        AddFeature("Ruins", ArenaFeatureType::None, false);
        GenerateLevelsConfig& generate = Levels->GenerateLevels;
        generate.LevelsInSegment = 10;
        generate.BossLevelNum = 10;
        generate.BonusLevelNum = 5;
        // The ranges include both ends. Places 7 to 9 are also open to hard levels below, so the
        // generator has to keep the two kinds from taking the same place.
        generate.ExtremelyHardLevelNums = {{7, 9}};
        generate.HardLevelNums = {{2, 4}, {6, 9}};
        // Equal weights give every candidate the same chance, on common and on hard levels alike,
        // so no entry of a small pool is starved during a sweep.
        generate.LandscapeCommonWeight = generate.LandscapeHardWeight = 1.0f;
        generate.SpawnCommonWeight = generate.SpawnHardWeight = 1.0f;
        generate.MaxFeaturesWhenAdd = 3;
        generate.MaxFeaturesWhenAddSecondFun = 2;
        generate.AddAssistChance = generate.AddFunChance = generate.AddSecondFunChance = 50.0f;
        generate.LandscapeReferences = {{.ArenaName = "Flats"}, {.ArenaName = "Town", .FeatureIds = {"Ruins"}}};
        generate.SpawnsOther.SpawnLevels = {1, 1};
        generate.SpawnsOther.SpawnReferences = {{.SpawnName = "Walkers"}, {.SpawnName = "Runners"}};
        // The rule holds references to the feature objects themselves, which is why Bomb and Party
        // are kept as members.
        generate.MutuallyExclusiveFeatures = {{.Features = {Bomb, Party}}};
        // Three presets mean that three consecutive segments, with one bonus level each, can use
        // each preset once. The arena name doubles as a mark to recognise the preset by.
        for (const char* name : {"BonusA", "BonusB", "BonusC"}) {
            LevelPreset bonus;
            bonus.ArenaName = name;
            bonus.SpawnName = name;
            generate.BonusLevelPresets.push_back(bonus);
        }
    }

    Ref<ArenaFeatureConfig> AddFeature(const std::string& name, ArenaFeatureType type, bool additional) {
        Ref<ArenaFeatureConfig> feature = New<ArenaFeatureConfig>();
        // A feature's id is the last part of its asset path: the tests look for "Bomb", which
        // comes from "Features/Bomb".
        feature->SetAssetPath("Features/" + name);
        feature->Type = type;
        feature->IsAdditionalFeature = additional;
        feature->CommonWeight = 1.0f;
        feature->HardWeight = 1.0f;
        Config->AllArenaFeatures->AllFeatures.push_back(feature);
        return feature;
    }

    MainLevelGeneratorComponent& Generator() const { return Profile->MainLevelGenerator(); }

    Ref<ArenaFeatureConfig> Party;
    Ref<ArenaFeatureConfig> Bomb;
};

TEST_F(MainLevelGeneratorTest, LevelsFallIntoSegmentsWhoseLastPlaceIsTheSegmentsLength) {
    // Levels count from 1, so the segment is (level - 1) / 10 and the place is the remainder plus
    // 1. Level 10 gives 9 / 10 = 0 and 9 + 1 = 10, and is still in the first segment.
    const std::tuple<int, int, int> cases[] = {{1, 0, 1}, {10, 0, 10}, {11, 1, 1}, {20, 1, 10}, {35, 3, 5}};
    for (const auto& [level, segment, place] : cases) {
        EXPECT_EQ(Generator().GetSegmentIndex(level), segment) << "level " << level;
        EXPECT_EQ(Generator().GetLevelInSegment(level), place) << "level " << level;
    }
}

TEST_F(MainLevelGeneratorTest, PresetsKeepTheirTypesAndEverySegmentHasItsHarderLevelsAtDistinctPlaces) {
    EXPECT_EQ(Generator().GetLevelType(3), LevelType::Boss);
    EXPECT_EQ(Generator().GetLevelType(2), LevelType::Common);
    // Level 0 is out of range: it is treated as a common level and an error is reported, which the
    // next line collects.
    EXPECT_EQ(Generator().GetLevelType(0), LevelType::Common);
    EXPECT_TRUE(TakeError("Level with index less then 1") || WasLogged("Level with index less then 1"));
    // The first segment is left out because its opening levels are presets, whose types do not
    // follow the generated pattern.
    for (int segment = 1; segment < 8; ++segment) {
        std::vector<int> extremelyHard;
        std::vector<int> hard;
        for (int place = 1; place <= 10; ++place) {
            const int level = segment * 10 + place;
            const LevelType type = Generator().GetLevelType(level);
            // Asking twice in a row would expose a generator that draws anew on each call.
            EXPECT_EQ(type, Generator().GetLevelType(level)) << "the type of a level never changes";
            if (type == LevelType::ExtremelyHard) {
                extremelyHard.push_back(place);
            }
            if (type == LevelType::Hard) {
                hard.push_back(place);
            }
        }
        // The check that follows reads the first entry, so an empty list has to stop the test
        // here.
        ASSERT_EQ(extremelyHard.size(), 1u) << "segment " << segment;
        EXPECT_GE(extremelyHard[0], 7);
        // One hard level comes from each of the two ranges. A count of 2 also shows that none of
        // them was lost to the place of the extremely hard level.
        EXPECT_EQ(hard.size(), 2u) << "segment " << segment;
        EXPECT_EQ(Generator().GetLevelType(segment * 10 + 10), LevelType::Boss);
        EXPECT_EQ(Generator().GetLevelType(segment * 10 + 5), LevelType::Bonus);
    }
}

TEST_F(MainLevelGeneratorTest, AGeneratedLevelIsTheSameEveryTimeAndNeverPairsExclusiveFeaturesByChance) {
    std::set<std::string> landscapes;
    for (int level = 11; level <= 60; ++level) {
        // Bonus levels are taken from ready presets instead of being put together from features,
        // so the feature rules below do not apply to them.
        if (Generator().GetLevelType(level) == LevelType::Bonus) {
            continue;
        }
        const std::vector<ArenaInfo> first = Generator().GetLevel(level);
        // Generating another level in between shows that neither a shared random state nor a
        // cached result leaks into the second request for this one.
        Generator().GetLevel(level + 7);
        const std::vector<ArenaInfo> again = Generator().GetLevel(level);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].Landscape, again[0].Landscape);
        EXPECT_EQ(first[0].Spawn, again[0].Spawn);
        EXPECT_EQ(first[0].FeatureIds, again[0].FeatureIds);
        const std::vector<std::string>& ids = first[0].FeatureIds;
        const bool bomb = std::find(ids.begin(), ids.end(), "Bomb") != ids.end();
        const bool party = std::find(ids.begin(), ids.end(), "Party") != ids.end();
        // Bomb is a hard feature and Party a fun one, so without the exclusion rule the two could
        // be drawn for the same level.
        EXPECT_FALSE(bomb && party) << "level " << level;
        EXPECT_FALSE(ids.empty()) << "a level without features gets a fun one, level " << level;
        landscapes.insert(first[0].Landscape);
    }
    // With 45 generated levels and equal weights, seeing a single landscape would mean that the
    // choice does not vary with the level.
    EXPECT_EQ(landscapes.size(), 2u) << "both landscapes come up";
}

TEST_F(MainLevelGeneratorTest, HarderLevelsGetHardFeaturesAndALandscapeBringsItsOwn) {
    for (int level = 11; level <= 90; ++level) {
        const LevelType type = Generator().GetLevelType(level);
        if (type == LevelType::Bonus) {
            continue;
        }
        const std::vector<ArenaInfo> arenas = Generator().GetLevel(level);
        const std::vector<std::string>& ids = arenas[0].FeatureIds;
        const bool ruins = std::find(ids.begin(), ids.end(), "Ruins") != ids.end();
        // The equality works both ways: Town must bring Ruins, and Ruins must not appear on Flats.
        EXPECT_EQ(ruins, arenas[0].Landscape == "Town") << "level " << level;
        if (type == LevelType::Hard || type == LevelType::ExtremelyHard) {
            const auto hard = std::count_if(ids.begin(), ids.end(),
                                            [](const std::string& id) { return id == "Bomb" || id == "Swarm"; });
            // Bomb and Swarm are the two features of the hard type here, and either one satisfies
            // the rule.
            EXPECT_GE(hard, 1) << "level " << level;
        }
    }
}

TEST_F(MainLevelGeneratorTest, EveryRunOfSegmentsUsesEachBonusPresetOnce) {
    for (int run = 0; run < 3; ++run) {
        std::set<std::string> seen;
        // A run is three consecutive segments, as many as there are bonus presets. Run 1, for
        // example, covers segments 3 to 5 and so the levels 35, 45 and 55.
        for (int segment = run * 3; segment < run * 3 + 3; ++segment) {
            seen.insert(Generator().GetLevel(segment * 10 + 5)[0].Landscape);
        }
        // The set drops duplicates, so a size of 3 means that no preset was repeated within the
        // run. The order may differ from run to run.
        EXPECT_EQ(seen.size(), 3u) << "run " << run;
    }
}

TEST_F(MainLevelGeneratorTest, AGeneratedLevelTakesWellUnderFiveMilliseconds) {
    // The steady clock cannot jump when the system time is adjusted, which would spoil a
    // measurement this short.
    const auto start = std::chrono::steady_clock::now();
    for (int level = 100; level < 200; ++level) {
        Generator().GetLevel(level);
    }
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // The total is divided by the 100 levels generated, so one slow level is averaged out and only
    // the mean has to stay below the limit.
    const double each = Milliseconds(std::chrono::steady_clock::now() - start).count() / 100.0;
    EXPECT_LT(each, 5.0);
}

}
}
