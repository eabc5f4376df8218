/*
 * Checks how gameplay records and player progress become Play Games events and achievement steps.
 * Tests report records or pass a statistic, flush, and then read what the platform singleton
 * recorded. The fixture signs in first, because a flush while signed out discards the counts
 * instead of sending them.
 */
#include "engine/reflect/Describe.h"
#include "meta/server_client/social/PlayGamesAchievements.h"
#include "meta/server_client/social/PlayGamesPlatform.h"
#include "meta/server_client/social/PlayGamesStats.h"
#include "support/EngineTest.h"

namespace game {

/// Records named as the achievement engine's are, as far as these tests need them.
namespace PlayGamesRecords {

struct StartMainLevel final : virtual Object {};
struct HeroMoveDistanceData final : virtual Object {
    float Amount = 0.0f;
};

}

DESCRIBE(PlayGamesRecords::StartMainLevel) {}
// The record type is declared in this test, so the code under test reaches Amount through this
// description and not through a shared header.
DESCRIBE(PlayGamesRecords::HeroMoveDistanceData) {
    FIELD(Amount);
}

namespace {

using Recording = PlayGamesPlatform::Recording;
using PlayGamesRecords::HeroMoveDistanceData;
using PlayGamesRecords::StartMainLevel;

class PlayGamesStatsTest : public EngineTest {
protected:
    PlayGamesStatsTest() { PlayGamesPlatform::Instance().SetAuthenticated(true); }

    static const Recording& Recorded() { return PlayGamesPlatform::Instance().Recorded(); }

    // Gives the first property of the first event with that name. The -1 tells an event that was
    // never sent from one sent with a count of zero.
    static std::int64_t Sent(const std::string& name) {
        for (const PlayGamesPlatform::Event& event : Recorded().Events) {
            if (event.Name == name) {
                return event.Properties.at(0).second;
            }
        }
        return -1;
    }
};

TEST_F(PlayGamesStatsTest, CountsWaitForTheNextFlushAndHalvesRoundToEven) {
    const StartMainLevel start;
    HeroMoveDistanceData walk;
    walk.Amount = 2.5f;
    for (int i = 0; i < 3; i++) {
        PlayGamesStats::Report(&start, 1);
    }
    // A distance of 2.5 lies halfway between two whole numbers and goes to the even one, 2;
    // rounding halves up would give 3.
    PlayGamesStats::Report(&walk, 1);
    EXPECT_TRUE(Recorded().Events.empty());

    PlayGamesStats::Flush();

    EXPECT_EQ(Sent(PlayGamesStats::BattlesPlayed), 3);
    EXPECT_EQ(Sent(PlayGamesStats::HeroMoveDistance), 2);
    // Both events share a single upload.
    EXPECT_EQ(Recorded().Uploads, 1);
}

TEST_F(PlayGamesStatsTest, ASignedOutFlushDropsWhatWasCounted) {
    const StartMainLevel start;
    PlayGamesStats::Report(&start, 4);
    // Signing out comes after the report, so there is a pending count of 4 for the flush to drop.
    PlayGamesPlatform::Instance().SetAuthenticated(false);

    PlayGamesStats::Flush();

    EXPECT_TRUE(PlayGamesStats::Pending().empty());
    EXPECT_TRUE(Recorded().Events.empty());
}

TEST_F(PlayGamesStatsTest, ProgressGoesOutOnceUntilItChangesAndAdvancesTheAchievements) {
    StatisticsComponent::Statistic progress;
    progress.Power = 3000;
    progress.TaskCompleted = 1;

    PlayGamesStats::Flush(&progress);
    // The second flush carries the same values and adds nothing, so the two events counted below
    // are those of the first.
    PlayGamesStats::Flush(&progress);

    EXPECT_EQ(Recorded().Events.size(), 2u);
    // Steps are capped at the goal: a power of 3000 fills the 1000 goal with 1000 and puts 3000
    // towards 5000. The 25000 goal, beyond the next unfinished one, gets no entry.
    EXPECT_EQ(Recorded().Steps.at("dw_power_1000"), 1000);
    EXPECT_EQ(Recorded().Steps.at("dw_power_5000"), 3000);
    EXPECT_FALSE(Recorded().Steps.contains("dw_power_25000"));
    // A goal of a single task is unlocked outright instead of being counted in steps.
    EXPECT_EQ(Recorded().Unlocked, std::vector<std::string>{"dw_tasks_1"});
    EXPECT_EQ(Recorded().Steps.at("dw_tasks_5000"), 1);
}

TEST_F(PlayGamesStatsTest, ARefusedAchievementIsForgottenAndSentAgainLater) {
    StatisticsComponent::Statistic progress;
    progress.Level = 2;
    PlayGamesPlatform::Instance().SetRefusing(true);
    PlayGamesAchievements::Report(progress);
    // A refusal takes the id out of the reported set. That is what lets the second call, with the
    // same level, send it again.
    EXPECT_FALSE(PlayGamesAchievements::Reported().contains("dw_level_2"));
    EXPECT_TRUE(WasLogged("PlayGamesAchievements: 'First Victory' was not accepted"));

    PlayGamesPlatform::Instance().SetRefusing(false);
    PlayGamesAchievements::Report(progress);
    EXPECT_EQ(Recorded().Steps.at("dw_level_2"), 2);
    EXPECT_EQ(PlayGamesAchievements::Entries().size(), 46u);
}

}
}
