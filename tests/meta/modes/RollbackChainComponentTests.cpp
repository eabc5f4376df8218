/*
 * Checks a run through the rollback chain: tickets, the pick of a build, bonus offers and rerolls,
 * level and boss rewards, and what survives a save. A run starts with PickBuild, continues with
 * Play for each level, and ends by a loss, a battle left or a beaten boss. Ending spends a ticket
 * and marks the run for reset, and TryResetProgress then clears it. The tests write the
 * component's saved model directly to reach a state, and Reload stands for a restart of the game.
 */
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/hero/Hero.h"
#include "meta/modes/rollback/RollbackChainBoss.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"

#include <algorithm>

namespace game {
namespace {

/// Counts the units it acts on, and whether each was its own owner.
class CountingAction final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override {
        Applied += 1;
        // Addresses are compared, so an equal copy of the unit would not count as its owner. The
        // latest call overwrites the value of the one before.
        OwnedBySelf = context.Owner.Get() == &unit;
    }
    int Applied = 0;
    bool OwnedBySelf = false;
};

/// A price that the wallet never covers.
class RefusedPrice final : public IPrice {
public:
    Ref<Sprite> Icon() const override { return {}; }
    bool CanBuy() const override { return false; }
    // A refused payment has to stop a reroll before anything is changed.
    bool Consume(const std::string&) override { return false; }
    game::PriceConsumeType PriceConsumeType() const override { return {}; }
};

/// A chain of three levels (the third the boss) with one free ticket a day, a ticket resource, two builds with a
/// start bonus each, three common bonuses of two levels and a build bonus; level i of stage 1 pays 10 + i gold.
class RollbackChainTest : public BattleTest {
protected:
    RollbackChainTest() {
        Wallet->Resources = {Ticket};
        Config->Ticket = Ticket;
        Config->FreeAttemps = 1;
        Config->LevelsInChain = 3;
        Config->MaxActiveBonuses = 10;
        Config->BonusPanelsCount = 2;
        Config->BuildPanelsCount = 1;
        // Stage 2 is left out between 1 and 3 so that a lookup for a missing stage can be tested.
        Config->Levels = {Stage(1, {"A"}), Stage(3, {"B"})};
        Config->BossLevels = {Stage(1, {"Boss"})};
        RollbackChainConfig::RewardsByStage rewards;
        rewards.Stage = 1;
        // Levels count from 0, so the three of them pay 10, 11 and 12 gold.
        for (int level = 0; level < 3; ++level) {
            rewards.Stages.push_back({.Level = level, .Rewards = {New<GoldReward>(10 + level)}});
        }
        // Two chests with different amounts, 1 and 2 gold, let a test tell which one was opened.
        rewards.BossChests = {{.Rewards = {New<GoldReward>(1)}}, {.Rewards = {New<GoldReward>(2)}}};
        Config->Rewards = {rewards};
        // Ids start at 1 while the list starts at 0, so Bonuses[3] has id 4.
        for (int id = 1; id <= 6; ++id) {
            Bonuses.push_back(Bonus(id));
        }
        Config->AllBonuses = Bonuses;
        Config->CommonBonuses = {Bonuses[0], Bonuses[1], Bonuses[2]};
        // The blade starts with id 4 and adds id 6 to its offers; the bow starts with id 5 and
        // adds none. Start bonuses are not among the common ones.
        Config->BuildTypes = {Build("Blade", Bonuses[3], {Bonuses[5]}), Build("Bow", Bonuses[4], {})};
        // The profile is created last, once the configuration it loads with is complete.
        Reload(New<ProfileModel>());
    }
    ~RollbackChainTest() override { IGetCurrentPlayer::SetProfile({}); }

