/*
 * Checks how progress in the side modes feeds achievements, quest conditions and reward values.
 * Configurations are fixed in the fixture's constructor; StartAt then builds a player from a short
 * JSON record, loads it and makes it current, which has to happen before visibility or start
 * conditions are asked. A second StartAt replaces the player, so one object under test can be
 * asked at several levels. Values that take a profile get it as an argument instead.
 */
#include "engine/assets/Assets.h"
#include "meta/campaign/stage_modes/GoldRushConfig.h"
#include "meta/campaign/stage_modes/ZooConfig.h"
#include "meta/events/lava_king/LavaKingConfig.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/modes/AfkChestConfig.h"
#include "meta/modes/rollback/RollbackChainConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/quests/achievements/ProgressAchievements.h"
#include "meta/quests/tutorials/FeatureQuestConditions.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace Achievements;

/// A gold rush behind its own feature, which opens past campaign level 5, a rollback chain behind one that opens past
/// level 9, and an idle chest that gathers 1,000 gold a day; the player stands on campaign level `Level` with two
/// gold rush tickets.
class ModeProgressTest : public EngineTest {
protected:
    ModeProgressTest() {
        Rush->BattleType = BattleType::GoldRush;
        Rush->Feature = Gate(5);
        Rush->FreeAttempts = 3;
        Chain->Feature = Gate(9);
        Chest->Table.Columns = {{1, 2}, {1000, 2000}, {240, 480}};
    }
    // The current player is global, so it is cleared here and does not carry over into the next
    // test.
    ~ModeProgressTest() override { IGetCurrentPlayer::SetProfile({}); }

    // The comparison is strict: a feature from Gate(5) is still shut at level 5 and opens at 6.
    static Ref<FeatureConfig> Gate(int level) {
        Ref<FeatureConfig> feature = New<FeatureConfig>();
        Ref<FeatureConfig::ByLevel> byLevel = New<FeatureConfig::ByLevel>();
        byLevel->Level = level;
        feature->UnlockCondition = byLevel;
        return feature;
    }

