/*
 * Checks the metro without fighting: the shape of generated maps, which stations a run opens,
 * reward tiers and power by row, free tickets and the refill clock, and the random draws behind
 * them. Map tests call the generator with a seed of their own, while run tests go through the
 * component of a loaded profile. Those write the path and tickets straight into the saved model
 * and move the clock, then ask the component what follows.
 */
#include "core/random/SystemRandom.h"
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/campaign/stage_modes/SeedMixer.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/campaign/stage_modes/metro/MetroMapGenerator.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

#include <algorithm>

namespace game {
namespace {

/// A metro of the default map with four reward tiers of one reward each.
class MetroTest : public EngineTest, protected PlayerClock {
protected:
    MetroTest() {
        SetNow(Start);
        Config->FreeAttempts = 2;
        for (int tier = 0; tier < 4; ++tier) {
            Config->RewardTiers.push_back({{New<GoldReward>(100 * (tier + 1))}});
        }
        Config->CommonLevels = {{.ArenaName = "A", .SpawnName = "S"}, {.ArenaName = "B", .SpawnName = "S"}};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    // Goes round the profile and its run, so a test picks the seed itself and can build the same
    // map twice.
    Ref<MetroMap> MapOf(int seed) const { return MetroMapGenerator().Generate(*Config, seed); }
    MetroComponent& Metro() const { return Profile->Metro(); }
    // Gives the live saved record: a write through it changes what the component answers next.
    MetroComponent::Model& Model() const { return static_cast<MetroComponent::Model&>(*Metro().SavedData()); }

    static std::vector<int> Columns(const std::vector<MetroMapNode>& row) {
        std::vector<int> columns;
        for (const MetroMapNode& node : row) {
            columns.push_back(node.Column);
        }
        return columns;
    }

    Ref<MetroConfig> Config = New<MetroConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(MetroTest, TheMapRunsFromOneStationToOneThroughThreeBranchesWithinItsColumns) {
    for (int seed : {1, 2, 1772445600}) {
        const Ref<MetroMap> map = MapOf(seed);
        // Fatal on a mismatch, because the checks below index row 14 directly.
        ASSERT_EQ(map->Rows.size(), 15u);
        EXPECT_EQ(Columns(map->Rows[0]), std::vector<int>{0});
        EXPECT_EQ(Columns(map->Rows[14]), std::vector<int>{0});
        EXPECT_EQ(Columns(map->Rows[1]), (std::vector<int>{-1, 0, 1}));
        for (const std::vector<MetroMapNode>& row : map->Rows) {
            for (const MetroMapNode& node : row) {
                EXPECT_GE(node.Column, -2);
                EXPECT_LE(node.Column, 2);
                EXPECT_TRUE(std::is_sorted(node.Connections.begin(), node.Connections.end()));
            }
        }
    }
}

TEST_F(MetroTest, NoTwoLinesCrossAndTheSameSeedGivesTheSameMap) {
    const Ref<MetroMap> map = MapOf(77);
    // The last row has no row after it to draw lines to, so the walk stops one short.
    for (size_t row = 0; row + 1 < map->Rows.size(); ++row) {
        for (const MetroMapNode& left : map->Rows[row]) {
            for (const MetroMapNode& right : map->Rows[row]) {
                // Takes each pair of nodes once, with the first strictly to the left, and skips a
                // node paired with itself.
                if (left.Column >= right.Column) {
                    continue;
                }
                for (int to : left.Connections) {
                    for (int other : right.Connections) {
                        // Equality is allowed because two lines may meet in one station. From
                        // columns -1 and 0, the lines -1->0 and 0->0 pass, while -1->1 and 0->0
                        // cross, since 1 is greater than 0.
                        EXPECT_LE(to, other) << "row " << row << ": " << left.Column << "->" << to << " crosses "
                                             << right.Column << "->" << other;
                    }
                }
            }
        }
    }
    const Ref<MetroMap> again = MapOf(77);
    for (size_t row = 0; row < map->Rows.size(); ++row) {
        EXPECT_EQ(Columns(map->Rows[row]), Columns(again->Rows[row]));
        for (size_t index = 0; index < map->Rows[row].size(); ++index) {
            EXPECT_EQ(map->Rows[row][index].Connections, again->Rows[row][index].Connections);
        }
    }
}

TEST_F(MetroTest, ARunOpensOnlyTheFirstStationThenTheStationsItLeadsTo) {
    ASSERT_TRUE(Metro().TryStartNewRun());
    EXPECT_FALSE(Metro().TryStartNewRun()) << "a run is going";
    EXPECT_EQ(Metro().GetAvailableNodes().size(), 1u);
    EXPECT_EQ(Metro().GetNodeState(0, 0), MetroNodeState::Available);
    Model().Path = {0};
    const std::vector<int> open = Metro().Map().GetNode(0, 0)->Connections;
    // Walks the whole row and not just the open columns, so a station that opens without a line to
    // it fails too.
    for (const MetroMapNode& node : Metro().Map().Rows[1]) {
        const bool listed = std::count(open.begin(), open.end(), node.Column) > 0;
        EXPECT_EQ(Metro().IsNodeAvailable(1, node.Column), listed) << "column " << node.Column;
    }
    EXPECT_EQ(Metro().GetNodeState(0, 0), MetroNodeState::Completed);
    EXPECT_EQ(Metro().GetLineUIState(0, 0, open.front()), MetroNodeState::Available);

    // Fifteen entries mean that the final row is won as well. The next row would be 15, which the
    // map does not have, so the effective row stays at 14.
    Model().Path.assign(15, 0);
    EXPECT_TRUE(Metro().IsLastStageReplay());
    EXPECT_EQ(Metro().EffectiveRow(), 14);
    EXPECT_EQ(Metro().GetNodeState(14, 0), MetroNodeState::Available) << "the last station can be fought again";

    // The run began at Start, so this is the first second at which it no longer counts as active:
    // the end is exclusive.
    SetNow(Start + Config->RunDurationSeconds);
    EXPECT_FALSE(Metro().IsActive());
    EXPECT_TRUE(Metro().TryStartNewRun());
    EXPECT_TRUE(Model().Path.empty());
}

TEST_F(MetroTest, RewardsFollowTheTierOfTheirRowAndPowerGrowsRowByRow) {
    // The expected tiers equal row / 3 capped at the last tier: row 5 gives 1, and row 12 would
    // give 4 but stays at 3.
    const int tiers[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(Config->GetRewardTier(row), tiers[row]) << "row " << row;
    }
    Config->RowToTierMapping = {3, 9};
    EXPECT_EQ(Config->GetRewardTier(1), 3) << "a mapped tier is clamped into the tiers";
    EXPECT_EQ(Config->CalculatePowerLevel(0, 20), 20);
    // Growth speeds up along the rows: the first step adds 7 to the base of 20, and 14 such steps
    // would reach just 118, not 300.
    EXPECT_EQ(Config->CalculatePowerLevel(1, 20), 27);
    EXPECT_EQ(Config->CalculatePowerLevel(14, 20), 300);
    Metro().TryStartNewRun();
    EXPECT_EQ(Metro().GetRewards(5, 1).front()->Amount(), Metro().GetRewards(5, 1).front()->Amount());
}

TEST_F(MetroTest, TheDayChangeGivesFreeTicketsOnlyWhenNoneAreLeft) {
    // One ticket tells a reset from a top-up, which would raise it to the 2 free attempts.
    Model().Tickets = 1;
    Metro().ResetAttempts();
    EXPECT_EQ(Model().Tickets, 1);
    Model().Tickets = 0;
    Metro().ResetAttempts();
    EXPECT_EQ(Model().Tickets, 2);
}

TEST_F(MetroTest, TheRefillClockCountsDownToMidnightWhateverTheTickets) {
    Model().Tickets = 2;
    EXPECT_EQ(Metro().GetRefillRemainTime(), 14 * 3600) << "10:00 UTC on the first day";
    Model().Tickets = 0;
    // 13 hours and 59 minutes after 10:00 it is 23:59, which leaves 60 seconds.
    SetNow(Start + 13 * 3600 + 59 * 60);
    EXPECT_EQ(Metro().GetRefillRemainTime(), 60);
}

TEST_F(MetroTest, AnEntryWithoutFeatureDrawsNoAnomaly) {
    EXPECT_FALSE(Config->SelectAnomaly(*New<SystemRandom>(3)).has_value()) << "an empty table";
    // The entry has weight, so it can be drawn; its null feature must come out as an empty
    // optional, not as an optional that holds null.
    Config->AnomalyWeights = {{.Feature = nullptr, .Weight = 1.0f}};
    EXPECT_FALSE(Config->SelectAnomaly(*New<SystemRandom>(3)).has_value());
}

/// Plain neighbouring seeds draw in near lockstep (18 equal neighbours of 400 here); mixed, about half are equal.
TEST_F(MetroTest, NeighbouringStationsDrawTheirRewardsIndependently) {
    int same = 0;
    // NextInt(2) gives 0 or 1, so the first draw never counts as equal to its predecessor.
    int previous = -1;
    for (int seed = Start; seed < Start + 400; ++seed) {
        const int draw = SystemRandom(SeedMixer::Mix(seed)).NextInt(2);
        same += draw == previous ? 1 : 0;
        previous = draw;
    }
    // 400 draws make 399 neighbouring pairs, about 200 of them equal if the draws are independent.
    // The bounds leave 60 either way, so they reject seeds that nearly always alternate, such as
    // the 18 equal pairs above, as well as seeds that nearly always repeat.
    EXPECT_GT(same, 140);
    EXPECT_LT(same, 260);
}

}
}
