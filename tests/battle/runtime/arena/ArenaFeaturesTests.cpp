/*
 * Checks how arena features, defined in JSON and looked up by id in a catalogue, change the values
 * a battle reads. Tests fill the catalogue through Define, apply ids to the active features, then
 * read back variables, scales, added spawn processes or display lines. Effects stay in the active
 * object from one application to the next, while a later non-empty application replaces the list
 * of applied features. A feature must be defined before the ApplyFeatures call that names it.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/AllArenaFeaturesConfig.h"
#include "battle/runtime/arena/SpawnProcessConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "presentation/localisation/Localization.h"

namespace game {

namespace {

using Features = ActiveArenaFeatures;

class ArenaFeaturesTest : public BattleTest {
protected:
    // Bound once, after the base class has made Settings. A test that replaced Settings->Features
    // would leave this reference on the old object.
    Features& Active = *Settings->Features;

    ArenaFeaturesTest() { Battle::Config->AllArenaFeatures = New<AllArenaFeaturesConfig>(); }

    static void Define(const std::string& id, std::string_view json) {
        const auto feature = Parse<ArenaFeatureConfig>(json);
        // The id comes from the asset path: "Features/A" is found as "A".
        feature->SetAssetPath("Features/" + id);
        Battle::Config->AllArenaFeatures->AllFeatures.push_back(feature);
    }
};

TEST_F(ArenaFeaturesTest, EffectsAddUpWhileTheListKeepsTheLastApplication) {
    Define("A", R"({"Modificators": [{"$type": "AddVariableValue", "Variable": "BoostAddDropChance"},
        {"$type": "DiamondSafesBonus", "DiamondSafesRate": 25, "LooterSafesRate": 50}]})");
    Define("B", R"({"Modificators": [{"$type": "AddIntVariableValue", "Variable": "DropCountAddMultiplier", "Value": 2},
        {"$type": "RandomModificator", "Modificators": [{"$type": "SetBoolVariable", "Variable": "EnergyFree"}]},
        {"$type": "RandomModificator"}, {"$type": "AddHeroInitAction"}, {"$type": "AddAmountScale", "ScaleData": 2}]})");
    // The unknown id is passed over and the repeated one counts twice, hence two entries. The call
    // with B then replaces the list, and the empty call leaves B in place.
    Active.ApplyFeatures({"A", "Unknown", "A"});
    EXPECT_EQ(Active.AppliedFeatures.size(), 2u);
    Active.ApplyFeatures({"B"});
    Active.ApplyFeatures({});

    ASSERT_EQ(Active.AppliedFeatures.size(), 1u);
    EXPECT_EQ(Active.AppliedFeatures[0]->Id(), "B");
    // With no Value given, each application of A adds 100, so two give 200. The safe rates are set
    // rather than added: 25 percent becomes 0.25 and stays there the second time.
    EXPECT_EQ(Active.BoostAddDropChance, 200.0f);
    EXPECT_EQ(Active.DiamondSafesRate, 0.25f);
    EXPECT_EQ(Active.LooterDiamondSafesRate, 0.5f);
    // The random modificator has a single entry to pick from, so the outcome is fixed.
    EXPECT_TRUE(Active.Get(Features::BoolVariable::EnergyFree));
    EXPECT_TRUE(Active.HeroInitActions.empty());
    EXPECT_EQ(Active.AmountScales.at(0).Scale, 2.0f);

    DropItemConfig item;
    EXPECT_EQ(Active.ApplyDropCountMultiplier(3, item), 3);
    item.ApplyDropCountBonus = true;
    // The added 2 comes on top of a base of 1: 3 * (1 + 2) = 9. Without the flag the count stays
    // 3.
    EXPECT_EQ(Active.ApplyDropCountMultiplier(3, item), 9);
}

TEST_F(ArenaFeaturesTest, EachVariableHasAFieldOfItsOwnAndOtherNumbersHaveNone) {
    for (int number = 0; number <= 12; ++number) {
        const auto variable = static_cast<Features::Variable>(number);
        // Adding 5 to each number in turn shows up a shared field, because the second number using
        // it would read 10. For 9 and 12 Add returns normally and it is Get that throws.
        Active.Add(variable, 5.0f);
        if (number == 9 || number == 12) {
            EXPECT_THROW(Active.Get(variable), std::out_of_range);
        } else {
            EXPECT_EQ(Active.Get(variable), 5.0f) << number;
        }
    }
}

TEST_F(ArenaFeaturesTest, AnAddedProcessIsDrawnOnACopy) {
    Define("Horde", R"({"Modificators": [{"$type": "AddSpawnProcess", "SpawnProcess": "Tests/Battle/Dummy",
        "CountInGroupOverride": true, "CountInGroup": [4, 6], "StartTimeOverride": true, "StartTime": 7,
        "SpawnsCount": 9}]})");
    // Two applications must give two processes with separate groups, so that overrides written
    // into one do not reach the other.
    Active.ApplyFeatures({"Horde", "Horde"});
    const auto& added = Active.AdditionalSpawnProcesses;
    ASSERT_EQ(added.size(), 2u);
    EXPECT_NE(added[0]->EnemiesGroup, added[1]->EnemiesGroup);
    // SpawnsCount comes without an override flag, so the 9 has no effect; multiplied in, even the
    // smallest group would give 4 * 9 = 36.
    EXPECT_TRUE(MinMaxInt(4, 6).IsValueInRange(added[0]->TotalUnitsCount()));
    EXPECT_EQ(added[0]->StartTime, 7.0f);
}

TEST_F(ArenaFeaturesTest, LinesAreOrderedByColourWithNewEnemiesFirstAmongEquals) {
    struct Introductions final : IMetaHandler {
        std::vector<UnitConfigRef> GetLevelUnlockEnemies(int) override {
            return {UnitConfigRef("Tests/Arena/Boss"), UnitConfigRef("Tests/Arena/Elite")};
        }
    };
    AddContent("text/features_test.tsv", "test.new\tNew: {0}\tНовый: {0}\ntest.boss\tBeat {0}\tПобеди: {0}\n");
    // Comes after AddContent so that the new keys are among the loaded texts.
    Localization::LoadAtOnce();
    Battle::Config->Meta = New<Introductions>();
    AllArenaFeaturesConfig& catalogue = *Battle::Config->AllArenaFeatures;
    catalogue.ColorsOrder = {ArenaFeatureColor::Red, ArenaFeatureColor::Green};
    catalogue.NewEnemyFeatureText = "test.new";
    Define("Blue", R"({"Color": "Blue", "Description": "blue"})");
    Define("Green", R"({"Color": "Green", "Description": "green"})");
    Define("Boss", R"({"Color": "Red", "Description": "test.boss",
                       "DescriptionParams": {"$type": "ArenaFeatureConfig::BossDescription"}})");
    Settings->Infos[0].Enemy = "Warden";
    // The line this adds has to survive the ApplyFeatures call that follows.
    Active.AddNewEnemyFeature();
    Active.ApplyFeatures({"Blue", "Green", "Boss"});

    std::vector<std::string> texts;
    for (const AllArenaFeaturesConfig::FeatureData& line : catalogue.GetFeaturesData(*Settings)) {
        texts.push_back(line.Text);
    }
    // Red leads, then green with the new enemy ahead of the plain feature. Blue is missing from
    // ColorsOrder and goes last, although it was applied first. Descriptions that are not text
    // keys appear as written, and the boss line takes its name from Infos.
    EXPECT_EQ(texts, (std::vector<std::string>{"Beat Warden", "New: Brute", "green", "blue"}));
}

}

}
