/*
 * Checks the stage modes, mainly the gold rush and the tower: ticket refill and payment, rewards
 * and power read from a stage table, the choice of levels, and the steps from floor to floor and
 * stage to stage. The fixture gives both modes the same table, ticket and cooldown, so that their
 * differing rules show against equal numbers. EndBattle takes a mode's arena through a battle with
 * a chosen result, and other tests call the components directly. State is set up through the live
 * saved models, and refills depend on the clock that the tests move.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/stage_modes/ChallengesComponent.h"
#include "meta/campaign/stage_modes/ChallengesConfig.h"
#include "meta/campaign/stage_modes/GoldRushComponent.h"
#include "meta/campaign/stage_modes/StageModeComponentCore.h"
#include "meta/campaign/stage_modes/TowerComponent.h"
#include "meta/campaign/stage_modes/ZooComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// A gold rush of three free tickets refilled every hour with a ticket resource, and a tower of five floors, both
/// over a table whose power runs 100 at stage 1 to 160 at stage 2, played in a battle that ends at once.
class StageModeTest : public BattleTest, protected PlayerClock {
protected:
    StageModeTest() {
        Localization::LoadAtOnce();
        SetNow(Start);
        Power->FirstLevelPower = 100.0f;
        Power->BalanceCoeff = 100.0f;
        Power->PowerThresholds = {{.Level = 1, .PowerCoeff = 1.0f, .ScalePerLevel = 10.0f},
                                  {.Level = 500, .PowerCoeff = 1.0f, .ScalePerLevel = 10.0f}};
        Battle::Config->EnemyPowerDefault = Power;
        Wallet->Resources = {Ticket};
        // The list needs one element type, hence the casts to the shared base. Both modes get
        // equal settings here, and what sets them apart follows after the loop.
        for (StageModeBaseConfig* config :
             {static_cast<StageModeBaseConfig*>(Rush.Get()), static_cast<StageModeBaseConfig*>(TowerConfig.Get())}) {
            config->FreeAttempts = 3;
            config->AttemptCooldown = 3600;
            config->Ticket = Ticket;
            // The columns are the stage, its power and its gold, with one value per listed stage:
            // stage 2 has power 160 and pays 20. The reward entry below names the gold by its
            // column index, 2.
            config->Table.Columns = {{1, 2}, {100, 160}, {10, 20}};
            // The amount of 1 in this reward is a placeholder for the kind; what is paid comes
            // from the table column.
            config->ModeRewards = {{.Reward = Gold, .Column = 2}};
            config->Levels = {{.Stage = 1, .LandscapeNames = {"A", "B", "C"}, .SpawnNames = {"S", "T"}}};
        }
        Rush->BattleType = BattleType::GoldRush;
        TowerConfig->BattleType = BattleType::Tower;
        TowerConfig->Floors = 5;
        TowerConfig->EliteLevels = {{.Stage = 1, .LandscapeNames = {"Top"}, .SpawnNames = {"Elite"}}};
        TowerConfig->ChestReward = Gems;
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Rush, TowerConfig, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    /// Ends a battle of the mode's arena at once with that result; gives what the level paid.
    std::vector<Ref<IDroppedReward>> EndBattle(IStageModeComponent& mode, BattleStats::Results result) {
        // The arena is asked for anew on each call, so it belongs to the stage or floor the mode
        // has reached. The result is written once the battle exists and before the end-level
        // action, which reads it from that battle.
        const Ref<ArenaConfig> arena = mode.GetArena();
        StartBattle();
        TheStats().Result = result;
        return arena->EndLevelAction(TheBattle());
    }

    GoldRushComponent& GoldRush() const { return Profile->GoldRush(); }
    TowerComponent& Tower() const { return Profile->Tower(); }
    GoldRushComponent::Model& RushModel() const {
        return static_cast<GoldRushComponent::Model&>(*GoldRush().SavedData());
    }
    TowerComponent::Model& TowerModel() const { return static_cast<TowerComponent::Model&>(*Tower().SavedData()); }
    // Counts the ticket resource in the wallet, a stock separate from the free tickets in each
    // mode's model.
    int TicketsHeld() const { return Profile->Resources().GetResourceCount(Ticket.Get()); }

    Ref<EnemyPowerConfig> Power = New<EnemyPowerConfig>();
    Ref<MetaResourceTicketConfig> Ticket = New<MetaResourceTicketConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<GoldReward> Gold = New<GoldReward>(1);
    Ref<GemsReward> Gems = New<GemsReward>(30);
    Ref<GoldRushConfig> Rush = New<GoldRushConfig>();
    // The member carries the name of its type, so the type has to be written with its namespace;
    // within the fixture the bare name means the member.
    Ref<game::TowerConfig> TowerConfig = New<game::TowerConfig>();
    Ref<PlayerProfile> Profile;
};

TEST(StageModePowerTest, TheReportedPowerGapIsTheWholeHundredsEitherWay) {
    struct Case {
        float Hero;
        float Enemy;
        int64_t Gap;
    };
    // The gap drops its sign and is cut down to whole hundreds: 1250 against 1000 is 250 and gives
    // 200 in either order, and 99 gives 0.
    for (const Case& entry : {Case{1250.0f, 1000.0f, 200}, Case{1000.0f, 1250.0f, 200}, Case{1000.0f, 1099.0f, 0},
                              Case{0.0f, 300.0f, 300}}) {
        EXPECT_EQ(StageModeComponentCore::PowerDiff(entry.Hero, entry.Enemy), entry.Gap)
            << entry.Hero << " against " << entry.Enemy;
    }
}

TEST_F(StageModeTest, ANewRecordIsFullAndItsRefillClockStartsAtTheFirstQuery) {
    // The order matters: this query is what fills the new record and starts its clock, which the
    // last check then reads.
    EXPECT_EQ(GoldRush().GetTickets(), 3);
    EXPECT_EQ(GoldRush().GetRefillRemainTime(), 0);
    EXPECT_EQ(RushModel().RefillStartTimestamp, Start);
}

TEST_F(StageModeTest, RefillGainsWholeCooldownsCarriesTheRestAndNeverPassesTheFreeTickets) {
    struct Case {
        int Tickets;
        int Elapsed;
        int Expected;
        int RefillStart;
        int Remain;
    };
    const Case cases[] = {
        {1, 9000, 3, Start + 9000, 0},     // 2.5 cooldowns fill up: the clock moves to now.
        {0, 5400, 1, Start + 3600, 1800},  // 1.5 cooldowns: one ticket, half a cooldown to the next.
        {4, 9000, 4, Start, 0},            // Past the free tickets through advertisements: no refill.
    };
    for (const Case& test : cases) {
        // Each case starts over at Start, since the case before has moved the clock, the tickets
        // and the refill start.
        SetNow(Start);
        RushModel().Tickets = test.Tickets;
        RushModel().RefillStartTimestamp = Start;
        SetNow(Start + test.Elapsed);
        // The refill happens inside this query, so it must come before the checks of the stored
        // start and the remaining time.
        EXPECT_EQ(GoldRush().GetTickets(), test.Expected) << test.Tickets << " after " << test.Elapsed;
        EXPECT_EQ(RushModel().RefillStartTimestamp, test.RefillStart) << test.Tickets << " after " << test.Elapsed;
        EXPECT_EQ(GoldRush().GetRefillRemainTime(), test.Remain) << test.Tickets << " after " << test.Elapsed;
    }
    // The mode reads the config object the test holds, so the change takes effect at once. With
    // the old cooldown, 100000 seconds would be 27 refills.
    Rush->AttemptCooldown = 0;
    RushModel().Tickets = 0;
    SetNow(Start + 100000);
    EXPECT_EQ(GoldRush().GetTickets(), 0) << "a cooldown of 0 never refills";
}

TEST_F(StageModeTest, AWonBattleTakesTheResourceFirstPaysTheStageAndMovesOnALostOneCostsNothing) {
    Profile->Resources().AddResource(Ticket.Get(), 1, "Test");
    // Brings the new record up to its 3 free tickets first. The lost battle spends nothing, so it
    // would not trigger the refill, and the count checked below would not yet be 3.
    GoldRush().GetTickets();
    const std::vector<Ref<IDroppedReward>> lost = EndBattle(GoldRush(), BattleStats::Results::Lose);
    EXPECT_TRUE(lost.empty());
    EXPECT_EQ(GoldRush().Stage(), 1);
    EXPECT_EQ(TicketsHeld(), 1);
    EXPECT_EQ(RushModel().Tickets, 3);

    const std::vector<Ref<IDroppedReward>> won = EndBattle(GoldRush(), BattleStats::Results::Win);
    ASSERT_EQ(won.size(), 1u);
    // The dropped reward is seen through another interface, so the amount needs a cast; 10 is the
    // gold of stage 1.
    EXPECT_EQ(dynamic_cast<IReward&>(*won.front()).Amount(), 10);
    // The amount has to be set on a separate object: writing it into the configured reward would
    // change the config for later battles.
    EXPECT_NE(won.front().Get(), static_cast<IDroppedReward*>(Gold.Get())) << "the configured reward stays untouched";
    EXPECT_EQ(GoldRush().Stage(), 2);
    EXPECT_EQ(TicketsHeld(), 0) << "the resource pays first";
    EXPECT_EQ(RushModel().Tickets, 3);

    EndBattle(GoldRush(), BattleStats::Results::Win);
    EXPECT_EQ(RushModel().Tickets, 2) << "with no resource left a free ticket pays";
}

TEST_F(StageModeTest, ANewRecordPaysItsFirstWinAndFastCompletionFromTheRefillItIsDue) {
    // Neither test asks for the tickets first: the refill runs when a ticket is spent.
    EndBattle(GoldRush(), BattleStats::Results::Win);
    EXPECT_EQ(RushModel().Tickets, 2) << "a free ticket of the full stock pays the win";
    EXPECT_EQ(RushModel().RefillStartTimestamp, Start);

    // A second profile with an empty model gives an untouched record, so the fast completion also
    // meets tickets that were never refilled. It has to become the current player before it is
    // used.
    const Ref<PlayerProfile> fresh = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Rush, Wallet});
    fresh->Load();
    IGetCurrentPlayer::SetProfile(fresh);
    auto& model = static_cast<GoldRushComponent::Model&>(*fresh->GoldRush().SavedData());
    // Fast completion repays the stage before the current one, so the record must stand at stage 2
    // to have anything to repay.
    model.Stage = 2;
    const int64_t gold = fresh->Resources().Gold();
    fresh->GoldRush().FastComplete();
    EXPECT_EQ(fresh->Resources().Gold() - gold, 10) << "the rewards of stage 1";
    EXPECT_EQ(model.Tickets, 2);
}

TEST_F(StageModeTest, StageEnemiesKeepTheirStrengthWhateverTheHerosPowerButAChallengesAreWeighedAgainstIt) {
    // These values make enemies weaker and slower to appear for a hero far above them. Without
    // them the equal results for the gold rush and tower would prove nothing.
    Power->EasierTrashold = 1.0f;
    Power->EasierMultPerLevel = 0.1f;
    Power->MaxEasierMult = 0.5f;
    Power->SpawnIntervalScale = {.Min = 1.0f, .Max = 2.0f, .MinLevels = 0, .MaxLevels = 10};
    const Ref<ChallengesConfig> challenges = New<ChallengesConfig>();
    challenges->BattleType = BattleType::Challenge;
    challenges->Table.Columns = {{1, 2}, {100, 160}};
    // The fixture's profile knows no challenges config, so it is rebuilt with one and made current
    // again.
    Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Rush, TowerConfig, Wallet, challenges});
    Profile->Load();
    IGetCurrentPlayer::SetProfile(Profile);
    HeroStatsFromMeta& stats = *Profile->Equip().Stats();
    // A hero of no power gives the baseline, with nothing eased. The later 1000000 is so far above
    // the table's 100 that the easing reaches its limits: half the hit points and the interval
    // scale's maximum of 2.
    stats.Power = 0;
    const float rushHp = GoldRush().GetScaleConfig().Hp;
    const float towerHp = Tower().GetScaleConfig().Hp;
    const float challengeHp = Profile->Challenges().GetScaleConfig().Hp;
    stats.Power = 1000000;
    EXPECT_EQ(GoldRush().GetScaleConfig().Hp, rushHp);
    EXPECT_EQ(GoldRush().GetScaleConfig().SpawnIntervalScale, 1.0f);
    EXPECT_EQ(Tower().GetScaleConfig().Hp, towerHp);
    EXPECT_FLOAT_EQ(Profile->Challenges().GetScaleConfig().Hp, challengeHp * 0.5f);
    EXPECT_EQ(Profile->Challenges().GetScaleConfig().SpawnIntervalScale, 2.0f);
}

TEST_F(StageModeTest, TheStageTableExtrapolatesAndLeavesOutAmountsBelowOne) {
    // Beyond the last listed stage the final step goes on: power rises by 60, so stage 3 has 160 +
    // 60 = 220, and gold rises by 10, so stage 4 pays 40.
    EXPECT_EQ(Rush->GetPower(3), 220);
    EXPECT_EQ(Rush->GetRewardAmount(4, 0), 40);
    Rush->Table.Columns = {{1, 2}, {100, 160}, {0.2f, 3}};
    EXPECT_EQ(Rush->GetEndLevelRewards(1, false).size(), 1u) << "0.2 rounds up to 1";
    // A negative amount cannot round up to 1, so the reward is left out altogether instead of
    // being paid as zero or less.
    Rush->Table.Columns = {{1, 2}, {100, 160}, {-1, 3}};
    EXPECT_TRUE(Rush->GetEndLevelRewards(1, false).empty());
    EXPECT_TRUE(GoldRush().GetLastCompletedRewards().empty()) << "nothing was completed at stage 1";
}

TEST_F(StageModeTest, StageBlocksOpenTheirSpawnsByCampaignLevelAndWalkRound) {
    StageModeBaseConfig::LevelsByStage block{
        .Stage = 1, .LandscapeNames = {"A", "B"}, .SpawnNames = {"S", "T", "U"}, .SpawnLevels = {0, 5, 9}};
    // A level of -1 lifts the limit and gives all three spawns. Otherwise a spawn is open once its
    // level is reached: level 6 passes 0 and 5 but not 9, which leaves two.
    EXPECT_EQ(block.GetSpawns(-1).size(), 3u);
    EXPECT_EQ(block.GetSpawns(0).size(), 1u);
    EXPECT_EQ(block.GetSpawns(6).size(), 2u);
    block.SpawnLevels = {};
    EXPECT_EQ(block.GetSpawns(50).size(), 1u) << "without levels only the first spawn is fought";
    const ArenaInfo info = block.GetLevel(-1, 50);
    EXPECT_EQ(info.Landscape, "B") << "a negative index counts from the end";
    EXPECT_EQ(info.Background, "");

    Rush->Levels = {{.Stage = 1, .LandscapeNames = {"A"}, .SpawnNames = {"S"}},
                    {.Stage = 5, .LandscapeNames = {"E"}, .SpawnNames = {"S"}}};
    // A block holds from its own stage until the next block begins, so stage 4 still uses the
    // block of stage 1. Stage 0 lies before the first block and gets null.
    EXPECT_EQ(Rush->GetLevelsForStage(4)->LandscapeNames.front(), "A");
    EXPECT_EQ(Rush->GetLevelsForStage(7)->LandscapeNames.front(), "E");
    EXPECT_EQ(Rush->GetLevelsForStage(0), nullptr);
}

TEST_F(StageModeTest, TowerFloorsRiseInTruncatedStepsAndTheTopFloorIsElite) {
    // Builds the expected figure through the arena generator itself, so the test pins which power
    // a floor gets and not how the generator turns it into PowerUI.
    const auto powerAt = [this](int level) {
        return Profile->ArenaGenerator().GetScale(1, 1, -1, -1, level, false, -1, 1, 0).PowerUI;
    };
    // The gap to the next stage is split over the five floors: (160 - 100) / 5 = 12 a floor. The
    // top floor stops at 148, because 160 belongs to the first floor of the next tower.
    const int even[] = {100, 112, 124, 136, 148};
    // A gap of 3 gives steps of 0.6, so the floors stand at 100, 100.6, 101.2, 101.8 and 102.4
    // before the fraction is cut off.
    const int truncated[] = {100, 100, 101, 101, 102};
    for (int floor = 1; floor <= 5; ++floor) {
        EXPECT_EQ(Tower().GetScaleConfig(1, floor).PowerUI, powerAt(even[floor - 1])) << "floor " << floor;
    }
    TowerConfig->Table.Columns = {{1, 2}, {100, 103}, {10, 20}};
    for (int floor = 1; floor <= 5; ++floor) {
        EXPECT_EQ(Tower().GetScaleConfig(1, floor).PowerUI, powerAt(truncated[floor - 1])) << "floor " << floor;
    }
    TowerModel().Floor = 5;
    EXPECT_EQ(Tower().GetArena()->Infos.front().Landscape, "Top");
    TowerModel().Floor = 3;
    EXPECT_EQ(Tower().GetArena()->Infos.front().Landscape, Tower().GetArena()->Infos.front().Landscape)
        << "the same floor always draws the same arena";
    EXPECT_EQ(Tower().StageText(), "1-3");
    TowerModel().Floor = 6;
    EXPECT_EQ(Tower().StageText(), "1-5") << "a climbed tower still reads as its top floor";
}

TEST_F(StageModeTest, ALostTowerFloorTakesAFreeTicketIntoDebtAndLeavesTheResource) {
    Profile->Resources().AddResource(Ticket.Get(), 1, "Test");
    // With the refill start equal to the current time no cooldown has passed, so nothing is
    // refilled before the charge and 0 goes straight to -1.
    TowerModel().Tickets = 0;
    TowerModel().RefillStartTimestamp = Start;
    EndBattle(Tower(), BattleStats::Results::Lose);
    EXPECT_EQ(TowerModel().Tickets, -1);
    EXPECT_EQ(TicketsHeld(), 1);
    EXPECT_EQ(Tower().Floor(), 1);

    // The tower charges the other way round from the gold rush: there a win costs a ticket and a
    // defeat is free.
    const std::vector<Ref<IDroppedReward>> won = EndBattle(Tower(), BattleStats::Results::Win);
    EXPECT_EQ(won.size(), 1u);
    EXPECT_EQ(Tower().Floor(), 2) << "a won floor climbs";
    EXPECT_EQ(TowerModel().Tickets, -1) << "and costs no ticket";
}

TEST_F(StageModeTest, SkippingTheFloorsLeftPaysThemAllAndTheChestOpensTheNextTower) {
    TowerModel().Floor = 3;
    const std::vector<Ref<IReward>> offer = Tower().GetFastCompleteStageRewards();
    ASSERT_EQ(offer.size(), 2u);
    // Floors 3, 4 and 5 are left, and each pays the full gold of stage 1, not a share of it.
    EXPECT_EQ(offer[1]->Amount(), 30) << "three floors of 10 gold";
    EXPECT_EQ(Tower().CompleteStage(), nullptr) << "no chest before the top";
    // Read before both the skip and the completion, so a difference of 30 at the end shows that
    // the two together pay the chest once.
    const std::int64_t gems = Profile->Resources().Gems();
    ASSERT_NE(Tower().FastCompleteStage(), nullptr);
    // One past the five floors marks a climbed tower; it stays there until CompleteStage pays the
    // chest and moves on to floor 1 of the next stage.
    EXPECT_EQ(Tower().Floor(), 6);
    EXPECT_EQ(Tower().FastCompleteStage(), nullptr) << "a climbed tower has nothing left to skip";
    ASSERT_NE(Tower().CompleteStage(), nullptr);
    EXPECT_EQ(Profile->Resources().Gems() - gems, 30);
    EXPECT_EQ(Tower().Stage(), 2);
    EXPECT_EQ(Tower().Floor(), 1);
}

TEST_F(StageModeTest, TheDayChangeTopsFreeTicketsUpOnlyWhenTheModeResetsDaily) {
    RushModel().Tickets = 1;
    // The count of the day's attempts is cleared whether or not the mode resets its tickets daily.
    RushModel().ThisDayAttempts = 4;
    GoldRush().UpdateActiveDay();
    EXPECT_EQ(RushModel().Tickets, 1);
    EXPECT_EQ(RushModel().ThisDayAttempts, 0);
    Rush->ResetFreeAttempsDaily = true;
    GoldRush().UpdateActiveDay();
    EXPECT_EQ(RushModel().Tickets, 3);
    // Five is above the free three, so a plain assignment of the free amount would take two
    // tickets away.
    RushModel().Tickets = 5;
    GoldRush().UpdateActiveDay();
    EXPECT_EQ(RushModel().Tickets, 5) << "never lowered";
}

TEST_F(StageModeTest, BoughtTicketsAreRecordedUnderTheirOwnMode) {
    EXPECT_EQ(GoldRush().TicketsBuySource(), "GoldRushTicketsBuy");
    EXPECT_EQ(Tower().TicketsBuySource(), "TowerTicketsBuy");
}

}
}
