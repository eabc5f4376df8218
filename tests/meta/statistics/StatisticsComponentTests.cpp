/*
 * Checks how player statistics grow, are claimed and turn into ranks. Battles and tasks add to a
 * statistic's value, and a claim at its target raises its level, pays a reward and gives a point;
 * points in turn buy ranks, which have rewards of their own. One statistic also feeds a
 * leaderboard through a map in the league configuration. The last test follows the campaign
 * results sent to analytics, which are reported only when they have changed.
 */
#include "core/services/TimeController.h"
#include "meta/leagues/TestSeason.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/statistics/StatisticsComponent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

Ref<RewardsList> GemsList(int amount) {
    Ref<RewardsList> list = New<RewardsList>();
    list->Rewards = {New<GemsReward>()->WithAmount(amount)};
    return list;
}

/// A current profile tracking the defeated enemies, whose growth also feeds a lucky board.
class StatisticsTest : public EngineTest {
protected:
    StatisticsTest() {
        Config->Types = {StatisticType::Zombie, StatisticType::Tasks};
        Config->ClaimReward = GemsList(10);
        // The rows are indexed by statistic type: the third belongs to Zombie, and the empty
        // fourth leaves Tasks without a target.
        Config->TableValues = {{}, {}, {500, 1500, 3000}, {}};
        // The first row is the points a rank costs, 3 and then 5; the second is the league of the
        // rank and the third its number within that league.
        Config->TableLeague = {{3, 5}, {0, 0}, {1, 2}};
        Config->MaxLeague = 6;
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::LuckyBoard;
        board.Season = Season;
        Leagues->Leaderboards = {board};
        // Indexed by statistic type as well, so Zombie feeds the lucky board and Tasks feeds none.
        Leagues->MapToStatisticsTypes = {LeaderboardType::None, LeaderboardType::None, LeaderboardType::LuckyBoard,
                                         LeaderboardType::None};
        TimeController::Instance().SetServerTimestamp(1772445600);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config, Leagues, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The body runs before the members are destroyed, so the current profile is cleared while
    // Profile still exists.
    ~StatisticsTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    StatisticsComponent& Statistics() const { return Profile->Statistics(); }
    const StatisticsComponent::StatisticsProgress& Progress(StatisticType type) const {
        for (const StatisticsComponent::StatisticsProgress& progress : Statistics().Progresses()) {
            if (progress.Id == type) {
                return progress;
            }
        }
        // A reference cannot stand for "not found", so a type that is not tracked ends the test
        // with an exception.
        throw std::runtime_error("no progress");
    }
    int Gems() const { return Profile->Resources().Gems(); }

    Ref<TestSeason> Season = New<TestSeason>();
    Ref<StatisticsConfig> Config = New<StatisticsConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(StatisticsTest, KillsGrowTheStatisticAndTheBoardItFeeds) {
    Statistics().AddBattleStatistics(1000);
    Statistics().AddBattleStatistics(250);
    EXPECT_EQ(Statistics().GetStatistic().Zombie, 1250);
    EXPECT_EQ(Progress(StatisticType::Zombie).Value, 1250);
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::LuckyBoard)->Score, 1250);

    // Tasks map to no board, so the score stays at the 1250 kills.
    Statistics().AddTask(2);
    EXPECT_EQ(Progress(StatisticType::Tasks).Value, 2);
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::LuckyBoard)->Score, 1250);
    const std::vector<LeaderboardScore> scores = Statistics().GetStatistic().ToList();
    // The list holds six scores although only two types are tracked by the configuration.
    ASSERT_EQ(scores.size(), 6u);
    EXPECT_EQ(scores[2].Id, "zombie");
    EXPECT_EQ(scores[3].Score, 2);
}

TEST_F(StatisticsTest, ALevelIsClaimedOnceItsTargetIsReached) {
    Statistics().AddBattleStatistics(1250);
    const int gems = Gems();
    EXPECT_TRUE(Statistics().CanUpgradeStatistics());
    ASSERT_TRUE(Statistics().Claim(StatisticType::Zombie));
    EXPECT_EQ(Progress(StatisticType::Zombie).Start, 500);
    EXPECT_EQ(Progress(StatisticType::Zombie).Level, 1);
    EXPECT_EQ(Statistics().Points(), 1);
    EXPECT_EQ(Gems(), gems + 10);

    // The 1250 kills passed the first target but not the second. The 750 more bring the total to
    // 2000, which does.
    EXPECT_FALSE(Statistics().Claim(StatisticType::Zombie));
    EXPECT_FALSE(Statistics().CanUpgradeStatistics());
    Statistics().AddBattleStatistics(750);
    EXPECT_TRUE(Statistics().Claim(StatisticType::Zombie));
    EXPECT_EQ(Statistics().Points(), 2);
}

TEST_F(StatisticsTest, AStatisticWithoutTargetsIsNeverClaimed) {
    Statistics().AddTask(5);
    EXPECT_FALSE(Statistics().CanUpgradeStatistics());
    EXPECT_FALSE(Statistics().Claim(StatisticType::Tasks));
    EXPECT_EQ(Statistics().Points(), 0);
}

