/*
 * Fights metro stations in real battles and checks what their end does to gold, tickets, the path
 * and analytics. The fixture builds the configs, loads a profile, makes it the current one and
 * starts a run; a test then selects a node, and Play takes that node's arena from launch to its
 * end-level action. Tests reach states deep in a run by writing the saved model directly, which is
 * the same record the component works on.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// A metro of the default map whose tier t pays 100 x (t + 1) gold, with two free tickets a day, a ticket resource,
/// two landscapes, an enemy power table and an anomaly table of one feature, played through the arena's own end-level
/// action.
class MetroBattleTest : public BattleTest, protected PlayerClock {
protected:
    MetroBattleTest() {
        Localization::LoadAtOnce();
        SetNow(Start);
        Power->PowerThresholds = {{.Level = 1, .PowerCoeff = 1.0f, .ScalePerLevel = 10.0f},
                                  {.Level = 500, .PowerCoeff = 1.0f, .ScalePerLevel = 10.0f}};
        Battle::Config->EnemyPowerDefault = Power;
        // The same ticket object goes into the wallet and the metro config, so that what a test
        // adds to the wallet is what the metro charges.
        Wallet->Resources = {Ticket};
        Config->Ticket = Ticket;
        Config->FreeAttempts = 2;
        for (int tier = 0; tier < 4; ++tier) {
            Config->RewardTiers.push_back({{New<GoldReward>(100 * (tier + 1))}});
        }
        // Both levels share the spawn, so the analytics check can expect "S" whichever landscape
        // the station draws.
        Config->CommonLevels = {{.ArenaName = "A", .SpawnName = "S"}, {.ArenaName = "B", .SpawnName = "S"}};
        Fog->SetAssetPath("Features/Fog");
        Config->AnomalyWeights = {{.Feature = Fog, .Weight = 1.0f}};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Settings->BattleType = BattleType::Metro;
        Metro().TryStartNewRun();
    }

    MetroComponent& Metro() const { return Profile->Metro(); }
    MetroComponent::Model& Model() const { return static_cast<MetroComponent::Model&>(*Metro().SavedData()); }

    /// Fights the selected node as the map's popup starts it, and returns the gold of what its end hands back.
    int Play(BattleStats::Results result) {
        // One arena object serves the launch and the end, taken from the node selected at this
        // moment. The result must be set after StartBattle, which provides the battle whose stats
        // are written, and before the end-level action, which pays according to it.
        const Ref<ArenaConfig> arena = Metro().GetArena();
        BattleLauncher::SetBattleSettings(arena);
        StartBattle();
        TheStats().Result = result;
        int gold = 0;
        // A reward of another kind makes the reference cast throw, which fails the test instead of
        // dropping out of the sum.
        for (const Ref<IDroppedReward>& reward : arena->EndLevelAction(TheBattle())) {
            gold += dynamic_cast<GoldReward&>(*reward).Amount();
        }
        return gold;
    }

    Ref<EnemyPowerConfig> Power = New<EnemyPowerConfig>();
    Ref<MetaResourceTicketConfig> Ticket = New<MetaResourceTicketConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<ArenaFeatureConfig> Fog = New<ArenaFeatureConfig>();
    Ref<MetroConfig> Config = New<MetroConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(MetroBattleTest, AWonStationPaysSpendsATicketAndOpensItsRowALostOneCostsNothing) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Model().Tickets = 2;
    Metro().SelectNode(0, 0);
    EXPECT_EQ(Play(BattleStats::Results::Lose), 0);
    EXPECT_EQ(Metro().GetTickets(), 2) << "a lost battle spends no ticket";
    EXPECT_TRUE(Model().Path.empty());
    ASSERT_EQ(analytics->Sent("MetroFail").size(), 1U);

    // The lost battle kept the selection, so the same node is fought again without another
    // SelectNode.
    EXPECT_EQ(Play(BattleStats::Results::Win), 100);
    EXPECT_EQ(Metro().GetTickets(), 1);
    EXPECT_EQ(Model().Path, std::vector<int>{0});
    // Columns run on both sides of 0, so -1 is a real column and cannot stand for none;
    // -MapColumns lies outside the map.
    EXPECT_EQ(Model().Selected, -Config->MapColumns) << "no node of the new row is chosen yet";
    ASSERT_EQ(analytics->Sent("MetroWin").size(), 1U);
    EXPECT_EQ(analytics->Sent("MetroWin")[0]["Spawn"].AsText(), "S");
    EXPECT_EQ(Metro().GetAvailableNodes().size(), Metro().Map().GetNode(0, 0)->Connections.size());

    Model().Tickets = 0;
    // Which columns of row 1 are open depends on the generated map, so the test takes one from the
    // list. Row 1 still belongs to tier 0, hence 100 gold again.
    Metro().SelectNode(1, Metro().GetAvailableNodes().front()->Column);
    EXPECT_EQ(Play(BattleStats::Results::Win), 100) << "a ticket gone meanwhile still lets the win pay";
    EXPECT_EQ(Model().Path.size(), 2U);
    EXPECT_EQ(Metro().GetTickets(), 0);
}

TEST_F(MetroBattleTest, TheFinalStationIsFoughtAgainForItsRewardAndCompletesTheRunOnce) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Model().Tickets = 2;
    // Fourteen entries mark rows 0 to 13 as won, which leaves the final row 14 to fight; it falls
    // in the last tier and pays 400.
    Model().Path.assign(14, 0);
    Metro().SelectNode(14, 0);
    EXPECT_EQ(Play(BattleStats::Results::Win), 400);
    EXPECT_TRUE(Metro().IsLastStageReplay());
    EXPECT_EQ(analytics->Sent("MetroComplete").size(), 1U);

    Metro().SelectNode(14, 0);
    EXPECT_EQ(Model().Selected, 0) << "the final station stays open";
    EXPECT_EQ(Play(BattleStats::Results::Win), 400);
    EXPECT_EQ(Model().Path.size(), 15U) << "a replay adds no row";
    EXPECT_EQ(analytics->Sent("MetroComplete").size(), 1U);
    ASSERT_EQ(analytics->Sent("MetroWin").size(), 2U);
    EXPECT_EQ(analytics->Sent("MetroWin")[1]["Stage"].AsInteger(), 14);
}

TEST_F(MetroBattleTest, FastCompletionRepaysTheLastWonStationForATicketAndNothingWithout) {
    Metro().FastComplete();
    EXPECT_EQ(Profile->Resources().Gold(), 0) << "no ticket, nothing granted";
    Model().Path = {0};
    // One ticket of each kind is held, so the counts afterwards show which was charged: the
    // resource falls from 1 to 0 while the free ticket stays.
    Profile->Resources().AddResource(Ticket.Get(), 1, "Test");
    Model().Tickets = 1;
    Metro().FastComplete();
    EXPECT_EQ(Profile->Resources().Gold(), 100);
    EXPECT_EQ(Profile->Resources().GetResourceCount(Ticket.Get()), 0) << "the ticket resource pays first";
    EXPECT_EQ(Model().Tickets, 1);
    EXPECT_EQ(Model().Path, std::vector<int>{0}) << "the path stays";
}

TEST_F(MetroBattleTest, AStationAlwaysGetsTheSameArenaAvoidsRecentLandscapesAndCarriesAnomaliesFromItsRow) {
    Metro().SelectNode(0, 0);
    const ArenaInfo first = Metro().GetArena()->Infos.at(0);
    EXPECT_EQ(Metro().GetArena()->Infos.at(0).Landscape, first.Landscape);
    EXPECT_TRUE(first.FeatureIds.empty()) << "no anomaly before its row";

    // With two landscapes, ruling out one leaves just the other, so the outcome does not hang on
    // the draw.
    Model().RecentLevels = {first.Landscape};
    EXPECT_NE(Metro().GetArena()->Infos.at(0).Landscape, first.Landscape);
    Model().RecentLevels = {"A", "B"};
    EXPECT_FALSE(Metro().GetArena()->Infos.at(0).Landscape.empty()) << "with every level recent, any one serves";

    // Three won rows put the station in row 3, where anomalies are allowed, and the table's single
    // entry makes Fog the one possible draw.
    Model().Path = {0, 0, 0};
    EXPECT_EQ(Metro().GetArena()->Infos.at(0).FeatureIds, std::vector<std::string>{"Fog"});
}

}
}
