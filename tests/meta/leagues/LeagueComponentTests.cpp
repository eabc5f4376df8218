/*
 * Tests the league component of a profile: its records per board, the move to a new season, the
 * scores queued for the server, the reward table and the mail about a season's result. The
 * constructor fills the configs, sets a trusted time and only then loads the profile, since
 * loading makes the records from the config. A test season stands in for the calendar, so a test
 * changes seasons by writing its fields. Both boards share that season and one reward table.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "engine/reflect/Serializer.h"
#include "meta/leagues/LeagueMailRewards.h"
#include "meta/leagues/TestSeason.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ShardSeasons.h"
#include "meta/server_client/services/StatisticsRequests.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A current profile keeping a lucky board and a cascade season, both run by one test season.
class LeagueTest : public EngineTest {
protected:
    LeagueTest() {
        // A record that rolls over takes 7 as its index, and the rank league 2 shows up as both
        // its league and its bucket.
        Season->Running = 7;
        Season->RankLeague = 2;
        for (const LeaderboardType type : {LeaderboardType::LuckyBoard, LeaderboardType::CascadeSeason}) {
            LeagueConfig::LeaderboardConfig board;
            board.Type = type;
            board.Season = Season;
            board.Rewards = Rewards;
            Config->Leaderboards.push_back(board);
        }
        // Last places of the ranges, one-based: 1, 2-3, 4-10 and 11-100, worth 100, 50, 20 and 5
        // gems in the single league.
        Rewards->RewardsPlaces = {1, 3, 10, 100};
        Rewards->BaseRewards = {New<GemsReward>()};
        Rewards->LeagueCount = 1;
        Rewards->RewardsByLeague = {{.Leagues = {{.Places = {100, 50, 20, 5}}}}};
        Trust(true);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~LeagueTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // A server timestamp of zero takes the trust in the clock away again.
    static void Trust(bool trusted) { TimeController::Instance().SetServerTimestamp(trusted ? 1772445600 : 0); }

    LeagueComponent& League() const { return Profile->League(); }
    // Null when the profile has no record of that type; the tests use the result unchecked for the
    // two types set up above.
    Ref<LeagueComponent::Leaderboard> Record(LeaderboardType type) const {
        for (const Ref<LeagueComponent::Leaderboard>& record : League().Leaderboards()) {
            if (record->Id == type) {
                return record;
            }
        }
        return nullptr;
    }
    /// The scores waiting to go out, by board name.
    std::vector<LeaderboardScore> Queued() const {
        // The waiting list is optional, and no list at all reads the same here as an empty one.
        return Profile->Server().Statistics().WaitUpdates.value_or(std::vector<LeaderboardScore>{});
    }

    Ref<TestSeason> Season = New<TestSeason>();
    Ref<LeagueRewardsConfig> Rewards = New<LeagueRewardsConfig>();
    Ref<LeagueConfig> Config = New<LeagueConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(LeagueTest, LoadMakesOneFreshRecordPerBoard) {
    ASSERT_EQ(League().Leaderboards().size(), 2u);
    const Ref<LeagueComponent::Leaderboard> record = Record(LeaderboardType::LuckyBoard);
    EXPECT_EQ(record->Index, -1);
    EXPECT_EQ(record->Bucket, -1);
    EXPECT_EQ(record->Place, -1);
    // With no bucket the name is type and index alone, so the second hyphen is the minus of -1.
    EXPECT_EQ(record->Name(), "LuckyBoard--1");
    record->Index = 14;
    EXPECT_EQ(record->Name(), "LuckyBoard-14");
    record->Bucket = 3;
    EXPECT_EQ(record->Name(), "LuckyBoard-14-3");
    // The given bucket replaces the record's own 3 in the name only.
    EXPECT_EQ(record->GetName(5), "LuckyBoard-14-5");

    const engine::Json saved = Serializer::WriteObject(*record);
    // The link to the config stays out of the save; the type is written as its number, 0 for the
    // lucky board.
    EXPECT_EQ(saved.Find("Config"), nullptr);
    EXPECT_EQ(saved["Id"].AsInteger(), 0);
}

TEST_F(LeagueTest, AnOldSeasonRollsOverOnTheFirstTrustedLookUpAndReportsUnderItsBucket) {
    // Index 6 lies behind the running season 7, so the look-up starts the record afresh and the 90
    // points of the old season are dropped.
    Record(LeaderboardType::LuckyBoard)->Index = 6;
    Record(LeaderboardType::LuckyBoard)->Score = 90;
    const Ref<LeagueComponent::Leaderboard> record = League().GetLeaderboard(LeaderboardType::LuckyBoard);
    EXPECT_EQ(record->Index, 7);
    EXPECT_EQ(record->Score, 0);
    EXPECT_EQ(record->League, 2);
    EXPECT_EQ(record->Bucket, 2);

    // The two gains end up in one queued score that holds the total, 4 + 5 = 9, not the last step.
    League().Increment(LeaderboardType::LuckyBoard, 4);
    League().Increment(LeaderboardType::LuckyBoard, 5);
    const std::vector<LeaderboardScore> queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].Id, "LuckyBoard-7-2");
    EXPECT_EQ(queued[0].Score, 9);
}

TEST_F(LeagueTest, OnlyAGainOrARolloverIsReported) {
    // Takes the record into season 7 first. Without this the first increment would itself be a
    // rollover and be reported.
    League().GetLeaderboard(LeaderboardType::LuckyBoard);
    League().Increment(LeaderboardType::LuckyBoard, 0);
    League().Increment(LeaderboardType::LuckyBoard, -3);
    EXPECT_TRUE(Queued().empty());
    // The loss is still added to the record even though nothing is sent.
    EXPECT_EQ(Record(LeaderboardType::LuckyBoard)->Score, -3);

    // With a new season running even an increment of 0 is sent, now under the name of season 8.
    Season->Running = 8;
    League().Increment(LeaderboardType::LuckyBoard, 0);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Queued()[0].Id, "LuckyBoard-8-2");
}

TEST_F(LeagueTest, WithoutTrustedTimeAnIncrementIsKeptAndASetIsDropped) {
    Trust(false);
    // An increment can be added to the record whatever season it turns out to belong to, so it is
    // kept, and the index stays -1 because no rollover happens. A set value is lost, leaving the
    // score at 0.
    League().Increment(LeaderboardType::LuckyBoard, 5);
    League().SetValue(LeaderboardType::CascadeSeason, 40);
    EXPECT_EQ(Record(LeaderboardType::LuckyBoard)->Score, 5);
    EXPECT_EQ(Record(LeaderboardType::LuckyBoard)->Index, -1);
    EXPECT_EQ(Record(LeaderboardType::CascadeSeason)->Score, 0);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(LeagueTest, ASetInACompletedSeasonIsStoredUnreported) {
    // Brings the record into the running season while it is still open, so the set below meets
    // only the completed flag.
    League().GetLeaderboard(LeaderboardType::CascadeSeason);
    Season->Completed = true;
    League().SetValue(LeaderboardType::CascadeSeason, 40);
    EXPECT_EQ(Record(LeaderboardType::CascadeSeason)->Score, 40);
    EXPECT_TRUE(Queued().empty());
    Season->Completed = false;
    // The value replaces the 40 instead of adding to it, so 41 goes out and not 81.
    League().SetValue(LeaderboardType::CascadeSeason, 41);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Queued()[0].Score, 41);
}

TEST_F(LeagueTest, AStatisticFeedsTheBoardItIsMappedTo) {
    // The list is indexed by statistic: Level meets None and feeds nothing, Power feeds the lucky
    // board. That makes 250 + 1 = 251, with the 10 left out.
    Config->MapToStatisticsTypes = {LeaderboardType::None, LeaderboardType::LuckyBoard};
    League().AddStatisticsValue(StatisticType::Level, 10);
    League().AddStatisticsValue(StatisticType::Power, 250);
    League().AddStatisticsValue(StatisticType::EvilLand, 1);  // Clamped onto the last entry.
    EXPECT_EQ(Record(LeaderboardType::LuckyBoard)->Score, 251);
    Config->MapToStatisticsTypes.clear();
    League().AddStatisticsValue(StatisticType::Power, 5);  // Type 0, the lucky board.
    EXPECT_EQ(Record(LeaderboardType::LuckyBoard)->Score, 256);
}

TEST_F(LeagueTest, PlacesFallIntoTheirRanges) {
    const struct {
        int Place;
        int Gems;
    } cases[] = {{1, 100}, {2, 50}, {3, 50}, {11, 5}, {100, 5}};
    // The places sit on both sides of the range limits, 1 against 2 and 3, and on both ends of
    // 11-100. This call takes one-based places, unlike the zero-based ones in the mail payloads.
    for (const auto& test : cases) {
        const std::optional<RewardList> rewards = Rewards->GetRewardsByPlace(test.Place, 0);
        ASSERT_TRUE(rewards && rewards->size() == 1) << test.Place;
        EXPECT_EQ((*rewards)[0]->Amount(), test.Gems) << test.Place;
    }
    // 101 is past the last range and gives no list at all, as does a table with nothing in it.
    EXPECT_FALSE(Rewards->GetRewardsByPlace(101, 0));
    EXPECT_EQ(Rewards->GetRewardsByPlace(1, 9)->size(), 1u) << "the league is clamped";
    EXPECT_FALSE(New<LeagueRewardsConfig>()->GetRewardsByPlace(1, 0));
    // There is one base reward, so index 1 is out of range and yields null.
    EXPECT_EQ(Rewards->GetBaseReward(1), nullptr);
}

TEST_F(LeagueTest, TheSpreadsheetGridBuildsOnlyWithTheRightColumnCount) {
    Rewards->LeagueCount = 2;
    // Each inner list is a column for one base reward in one league, so the second column becomes
    // league 1. The grid is emptied once it has been built.
    Rewards->Rewards = {{1, 2}, {3, 4}};
    Rewards->BuildRewardsByLeague();
    ASSERT_EQ(Rewards->RewardsByLeague.size(), 1u);
    EXPECT_EQ(Rewards->RewardsByLeague[0].Leagues[1].Places, (std::vector<int>{3, 4}));
    EXPECT_TRUE(Rewards->Rewards.empty());

    // Three columns don't fit one base reward times two leagues. The table built just before is
    // cleared too, so a bad grid leaves no rewards rather than old ones.
    Rewards->Rewards = {{1, 2}, {3, 4}, {5, 6}};
    Rewards->BuildRewardsByLeague();
    EXPECT_TRUE(Rewards->RewardsByLeague.empty());
    EXPECT_TRUE(TakeError("колонок 3, ожидалось 2 (BaseRewards 1 * LeagueCount 2)"));
}

TEST_F(LeagueTest, TheMailBoardIsFiveRowsAroundThePlayerInsideTheBoard) {
    using Range = std::pair<int, int>;
    // Takes the zero-based place and the size of the board and gives the first row and the number
    // of rows. The player sits in the middle where possible, 10 - 2 = 8; near the end the window
    // slides back to 20 - 5 = 15, and a board of three is shown whole.
    EXPECT_EQ(LeagueComponent::RewardProcessor::BoardRange(0, 20), (Range{0, 5}));
    EXPECT_EQ(LeagueComponent::RewardProcessor::BoardRange(19, 20), (Range{15, 5}));
    EXPECT_EQ(LeagueComponent::RewardProcessor::BoardRange(10, 20), (Range{8, 5}));
    EXPECT_EQ(LeagueComponent::RewardProcessor::BoardRange(2, 3), (Range{0, 3}));
}

TEST_F(LeagueTest, TheMailTextNamesTheShardsPlayerSeason) {
    Localization::LoadAtOnce();
    // The shard's player season is 5 while the payload says 9, so finding "Season 5" shows that
    // the text uses the shard's number.
    ShardSeasons::Apply("-1,5");
    LeagueComponent::MailRewardProvider provider;
    LeagueComponent::MailRewardProvider::Payload payload;
    payload.Type = LeaderboardType::CascadeSeason;
    payload.Place = 1;
    payload.Score = 77;
    payload.Season = 9;
    const std::string text = provider.GetText({}, Serializer::Write(payload).Dump());
    EXPECT_NE(text.find("Season 5"), std::string::npos) << text;
    EXPECT_NE(text.find("77"), std::string::npos) << text;
    // Zero-based place 1 is the second place, inside 2-3, and earns one reward.
    EXPECT_EQ(provider.GetRewards(Serializer::Write(payload).Dump(), false).size(), 1u);

    // The text shows 150 + 1 = 151. That is beyond the last range of 100, so the mail still has a
    // text but no reward.
    payload.Place = 150;
    EXPECT_NE(provider.GetText({}, Serializer::Write(payload).Dump()).find("151"), std::string::npos);
    EXPECT_TRUE(provider.GetRewards(Serializer::Write(payload).Dump(), false).empty());
    // A payload that can't be parsed gives an empty text.
    EXPECT_TRUE(provider.GetText({}, "not json").empty());
    // The shard seasons are global and outlive the test, so they are set back. The checks above
    // are EXPECTs, which don't leave the test early, so a failed one doesn't skip this line.
    ShardSeasons::Apply("-1,0");
}

}
}