TEST_F(StatisticsTest, ARankUpSpendsItsPointsAndKeepsTheSurplus) {
    // Seven claims go past the three targets in the table, where the last one, 3000, keeps
    // applying; the kills are plenty for that.
    Statistics().AddBattleStatistics(100000);
    for (int claim = 0; claim < 7; ++claim) {
        ASSERT_TRUE(Statistics().Claim(StatisticType::Zombie)) << claim;
    }
    EXPECT_EQ(Statistics().RankProgressText(), "7/3");
    EXPECT_TRUE(Statistics().ClaimRank());
    EXPECT_EQ(Statistics().Rank(), 1);
    // The rank costs 3 of the 7 points and leaves 4. The next one costs 5, so the progress is 4/5
    // and a second claim fails.
    EXPECT_EQ(Statistics().Points(), 4);
    EXPECT_FLOAT_EQ(Statistics().RankProgress(), 0.8f);
    EXPECT_FALSE(Statistics().CanUpgradeRank());
    EXPECT_FALSE(Statistics().ClaimRank());
}

TEST_F(StatisticsTest, RankRewardsRunThroughTheStartListsThenCycle) {
    // One entry of 1 makes each of the seven ranks cost a single point, as the last entry goes on
    // past the end of the table.
    Config->TableLeague = {{1}};
    Config->RankUpStartRewards = {GemsList(1), GemsList(2), GemsList(3)};
    Config->RankUpRewards = {GemsList(100), GemsList(200)};
    Statistics().AddBattleStatistics(100000);
    std::vector<int> granted;
    for (int rank = 0; rank < 7; ++rank) {
        ASSERT_TRUE(Statistics().Claim(StatisticType::Zombie));
        // Read after the claim of the statistic, which pays 10 gems itself, so the difference is
        // the rank's reward alone.
        const int before = Gems();
        ASSERT_TRUE(Statistics().ClaimRank());
        granted.push_back(Gems() - before);
    }
    // The three starting lists serve ranks 0 to 2. After that the index wraps over the two others:
    // rank 5 gives (5 - 3) % 2 = 0, so 100 again.
    EXPECT_EQ(granted, (std::vector<int>{1, 2, 3, 100, 200, 100, 200}));
}

TEST_F(StatisticsTest, AnEmptyRankUpCycleStillRaisesTheRank) {
    Config->TableLeague = {{1}};
    Statistics().AddBattleStatistics(1000);
    ASSERT_TRUE(Statistics().Claim(StatisticType::Zombie));
    const Ref<ReceivedRewards> rewards = Statistics().ClaimRank();
    // The result is a valid but empty set of rewards, so a caller can tell a rank raised without a
    // reward from a failed claim.
    ASSERT_TRUE(rewards);
    EXPECT_TRUE(rewards->Rewards.empty());
    EXPECT_EQ(Statistics().Rank(), 1);
}

TEST(StatisticsConfigTest, LeaguesGoOnPastTheTableInStepsOfTen) {
    StatisticsConfig config;
    config.MaxLeague = 6;
    std::vector<int> leagues(30, 4);
    std::vector<int> numbers(30, 7);
    // The table covers ranks 0 to 29. From rank 30 a new league starts every ten ranks until
    // MaxLeague, after which only the number grows: rank 75 is in league 6, which began at 40, so
    // its number is 75 - 40 + 1 = 36.
    config.TableLeague = {{1}, leagues, numbers};
    const struct {
        int Rank;
        int League;
        int InLeague;
    } cases[] = {{29, 4, 7}, {30, 5, 1}, {39, 5, 10}, {40, 6, 1}, {49, 6, 10}, {50, 6, 11}, {75, 6, 36}};
    for (const auto& test : cases) {
        EXPECT_EQ(config.GetLeague(test.Rank), test.League) << test.Rank;
        EXPECT_EQ(config.GetRankInLeague(test.Rank), test.InLeague) << test.Rank;
    }
    config.TableValues = {{5, 9}};
    // Level 7 lies past the two entries, so the last one holds; Power has no row at all and gets
    // 0.
    EXPECT_EQ(config.GetRequiredAmount(StatisticType::Level, 7), 9);
    EXPECT_EQ(config.GetRequiredAmount(StatisticType::Power, 0), 0);
}

TEST_F(StatisticsTest, CampaignEndingsKeepTheLastTwentyAttempts) {
    Statistics().EndMainChainLevel(false);
    Statistics().EndMainChainLevel(false);
    Statistics().EndMainChainLevel(true);
    engine::Json properties = engine::Json::MakeObject();
    EXPECT_TRUE(Statistics().AddAnalyticsUserProperties(properties));
    EXPECT_EQ(properties.Find("FailsInCurrentLevel"), nullptr) << "0 is what analytics was last told";
    // The two failures fell within one level, so one level counts as failed but two attempts do.
    EXPECT_EQ(properties["FailsIn20Level"].AsInteger(), 1);
    EXPECT_EQ(properties["FailsIn20Attempts"].AsInteger(), 2);
    // The values were reported by the call before and have not changed since, so nothing is added.
    EXPECT_FALSE(Statistics().AddAnalyticsUserProperties(properties));

    Statistics().EndMainChainLevel(false);
    EXPECT_TRUE(Statistics().AddAnalyticsUserProperties(properties));
    EXPECT_EQ(properties["FailsInCurrentLevel"].AsInteger(), 1);
    // The first win closes the level that held the last failure. The 24 clean levels after it fill
    // both windows of twenty, so the old failures drop out.
    for (int level = 0; level < 25; ++level) {
        Statistics().EndMainChainLevel(true);
    }
    EXPECT_TRUE(Statistics().AddAnalyticsUserProperties(properties));
    EXPECT_EQ(properties["FailsIn20Level"].AsInteger(), 0);
    EXPECT_EQ(properties["FailsIn20Attempts"].AsInteger(), 0);
}

}
}
