/*
 * Exercises the handler that links a battle to the player's profile: collected gold, boss chests,
 * the player's id and name, the hero's death, and the splitting of a reward into drops. The
 * handler is created without a profile, so the fixture publishes one as the current player and
 * withdraws it afterwards. Chests come from two configurations, the battle's and the rollback
 * chain's, and tests change these in place before the handler is called.
 */
#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/hero/RewardActions.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/effects/IUnitDrop.h"
#include "battle/units/unit/IUnitDeath.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/bridge/BattleHandler.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/modes/rollback/RollbackChainConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/RandomRewards.h"

namespace game {
namespace {

/// A boss whose view is already gone: what falls where it died falls at the centre.
class FallenBoss final : public IUnitDeath {
public:
    Handle<Transform> View() const override { return {}; }
    Handle<game::Unit> Unit() const override { return {}; }
    bool BossDeath() const override { return true; }
    bool IsCompleted() const override { return true; }
    void Update(float) override {}
    void Dispose() override {}
    void ReturnToPool() override {}
};

/// Every draw a new amount of gold, so that a split shows whether each of its drops drew anew.
class CountingDraws final : public IRewardGenerator {
public:
    // The count rises before it is used, so the first draw is worth 1, the second 2 and so on.
    Ref<IReward> GetReward(PlayerProfile&) override { return New<GoldReward>(++Draws); }
    int Draws = 0;
};

/// A current player with a rollback chain at the campaign's level 1, which the catalogue makes a boss level, in a main
/// battle.
class BattleHandlerTest : public BattleTest {
protected:
    BattleHandlerTest() {
        LevelsConfig::LevelPreset boss;
        boss.Type = LevelType::Boss;
        // One preset is enough, because a new profile stands at level 1 and the first preset
        // describes that level.
        Levels->LevelPresets = {boss};
        Chain->Levels = Levels;
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Settings->BattleType = BattleType::Main;
    }
    // The current player is global and must not outlast the profile this fixture owns.
    ~BattleHandlerTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    Ref<LevelsConfig> Levels = New<LevelsConfig>();
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<RollbackChainConfig> Rollback = New<RollbackChainConfig>();
    Ref<PlayerProfile> Profile = New<PlayerProfile>("P-42", New<ProfileModel>(), ProfileConfigs{Chain, Rollback});
    Ref<BattleHandler> Handler = New<BattleHandler>();
};

TEST_F(BattleHandlerTest, GoldJoinsTheCollectedGoldAndOtherRewardsStayMetaRewards) {
    StartBattle();
    TheStats().SetGoldCollected(5);
    GoldReward gold(30);
    EXPECT_TRUE(Handler->AddReward(TheStats(), gold));
    EXPECT_EQ(TheStats().GoldCollected(), 35);
    RandomReward random;
    // False tells the caller that the reward was not turned into gold and is still to be dealt
    // with; the collected gold stays at 35.
    EXPECT_FALSE(Handler->AddReward(TheStats(), random));
    EXPECT_EQ(TheStats().GoldCollected(), 35);
}

TEST_F(BattleHandlerTest, ABossLevelWonWithoutABossDeathDropsItsChestAtTheCentreOnlyWhenOneIsConfigured) {
    Battle::Config->Drop.BossDrop = nullptr;
    StartBattle();
    // The null death stands for a boss level that ends without any boss having died.
    Handler->OnWaveCompleted(TheBattle(), true, nullptr);
    // A frame passes before the list is read, so that a drop made only on the next frame would
    // still be noticed.
    Step();
    EXPECT_TRUE(TheBattle().Drops.empty());
    Battle::Config->Drop.BossDrop = Parse<IUnitDrop>(R"([{ "$type": "DropGold", "Count": 3 }])");
    // The lost wave is tried before the won one because both act on the same battle, and a chest
    // from the win would stay in its Drops.
    Handler->OnWaveCompleted(TheBattle(), false, nullptr);
    Step();
    EXPECT_TRUE(TheBattle().Drops.empty()) << "a lost wave drops nothing";
    Handler->OnWaveCompleted(TheBattle(), true, nullptr);
    Step();
    EXPECT_FALSE(TheBattle().Drops.empty());
}

TEST_F(BattleHandlerTest, TheHeroCarriesThePlayersIdAndTheBattleTheAvatarsName) {
    StartBattle();
    // The id is emptied first, so that finding it afterwards proves ApplyProfileTo wrote it and
    // not the start of the battle.
    TheBattle().Hero->PlayerId.clear();
    Handler->ApplyProfileTo(TheBattle());
    EXPECT_EQ(TheBattle().Hero->PlayerId, "P-42");
    EXPECT_EQ(Handler->GetPlayerName(), Profile->Avatar().Name());
    EXPECT_FALSE(Handler->GetPlayerName().empty());
}

TEST_F(BattleHandlerTest, EveryBattleMayBeWonAndOnlyTheVirusLabKeepsTheHerosDeath) {
    StartBattle();
    EXPECT_TRUE(Handler->Win());
    EXPECT_TRUE(Handler->OnHeroDeath());
    EXPECT_EQ(Handler->MainChainLevel(), 1);
    // The type is changed before a second battle starts, so the next answer belongs to a battle of
    // the new type.
    Settings->BattleType = BattleType::VirusLab;
    StartBattle();
    EXPECT_FALSE(Handler->OnHeroDeath());
}

TEST_F(BattleHandlerTest, ABossDeathDropsTheCampaignChestInAMainBattleAndTheRunsChestInAChainBattle) {
    FallenBoss boss;
    const Ref<IUnitDrop> chest = Parse<IUnitDrop>(R"([{ "$type": "DropGold", "Count": 3 }])");
    struct Case {
        BattleType Type;
        bool CampaignChest;
        bool RunChest;
        bool Drops;
    };
    // The second and fourth cases configure only the chest that the battle type must ignore, so
    // reading the wrong configuration would produce a drop and fail them.
    const Case cases[] = {
        {BattleType::Main, true, true, true},
        {BattleType::Main, false, true, false},
        {BattleType::Chain, false, true, true},
        {BattleType::Chain, true, false, false},
    };
    for (const Case& test : cases) {
        // Both chests are set on every pass, null included, because the configurations keep their
        // values from one case to the next. The new battle started below keeps earlier drops out
        // of the check.
        Battle::Config->Drop.BossDrop = test.CampaignChest ? chest : nullptr;
        Rollback->BossDrop = test.RunChest ? chest : nullptr;
        Settings->BattleType = test.Type;
        StartBattle();
        Handler->OnWaveCompleted(TheBattle(), true, &boss);
        Step();
        EXPECT_EQ(!TheBattle().Drops.empty(), test.Drops)
            << EnumName(test.Type) << (test.CampaignChest ? " with" : " without") << " the campaign's chest";
    }
}

TEST_F(BattleHandlerTest, ASplitRewardMakesADropForEachOfTheMultipliersCopiesAndARandomOneDrawsForEach) {
    const Ref<DropItemConfig> coin = New<DropItemConfig>();
    // The item opts in to the drop count bonus, which the expected counts below depend on.
    coin->ApplyDropCountBonus = true;
    Battle::Config->Drop.Reward = coin;
    StartBattle();
    // The multiplier is added to the one drop a reward makes anyway: 1 + 2 = 3. It is set after
    // the start, since it is reached through the running battle's arena.
    TheBattle().Arena->Config->Features->DropCountAddMultiplier = 2;
    const Ref<CountingDraws> draws = New<CountingDraws>();
    const Ref<RandomRewardConfig> table = New<RandomRewardConfig>();
    table->Reward = draws;
    // The drops keep the rewards they are made of, so these live on the heap as the game's own do.
    const Ref<RandomReward> random = New<RandomReward>();
    random->Random = table;
    std::vector<int> amounts;
    for (const Ref<DropItemConfig>& item : Handler->CreateFromRewardSplit(*random)) {
        // Each drop carries its reward in the last action of its list. The casts to references
        // throw if a drop is built differently, and the size check keeps back() from being called
        // on an empty list.
        const auto& actions = dynamic_cast<UnitActions::List&>(*item->OnAddAction).Actions;
        ASSERT_FALSE(actions.empty());
        const auto& add = dynamic_cast<HeroActions::AddReward&>(*actions.back());
        amounts.push_back(dynamic_cast<GoldReward&>(*add.Reward).Amount());
    }
    // Amounts of 1, 2 and 3 show one draw for each drop; a single draw shared by all three would
    // give 1, 1, 1.
    EXPECT_EQ(amounts, (std::vector<int>{1, 2, 3}));
    const Ref<GoldReward> gold = New<GoldReward>(5);
    // A fixed reward is split into the same number of drops, so the count does not depend on the
    // reward being random.
    EXPECT_EQ(Handler->CreateFromRewardSplit(*gold).size(), 3U);
}

}
}