    void StartAt(int level, int tickets = 2) {
        const std::string record =
            Format(R"({{"MainChain": {{"Level": {0}}}, "GoldRush": {{"Tickets": {1}}}}})", level, tickets);
        Profile = New<PlayerProfile>("Local", ProfileModel::FromJson(Json::Parse(record)),
                                     ProfileConfigs{Rush, Chain, Chest, New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static StageModeCompleted Stage(BattleType type, int stage) {
        StageModeCompleted record;
        record.Type = type;
        record.Stage = stage;
        return record;
    }

    Ref<GoldRushConfig> Rush = New<GoldRushConfig>();
    Ref<RollbackChainConfig> Chain = New<RollbackChainConfig>();
    Ref<AfkChestConfig> Chest = New<AfkChestConfig>();
    // Null until StartAt runs or a test builds its own; nothing may dereference it before that.
    Ref<PlayerProfile> Profile;
};

}

TEST_F(ModeProgressTest, CompleteStageModeKeepsTheHighestStageOfItsOwnModeWhileTheModeIsOpen) {
    CompleteStageMode reach;
    reach.Config = Rush;
    // Max means a new stage replaces the progress only when it is higher; stages are not added up.
    EXPECT_EQ(reach.Change(), AchievementValueChange::Max);
    // No player is installed yet: what a finished stage is worth depends on the record and Config
    // alone.
    EXPECT_EQ(reach.GetChange(Stage(BattleType::GoldRush, 4)), 4.0f);
    EXPECT_EQ(reach.GetChange(Stage(BattleType::Zoo, 9)), 0.0f) << "another mode's stage";
    EXPECT_EQ(CompleteStageMode().GetChange(Stage(BattleType::GoldRush, 4)), 0.0f) << "no mode configured";

    CompleteStageMode same;
    // Two separate achievements count as equal when they point at the same mode, here both at
    // Rush.
    same.Config = Rush;
    CompleteStageMode other;
    other.Config = New<ZooConfig>();
    EXPECT_TRUE(reach.IsEqual(&same));
    EXPECT_FALSE(reach.IsEqual(&other));

    StartAt(5);
    EXPECT_FALSE(reach.IsVisible());
    StartAt(6);
    EXPECT_TRUE(reach.IsVisible());
}

TEST_F(ModeProgressTest, RollbackChainLevelsAreOfferedOnceTheChainOpens) {
    StartAt(9);
    EXPECT_FALSE(RollbackChainCompleteLevel().IsVisible());
    StartAt(10);
    EXPECT_TRUE(RollbackChainCompleteLevel().IsVisible());
    EXPECT_TRUE(RollbackChainComplete().IsVisible());
}

TEST_F(ModeProgressTest, CanStartStageModeAsksTheModeBehindTheConfiguredFeature) {
    QuestConditions::CanStartStageMode condition;
    StartAt(6);
    EXPECT_FALSE(condition.IsMet()) << "no configuration";
    condition.Config = Rush;
    EXPECT_TRUE(condition.IsMet());
    StartAt(6, 0);
    EXPECT_FALSE(condition.IsMet()) << "no ticket";
    condition.Config = New<ZooConfig>();
    condition.Config->BattleType = BattleType::Zoo;
    // Level and tickets are in order again, so the refusal comes from the profile holding no
    // configuration for a zoo.
    StartAt(6);
    EXPECT_FALSE(condition.IsMet()) << "the profile has no zoo";
    IGetCurrentPlayer::SetProfile({});
    condition.Config = Rush;
    EXPECT_FALSE(condition.IsMet()) << "no profile";
}

// Below 100 the amount stays as it is, from 100 it is cut down to hundreds and from 1,000 to
// thousands. 6 h / 0.024 is 250 coins and gives 200; 47.976 h makes 1,999 and is cut to 1,000, not
// rounded to 2,000. 1.2 h keeps its 50.
TEST_F(ModeProgressTest, GoldInIdleHoursCutsTheIdleGoldToHundredsAndThousands) {
    StartAt(1);
    struct Case {
        float Hours;
        float Gold;
    };
    // The chest gathers 1,000 gold a day: 0.024 h a coin.
    for (const Case c : {Case{2.4f, 100.0f}, Case{6.0f, 200.0f}, Case{24.0f, 1000.0f}, Case{47.976f, 1000.0f},
                         Case{1.2f, 50.0f}, Case{72.0f, 3000.0f}}) {
        GoldInIdleHours value;
        value.Hours = c.Hours;
        EXPECT_EQ(value.Get(*Profile), c.Gold) << c.Hours << " h";
    }
}

/// A quest's goal over the dig-down mine: five levels deeper than the player stands, counted from where they stand.
TEST_F(ModeProgressTest, MiningLevelValueAsksForLevelsBelowTheMinesDepth) {
    Profile = New<PlayerProfile>("Local", ProfileModel::FromJson(Json::Parse(R"({"Mining": {"Level": 7}})")),
                                 ProfileConfigs{New<MetaResourcesConfig>()});
    Profile->Load();
    const Ref<IAchievementValue> value =
        Assets::Parse<IAchievementValue>(R"({ "$type": "Achievements::MiningLevelValue", "Delta": 5 })");
    EXPECT_EQ(value->Get(*Profile), 12.0f);
    Achievement quest;
    // The goal, 7 + 5 = 12, is stored first because GetFromValue is handed the quest along with
    // the player; 12 - 5 leads back to 7.
    quest.RequiredAmount = value->Get(*Profile);
    EXPECT_EQ(value->GetFromValue(*Profile, quest), 7.0f) << "the bar starts at the depth reached";
}

TEST_F(ModeProgressTest, TheLavaKingsAchievementShowsUntilTheActiveStageIsCleared) {
    const Ref<LavaKingConfig> lavaKing = New<LavaKingConfig>();
    lavaKing->Stages.resize(1);
    // The length of PlayersBySteps is what counts: three steps make level 3 the finish. At level 2
    // the achievement is still visible, at 3 it is gone.
    lavaKing->Stages[0].PlayersBySteps.resize(3);
    for (const int level : {2, 3}) {
        const std::string record = Format(R"({{"LavaKing": {{"Stage": 0, "Level": {0}}}}})", level);
        Profile = New<PlayerProfile>("Local", ProfileModel::FromJson(Json::Parse(record)),
                                     ProfileConfigs{lavaKing, New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        EXPECT_EQ(CompleteLavaKing().IsVisible(), level < 3) << "at level " << level << " of 3";
    }
}

}