    // Passing an earlier profile's saved record acts as a restart: loading restores the run and
    // deals with a level that was still being played.
    void Reload(const Ref<ProfileModel>& record) {
        Profile = New<PlayerProfile>("Local", record, ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static RollbackChainConfig::LevelsStage Stage(int stage, std::vector<std::string> spawns) {
        RollbackChainConfig::LevelsStage levels;
        levels.Stage = stage;
        levels.LandscapeNames = {"L"};
        levels.SpawnNames = std::move(spawns);
        levels.SpawnLevels = {1};
        return levels;
    }

    static Ref<RollbackChainBonusConfig> Bonus(int id) {
        const Ref<RollbackChainBonusConfig> bonus = New<RollbackChainBonusConfig>();
        bonus->Id = id;
        // One value per level: id 2 gives 0.2 at level 1 and 0.4 at level 2.
        bonus->BonusValues = {0.1f * static_cast<float>(id), 0.2f * static_cast<float>(id)};
        return bonus;
    }

    static RollbackChainConfig::BuildType Build(const std::string& name, const Ref<RollbackChainBonusConfig>& start,
                                                std::vector<Ref<RollbackChainBonusConfig>> bonuses) {
        RollbackChainConfig::BuildType build;
        build.Name = name;
        build.StartBonus = start;
        build.Bonuses = std::move(bonuses);
        return build;
    }

    RollbackChainComponent& Chain() const { return Profile->RollbackChain(); }
    RollbackChainComponent::Model& Model() const { return Chain().Data(); }

    /// Picks the blade as the screen does: the build, then its start bonus.
    void PickBuild() {
        // Builds are rolled first so that there is an offer for SetBuildType to clear.
        ASSERT_EQ(Chain().GetBuildsForSelect(1, {}).size(), 1U);
        Chain().SetBuildType(&Config->BuildTypes[0]);
        EXPECT_TRUE(Model().RolledBuilds.empty());
        // Choosing the build does not add its start bonus; this separate call does, which makes id
        // 4 the first active bonus.
        Chain().UpgradeBonus(Config->BuildTypes[0].StartBonus->Id);
    }

    /// Plays the current level to the result through the arena's own end-level action.
    std::vector<Ref<IDroppedReward>> Play(BattleStats::Results result) {
        // The battle type is set before the battle starts, and the level is reported as started
        // before it ends. Without that report OnEndLevel would not end the run.
        Settings->BattleType = BattleType::Chain;
        StartBattle();
        Chain().OnLevelStarted();
        TheStats().Result = result;
        return Chain().OnEndLevel(TheBattle());
    }

    template <class Reward>
    static int Gold(const std::vector<Ref<Reward>>& rewards) {
        int gold = 0;
        for (const Ref<Reward>& reward : rewards) {
            // Casting to a reference throws when the reward is of another kind, so a wrong kind
            // fails the test instead of counting as zero.
            gold += dynamic_cast<GoldReward&>(*reward).Amount();
        }
        return gold;
    }

    Ref<MetaResourceTicketConfig> Ticket = New<MetaResourceTicketConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<RollbackChainConfig> Config = New<RollbackChainConfig>();
    std::vector<Ref<RollbackChainBonusConfig>> Bonuses;
    Ref<PlayerProfile> Profile;
};

TEST_F(RollbackChainTest, FreeTicketsComeOnlyWhenNoTicketAtAllIsLeft) {
    Chain().ResetAttempts();
    EXPECT_EQ(Chain().Tickets(), 1);
    Chain().ResetAttempts();
    EXPECT_EQ(Chain().Tickets(), 1) << "one left: nothing is added";
    // The model counts the free tickets alone; bought ones lie in the wallet. With one bought
    // ticket there, the free count must stay at 0.
    Model().Tickets = 0;
    Profile->Resources().AddResource(Ticket.Get(), 1, "Test");
    Chain().ResetAttempts();
    EXPECT_EQ(Model().Tickets, 0) << "a bought ticket counts as a ticket left";
}

TEST_F(RollbackChainTest, ATicketIsTakenFromTheWalletOnlyWhenItHoldsOneAndElseFromTheFreeOnes) {
    Model().Tickets = 1;
    Chain().ConsumeTicket();
    EXPECT_EQ(Model().Tickets, 0) << "an empty wallet is not asked, so no buy offer opens";
    Profile->Resources().AddResource(Ticket.Get(), 1, "Test");
    // Now both places hold one ticket, and the wallet's goes first while the free one stays.
    Model().Tickets = 1;
    Chain().ConsumeTicket();
    EXPECT_EQ(Profile->Resources().GetResourceCount(Ticket.Get()), 0);
    EXPECT_EQ(Model().Tickets, 1);
    Model().Tickets = 0;
    // Neither place holds a ticket now, so the call logs an error and leaves the count at 0.
    Chain().ConsumeTicket();
    EXPECT_TRUE(TakeError("Not enougth tickets"));
    EXPECT_EQ(Chain().Tickets(), 0) << "with no ticket at all nothing goes below zero";
}

TEST_F(RollbackChainTest, ALostLevelSpendsTheRunsTicketAndTheNextPanelStartsAgainAtTheSameStage) {
    Model().Tickets = 1;
    Model().Stage = 3;
    PickBuild();
    // The first level pays 10. The one rewards table is for stage 1, and it still serves stage 3.
    EXPECT_EQ(Gold(Play(BattleStats::Results::Win)), 10);
    EXPECT_EQ(Model().Tickets, 1) << "a won level spends nothing";
    EXPECT_TRUE(Chain().InProgress());
    EXPECT_TRUE(Play(BattleStats::Results::Lose).empty());
    EXPECT_EQ(Model().Tickets, 0);
    // The win moved the level index to 1, shown as 2 because the text counts from 1.
    EXPECT_EQ(Chain().StageText(), "3-2") << "until the reset the ended run still shows";
    // The reset returns to the first level and drops the build and the bonuses, but stage 3 is
    // kept.
    Chain().TryResetProgress();
    EXPECT_EQ(Chain().StageText(), "3-1");
    EXPECT_EQ(Model().BuildType, -1);
    EXPECT_TRUE(Chain().GetActiveBonuses().empty());
    EXPECT_TRUE(Model().ActiveBonusesKeys.empty());
}

TEST_F(RollbackChainTest, WinningTheBossCompletesTheChainRaisesTheStageAndSpendsTheTicket) {
    // With a chain of one level the first level is also the boss, so a single win completes the
    // run.
    Config->LevelsInChain = 1;
    Model().Tickets = 1;
    PickBuild();
    ASSERT_TRUE(Chain().IsBossLevel(0));
    EXPECT_EQ(Gold(Play(BattleStats::Results::Win)), 10);
    EXPECT_EQ(Model().Stage, 2);
    EXPECT_EQ(Model().Tickets, 0);
    EXPECT_TRUE(Chain().IsAllLevelsCompleted());
    EXPECT_TRUE(Model().NeedResetProgress);
    // The chest index is the stage modulo the number of chests: 2 mod 2 = 0 pays 1 gold, and 1 mod
    // 2 = 1 pays 2.
    EXPECT_EQ(Gold(Chain().GetCurrentBossChestReward()), 1) << "stage 2 opens chest 2 mod 2";
    EXPECT_EQ(Gold(RollbackChainBoss().GetRewards(*Profile)), 1) << "the boss chest's generator gives the same";
    Model().Stage = 1;
    EXPECT_EQ(Gold(Chain().GetCurrentBossChestReward()), 2) << "stage 1 opens the second chest";
}

TEST_F(RollbackChainTest, LevelRewardsAreCopiesSoThatGrantsNeverWriteToTheConfiguration) {
    // Index 5 lies beyond the last entry, index 2, whose reward is 10 + 2 = 12.
    std::vector<Ref<IDroppedReward>> rewards = Chain().GetLevelRewards(1, 5);
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(Gold(rewards), 12) << "past the last level the last entry holds";
    EXPECT_NE(rewards[0].Get(), Config->Rewards[0].Stages[2].Rewards[0].Get());
}

TEST_F(RollbackChainTest, ABattleLeftWithoutAResultEndsTheRunButAnUnstartedOneDoesNot) {
    // Two tickets are given so that a second, wrong deduction would show as 0 instead of stopping
    // unnoticed at the bottom.
    Model().Tickets = 2;
    PickBuild();
    Play(BattleStats::Results::None);
    EXPECT_EQ(Model().Tickets, 1);
    EXPECT_TRUE(Model().NeedResetProgress);
    Chain().TryResetProgress();
    Settings->BattleType = BattleType::Chain;
    // OnLevelStarted is left out on purpose: ending a battle that the chain never saw start must
    // cost nothing.
    StartBattle();
    Chain().OnEndLevel(TheBattle());
    EXPECT_EQ(Model().Tickets, 1) << "a level that never started ends nothing";
}

TEST_F(RollbackChainTest, ReloadingDuringABattleSpendsATicketAndResetsTheRun) {
    Model().Tickets = 1;
    PickBuild();
    // The started mark goes into the save. Loading finds it still set, takes the level as
    // abandoned, spends the ticket and resets the run.
    Chain().OnLevelStarted();
    Reload(ProfileModel::FromJson(Profile->Save().ToJson()));
    EXPECT_EQ(Model().Tickets, 0);
    EXPECT_FALSE(Model().LevelWasStarted);
    EXPECT_EQ(Model().BuildType, -1);
    EXPECT_TRUE(Chain().GetActiveBonuses().empty());
}

TEST_F(RollbackChainTest, ActiveBonusesSurviveTheSaveInTheirOrderAndUnknownIdsAreDropped) {
    // The start bonus, id 4, comes first at level 1; id 2 follows and reaches level 2. Id 99 is in
    // no list and adds nothing.
    PickBuild();
    Chain().UpgradeBonus(2);
    Chain().UpgradeBonus(2);
    Chain().UpgradeBonus(99);
    // Writing the offer directly gets an unknown id into the save, so that loading has to filter
    // it out and keep id 1.
    Model().RolledBonuses = {99, 1};
    Reload(ProfileModel::FromJson(Profile->Save().ToJson()));
    EXPECT_EQ(Model().ActiveBonusesKeys, (std::vector<int>{4, 2}));
    EXPECT_EQ(Model().ActiveBonusesValues, (std::vector<int>{1, 2}));
    EXPECT_EQ(Model().RolledBonuses, (std::vector<int>{1}));
    EXPECT_FLOAT_EQ(Chain().GetBonusValue(2), 0.4f);
    Chain().UpgradeBonus(2);
    EXPECT_FLOAT_EQ(Chain().GetBonusValue(2), 0.4f) << "past the last value the last one holds";
    EXPECT_FLOAT_EQ(Chain().GetBonusValue(99), 0.0f);
}

TEST_F(RollbackChainTest, OffersHoldOnlyUpgradesOnceTheMostBonusesAreActive) {
    // The start bonus takes one of the two places, which leaves room for one new bonus.
    Config->MaxActiveBonuses = 2;
    PickBuild();
    // Several choices are left pending so that another offer can still be made after the first one
    // is taken.
    Model().SelectBonusesCount = 3;
    const auto first = Chain().GetBonusesForSelect(2, {});
    ASSERT_EQ(first.size(), 2U) << "one place is left, yet one offer may hold two new bonuses";
    EXPECT_FALSE(Chain().IsRollEffectSeen());
    Chain().MarkRollEffectSeen();
    EXPECT_EQ(Chain().GetBonusesForSelect(2, {}), first) << "the offer stays until a choice";
    EXPECT_TRUE(Chain().IsRollEffectSeen()) << "an offer kept is not rolled again";
    Chain().UpgradeBonus(first[0]->Id);
    // Both places are taken now. The start bonus has a level left too, but it is neither a common
    // bonus nor one of the build's, so it is not offered.
    const auto second = Chain().GetBonusesForSelect(2, {});
    ASSERT_EQ(second.size(), 1U) << "only the active bonus that is not at its top may be raised now";
    EXPECT_EQ(second[0], first[0]);
}

TEST_F(RollbackChainTest, MaxedBonusesAreNeverOfferedAndEndThePendingChoices) {
    // This leaves id 1 as the one bonus to offer besides the start bonus.
    Config->CommonBonuses = {Bonuses[0]};
    Config->BuildTypes[0].Bonuses.clear();
    PickBuild();
    Model().SelectBonusesCount = 5;
    Chain().UpgradeBonus(1);
    Chain().UpgradeBonus(1);
    // PickBuild gave id 4 its first level and this is its second, so both active bonuses are at
    // their top.
    Chain().UpgradeBonus(4);
    // The count is set again after the upgrades, so a false answer below must come from having
    // nothing to offer, not from choices used up.
    Model().SelectBonusesCount = 5;
    EXPECT_TRUE(Chain().GetBonusesAvailableForUpgrade().empty());
    EXPECT_FALSE(Chain().IsNeedSelectBonus());
}

TEST_F(RollbackChainTest, ARerollBringsTheShownBonusesBackOnlyAfterEveryOtherOne) {
    PickBuild();
    Model().SelectBonusesCount = 1;
    const auto shown = Chain().GetBonusesForSelect(2, {});
    ASSERT_EQ(shown.size(), 2U);
    ASSERT_TRUE(Chain().CanRerollBonuses(shown));
    // An empty price means a free reroll, which is counted in FreeRollUsed.
    ASSERT_TRUE(Chain().RerollBonuses({}));
    EXPECT_EQ(Model().FreeRollUsed, 1);
    // The shown bonuses are passed in to be held back. The candidates are ids 1, 2, 3 and 6, so
    // two others are enough to fill both panels.
    const auto next = Chain().GetBonusesForSelect(2, shown);
    ASSERT_EQ(next.size(), 2U);
    const int repeated = static_cast<int>(std::count_if(next.begin(), next.end(), [&shown](const auto& bonus) {
        return std::find(shown.begin(), shown.end(), bonus) != shown.end();
    }));
    EXPECT_EQ(repeated, 0) << "four candidates: two others exist";
}

TEST_F(RollbackChainTest, TablesTakeTheFirstEntryAtLeastTheStageAndSpawnsOpenWithTheCampaign) {
    // Stage 1 finds its own entry, stage 2 moves up to the entry for 3, and stage 9, beyond them
    // all, keeps the last one.
    EXPECT_EQ(Config->GetLevelsForStage(1, false)->SpawnNames[0], "A");
    EXPECT_EQ(Config->GetLevelsForStage(2, false)->SpawnNames[0], "B");
    EXPECT_EQ(Config->GetLevelsForStage(9, false)->SpawnNames[0], "B");
    EXPECT_EQ(Config->GetLevelsForStage(9, true)->SpawnNames[0], "Boss");
    RollbackChainConfig::LevelsStage levels;
    levels.SpawnNames = {"x", "y", "z"};
    levels.SpawnLevels = {5, 10, 20};
    EXPECT_EQ(levels.GetSpawns(1), (std::vector<std::string>{"x"})) << "the first one even when none is open";
    // Campaign level 12 has reached 5 and 10 but not 20. Reaching a limit exactly is enough, as
    // level 20 shows below.
    EXPECT_EQ(levels.GetSpawns(12), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(levels.GetSpawns(20), (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(RollbackChainTest, TheArenaIsAChainBattleOfTheStagesLevelSet) {
    const Ref<ArenaConfig> arena = Chain().GetArenaConfig();
    ASSERT_EQ(arena->Infos.size(), 1U);
    EXPECT_EQ(arena->Infos[0].Spawn, "A");
    EXPECT_EQ(arena->Infos[0].Landscape, "L");
    EXPECT_EQ(arena->BattleType, BattleType::Chain);
    // Index 2 is the last of three levels, so the arena is taken from the boss table.
    Model().Level = 2;
    EXPECT_EQ(Chain().GetArenaConfig()->Infos[0].Spawn, "Boss");
}

TEST_F(RollbackChainTest, AnUnpaidRerollChangesNothingAndAFreeOneCountsOnlyForBonuses) {
    PickBuild();
    Model().SelectBonusesCount = 1;
    const auto shown = Chain().GetBonusesForSelect(2, {});
    // The offer is copied before the attempt, because the model's own list is what a reroll would
    // change.
    const std::vector<int> offer = Model().RolledBonuses;
    const Ref<RefusedPrice> refused = New<RefusedPrice>();
    EXPECT_FALSE(Chain().RerollBonuses(refused));
    EXPECT_EQ(Model().RolledBonuses, offer);
    EXPECT_EQ(Model().FreeRollUsed, 0);

    // A build index of -1 means that none is chosen, which lets builds be offered again.
    Model().BuildType = -1;
    ASSERT_EQ(Chain().GetBuildsForSelect(1, {}).size(), 1U);
    const std::vector<std::string> builds = Model().RolledBuilds;
    EXPECT_FALSE(Chain().RerollBuilds(refused));
    EXPECT_EQ(Model().RolledBuilds, builds);
    EXPECT_TRUE(Chain().RerollBuilds({}));
    // The accepted reroll drops the saved offer, so the next request for builds has to roll a new
    // one.
    EXPECT_TRUE(Model().RolledBuilds.empty());
    EXPECT_EQ(Model().FreeRollUsed, 0) << "a build offer is never a free bonus reroll";
}

TEST_F(RollbackChainTest, TheRunsBonusesActOnTheHeroOnceEachAndUnknownOnesAreSkipped) {
    const Ref<CountingAction> action = New<CountingAction>();
    // Both bonuses share one action, so its counter sums their calls: two bonuses give 2 although
    // three upgrades were made.
    Bonuses[0]->OnAddAction = action;
    Bonuses[1]->OnAddAction = action;
    Chain().UpgradeBonus(Bonuses[0]->Id);
    Chain().UpgradeBonus(Bonuses[0]->Id);
    Chain().UpgradeBonus(Bonuses[1]->Id);
    Chain().UpgradeBonus(99);
    Settings->BattleType = BattleType::Chain;
    StartBattle();
    Chain().ApplyBonusesToHero(TheHero());
    EXPECT_EQ(action->Applied, 2) << "a bonus at level 2 acts once; its level is read through its value";
    EXPECT_TRUE(action->OwnedBySelf);
    // Two upgrades put the bonus at level 2, which reads the second value, index 1.
    EXPECT_FLOAT_EQ(Chain().GetBonusValue(Bonuses[0]->Id), Bonuses[0]->BonusValues[1]);
    EXPECT_FLOAT_EQ(Chain().GetBonusValue(99), 0.0f);
}

}
}
