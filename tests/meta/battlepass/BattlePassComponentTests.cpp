/*
 * Checks the battle pass from its season arithmetic to its windows, with the clock pinned so that
 * seasons and sales fall at known moments. Points enter through AddPoints, which gains at most one
 * level, and Check catches up the remaining ones; reached levels are then collected track by
 * track, paid tracks only when owned. TryReset compares the stored season with the clock and
 * clears the progress inside the same saved object. Later fixtures reuse this pass for the level
 * cells, the purchase popup and the statistics. The base destructor gives up the pinned clock.
 */
#include "engine/format/DateTime.h"
#include "engine/ui/Image.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/battlepass/BattlepassBuyUI.h"
#include "meta/battlepass/BattlepassRewardUI.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/ClanGiftReward.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/statistics/StatisticsComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

#include <stdexcept>

namespace game {
namespace {

/// A pass of five levels at 100, 200, ... 500 points, each with 10 gold free and 1 and 2 gems on the paid tracks,
/// and 50 gems for every 100 points beyond the ladder. Seasons are a week long from 1,000,000.
class BattlePassTest : public EngineTest {
protected:
    // Level index 0 needs 100 points and index 4 needs 500. Level() counts reached levels, so with
    // 200 points it is 2, and indices 0 and 1 can be collected.
    BattlePassTest() {
        Localization::LoadAtOnce();
        Config->Common = New<BattlePassCommonConfig>();
        Config->Common->Feature = New<FeatureConfig>();
        Config->StartTime = 1000000;
        Config->Duration = 604800;
        for (int32_t level = 0; level < 5; ++level) {
            auto data = New<BattlePassConfigBase::LevelRewardsData>();
            data->Points = 100 * (level + 1);
            data->FreeReward = New<GoldReward>(10);
            data->PremiumReward = New<GemsReward>(1);
            data->Premium2Reward = New<GemsReward>(2);
            Config->Levels.push_back(data);
        }
        Config->ExtraRewardPoints = 100;
        Config->ExtraRewardMaxCount = 2;
        Config->ExtraReward = New<GemsReward>(50);
        Config->SaleDurationSeconds = 86400;
        // The two lists differ in their tiers, 5 and 10 against 3 and 6, so a test can tell from
        // the tier which list a purchase came from.
        Config->Passes = {{.Type = BattlePassRewardType::Premium, .Tier = 5, .Description = {}, .Value = 0},
                          {.Type = BattlePassRewardType::Premium2, .Tier = 10, .Description = {}, .Value = 0}};
        Config->PassesWithSale = {{.Type = BattlePassRewardType::Premium, .Tier = 3, .Description = {}, .Value = 0},
                                  {.Type = BattlePassRewardType::Premium2, .Tier = 6, .Description = {}, .Value = 0}};
        // The clock is pinned before the profile loads, so the new pass starts inside season 0,
        // 1000 seconds after its beginning.
        SetNow(Config->StartTime + 1000);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The clock is shared by the whole process, so a pinned time would carry over into the next
    // test.
    ~BattlePassTest() override { DateTime::SetClock({}); }

    BattlePassComponent& Pass() const { return Profile->Battlepass(); }
    // Gives the live saved data, not a copy: tests both read and change the component's state
    // through it. The cast is unchecked and relies on the pass keeping its own Model type there.
    BattlePassComponent::Model& Model() const { return static_cast<BattlePassComponent::Model&>(*Pass().SavedData()); }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    int32_t Gems() const { return Profile->Resources().Gems(); }
    int32_t Gold() const { return Profile->Resources().Gold(); }

    Ref<BattlePassConfig> Config = New<BattlePassConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

// A float near 60 million moves in steps of 4. 60479998 lies midway between 60479996 and 60480000
// and rounds to the latter, exactly 100 weeks; 60479997 rounds down to 60479996 and stays in
// season 99. One second before the start gives -1, so the quotient is rounded down and not toward
// zero.
TEST_F(BattlePassTest, SeasonsAreCountedInSinglePrecision) {
    const struct {
        int32_t Elapsed;
        int32_t Season;
    } cases[] = {{604799, 0}, {604800, 1}, {-1, -1}, {60479998, 100}, {60479997, 99}};
    for (const auto& test : cases) {
        EXPECT_EQ(Config->SeasonAt(Config->StartTime + test.Elapsed), test.Season) << test.Elapsed;
    }
}

// Past the last index the ladder grows by ExtraRewardPoints per level: index 7 is three beyond
// index 4, so 500 + 3 x 100 = 800. An index of -1 gives 0, the point where the first level's
// stretch begins.
TEST_F(BattlePassTest, LevelPointsRunOnBeyondTheLadder) {
    EXPECT_EQ(Config->GetLevelPoints(-1), 0);
    EXPECT_EQ(Config->GetLevelPoints(0), 100);
    EXPECT_EQ(Config->GetLevelPoints(4), 500);
    EXPECT_EQ(Config->GetLevelPoints(5), 600);
    EXPECT_EQ(Config->GetLevelPoints(7), 800);
}

// AddPoints returns whether a level was gained. 350 points pass the thresholds 100, 200 and 300,
// but the grant itself gains one level and Check the other two. The last 10 points make 360, short
// of 400, hence false.
TEST_F(BattlePassTest, AGrantGainsOneLevelAndCheckCatchesUpTheRest) {
    EXPECT_TRUE(Pass().AddPoints(350));
    EXPECT_EQ(Pass().Level(), 1);
    EXPECT_EQ(Pass().NotSeenPoints, 350);
    Pass().Check();
    EXPECT_EQ(Pass().Level(), 3);
    EXPECT_EQ(Pass().Points(), 350);
    EXPECT_FALSE(Pass().AddPoints(10));
}

// The condition is set after the profile has loaded and still counts, so the feature is asked at
// the time of the grant. Locked points are lost, not kept for later.
TEST_F(BattlePassTest, PointsAreDroppedWhileTheFeatureIsLocked) {
    auto byLevel = New<FeatureConfig::ByLevel>();
    byLevel->Level = 50;
    Config->Common->Feature->UnlockCondition = byLevel;
    EXPECT_FALSE(Pass().AddPoints(500));
    EXPECT_EQ(Pass().Points(), 0);
}

TEST_F(BattlePassTest, CollectingTakesEachTrackOnceAndOnlyOwnedOnes) {
    Pass().AddPoints(200);
    Pass().Check();
    ASSERT_EQ(Pass().Level(), 2);
    // The index is that of the lowest reached level with something left to collect on an owned
    // track, or -1 when nothing is left.
    EXPECT_EQ(Pass().GetRewardIndex(), 0);
    ASSERT_TRUE(Pass().CollectReward(0, BattlePassRewardType::Free));
    EXPECT_EQ(Gold(), 10);
    EXPECT_FALSE(Pass().CollectReward(0, BattlePassRewardType::Free));
    EXPECT_EQ(Pass().GetRewardIndex(), 1);
    Pass().SetOwned(BattlePassRewardType::Premium);
    // Owning Premium brings the index back from 1 to 0, because level 0's premium reward is now
    // open although its free one is taken.
    EXPECT_EQ(Pass().GetRewardIndex(), 0);
    ASSERT_TRUE(Pass().CollectAllReward());
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Gems(), 2);  // Premium of levels 0 and 1; Premium2 is not owned.
    EXPECT_EQ(Pass().GetRewardIndex(), -1);
    EXPECT_FALSE(Pass().CollectAllReward());
}

// The refusal must come before anything is written, so the list of collected free levels stays
// empty.
TEST_F(BattlePassTest, ATypeOutsideTheTracksIsRefused) {
    EXPECT_THROW(Pass().IsRewardCollected(0, static_cast<BattlePassRewardType>(3)), std::exception);
    EXPECT_THROW(Pass().CollectReward(0, static_cast<BattlePassRewardType>(7)), std::exception);
    EXPECT_TRUE(Model().Free.empty());
}

TEST_F(BattlePassTest, ALevelHandsOutTheRewardOfTheTrackAsked) {
    const IBattlePassLevelReward& level = *Config->GetLevelRewards(0);
    EXPECT_EQ(level.Reward(BattlePassRewardType::Free), level.Free());
    EXPECT_EQ(level.Reward(BattlePassRewardType::Premium), level.Premium());
    EXPECT_EQ(level.Reward(BattlePassRewardType::Premium2), level.Premium2());
    EXPECT_THROW(level.Reward(static_cast<BattlePassRewardType>(3)), std::exception);
}

// 900 points reach the five ladder levels and four more at 600, 700, 800 and 900, making 9. Index
// 5 is the first beyond the ladder and stands for the extra reward, which stays shut until a paid
// track is owned.
TEST_F(BattlePassTest, ExtraRewardsNeedAPassAndStopAtTheLimit) {
    Pass().AddPoints(900);
    Pass().Check();
    EXPECT_EQ(Pass().Level(), 7);  // One level from the grant, and at most the ladder and one more from a check.
    Pass().Check();
    EXPECT_EQ(Pass().Level(), 9);
    EXPECT_FALSE(Pass().IsExtraRewardUnlocked());
    EXPECT_FALSE(Pass().CollectReward(5, BattlePassRewardType::Free));
    Pass().SetOwned(BattlePassRewardType::Premium2);
    EXPECT_TRUE(Pass().IsExtraRewardUnlocked());
    // The progress is what lies beyond the last ladder level: 900 - 500 = 400. That would pay for
    // four extra rewards, but ExtraRewardMaxCount allows 2.
    EXPECT_EQ(Pass().GetExtraRewardProgress(), 400);
    EXPECT_EQ(Pass().GetExtraRewardAmountPerPoint(), 0);  // 50 / 100 rounds to the even 0.
    Pass().CollectAllReward();
    EXPECT_EQ(Model().Extra, 2);
    EXPECT_TRUE(Pass().IsExtraRewardCollected());
    // Five levels of Premium2 at 2 gems and two extra rewards of 50 make 110; Premium itself is
    // not owned and adds nothing.
    EXPECT_EQ(Gems(), 5 * 2 + 2 * 50);
    EXPECT_FALSE(Pass().CollectReward(5, BattlePassRewardType::Premium));
}

TEST_F(BattlePassTest, TheSaleOpensNearTheEndUnlessAPassWasBought) {
    EXPECT_FALSE(Pass().HasSale());
    EXPECT_EQ(Pass().GetPurchaseConfig(BattlePassRewardType::Premium)->Tier, 5);
    // An hour before the end lies within the last 86400 seconds of the season, the length of the
    // sale.
    SetNow(Config->StartTime + Config->Duration - 3600);
    EXPECT_TRUE(Pass().HasSale());
    EXPECT_EQ(Pass().GetPurchaseConfig(BattlePassRewardType::Premium)->Tier, 3);
    Pass().SetOwned(BattlePassRewardType::Premium);
    // Buying does not close the running sale; its effect comes with the next season.
    EXPECT_TRUE(Pass().HasSale());

    // Again an hour before a season's end, this time season 1, so the time alone would open a
    // sale. The purchase of the season before makes TryReset store Disabled, which keeps it shut.
    SetNow(Config->StartTime + 2 * Config->Duration - 3600);
    Pass().TryReset();
    EXPECT_EQ(Model().Sale, BattlePassComponent::SaleStatus::Disabled);
    EXPECT_FALSE(Pass().HasSale());
}

TEST_F(BattlePassTest, ANewSeasonDropsTheOldProgressInPlace) {
    Pass().AddPoints(300);
    Pass().SetOwned(BattlePassRewardType::Premium);
    // Held to show that the reset clears the object in place. References to the saved data taken
    // before a new season therefore stay valid.
    const Ref<ProfileComponentWithData::IData> saved = Pass().SavedData();
    SetNow(Config->StartTime + 3 * Config->Duration + 10);
    Pass().TryReset();
    EXPECT_EQ(Pass().SavedData(), saved);
    EXPECT_EQ(Model().Season, 3);
    EXPECT_EQ(Model().Level, 1);
    EXPECT_EQ(Model().Points, 0);
    EXPECT_FALSE(Model().HasPass);
    EXPECT_TRUE(Pass().IsNewSeasonStarted);
    EXPECT_EQ(Pass().NotSeenPoints, 0);
    // The reset leaves level 1 with 0 points; GameStart then lifts the points to 100, the
    // threshold of that first level.
    Pass().GameStart();
    EXPECT_EQ(Model().Points, 100);
}

// The payload is the number of a paid track, and the whole text must be that number: 1 and 2 are
// accepted, while 9 is out of range and 1x has a trailing letter. An error is expected exactly
// when neither track was granted.
TEST_F(BattlePassTest, AnUnhandledPurchaseOwnsOnlyTheTrackItNames) {
    const struct {
        const char* Payload;
        bool Pass;
        bool Pass2;
    } cases[] = {{"1", true, false},  {"2", false, true}, {"-1", false, false}, {"9", false, false},
                 {"x", false, false}, {"", false, false}, {"1x", false, false}};
    for (const auto& test : cases) {
        // The cases share one model, so a track granted by an earlier payload must be taken back
        // before the next.
        Model().HasPass = false;
        Model().HasPass2 = false;
        Purchaser::Purchase purchase;
        purchase.Payload = test.Payload;
        // No profile is passed: the flags checked below belong to the profile that the fixture
        // made current.
        Config->CompleteUnhandledPurchase(purchase);
        EXPECT_EQ(Model().HasPass, test.Pass) << test.Payload;
        EXPECT_EQ(Model().HasPass2, test.Pass2) << test.Payload;
        EXPECT_EQ(TakeError("names no paid track"), !test.Pass && !test.Pass2) << test.Payload;
    }
}

}
}

namespace game {
namespace {

/// A level cell of the pass window over a ladder whose first level costs nothing.
class BattlepassRewardCellTest : public BattlePassTest {
protected:
    // With the first threshold at 0, the stretch leading to level index 0 runs from 0 to 0 and has
    // no length to divide by.
    BattlepassRewardCellTest() { Config->Levels[0]->Points = 0; }

    // Spawns a new cell for each reading, so a fill never depends on what an earlier Init left
    // behind. The bar reflects the pass as it stands at the call.
    float FillOf(int32_t index) {
        const Handle<BattlepassRewardUI> cell =
            Spawn(R"({ "Template": "BattlePass/BattlepassLevel" })")->GetComponent<BattlepassRewardUI>();
        cell->Init(&Pass(), index, {}, {});
        return cell->Progress->FillAmount();
    }
};

TEST_F(BattlepassRewardCellTest, ALevelOfNoPointsDrawsItsBarWithoutDividingByZero) {
    ASSERT_EQ(Pass().Level(), 0);
    const float fill = FillOf(0);
    EXPECT_GE(fill, 0.0f);
    EXPECT_LE(fill, 1.0f);
    // Level index 0 costs 0 and index 1 costs 200, so 150 points reach one level and stand at 150
    // / 200 = 0.75 of the next stretch. A cell's own level sits at the middle of its bar, which
    // puts half of that stretch into the cell before it.
    Pass().AddPoints(150);
    Pass().Check();
    ASSERT_EQ(Pass().Level(), 1);
    // Three quarters of the way to level 2: the reached cell holds the first half, the next cell a quarter.
    EXPECT_FLOAT_EQ(FillOf(0), 1.0f);
    EXPECT_FLOAT_EQ(FillOf(1), 0.25f);
    EXPECT_FLOAT_EQ(FillOf(2), 0.0f);
}

TEST_F(BattlepassRewardCellTest, ThePurchasePopupListsTheTracksRewardsAndTheClanGiftOfItsTierWithoutAClan) {
    ASSERT_FALSE(Profile->Clan().HasClan());
    const Handle<BattlepassBuyUI> popup =
        SpawnWith<BattlepassBuyUI>(R"({ "Template": "BattlePass/BattlepassBuyPopup" })");
    popup->Init(&Pass(), BattlePassRewardType::Premium2, {}, "Test");

    int gems = 0;
    Ref<ClanGiftReward> gift;
    // The list can hold inactive icons that are not on show; counting them would spoil the sum.
    for (const Handle<ItemIconUI>& icon : popup->ItemUis.Behaviours) {
        if (!icon->GetSceneObject().IsActiveSelf()) {
            continue;
        }
        const Ref<IReward> reward = Cast<IReward>(icon->Item);
        ASSERT_TRUE(reward);
        gift = gift ? gift : Cast<ClanGiftReward>(reward);
        gems += reward->Id() == "Gems" ? reward->Amount() : 0;
    }
    // Five levels at 2 gems make 10. The gift's tier below is 10 too, but it comes from the
    // Premium2 entry in Passes, as no sale is running at this time.
    EXPECT_EQ(gems, 10) << "the five levels' gems of the track, merged";
    ASSERT_TRUE(gift) << "the clan gift shows whatever the clan";
    EXPECT_EQ(gift->Tier(), 10);
}
}
}

namespace game {
namespace {

/// The same pass in a profile that also tracks the defeated enemies.
class BattlePassStatisticsTest : public BattlePassTest {
protected:
    // The base constructor has already made a profile without statistics; this one takes its
    // place, over the same pass configuration. A single tracked type means that the first progress
    // entry is the zombie one.
    BattlePassStatisticsTest() {
        Statistics->Types = {StatisticType::Zombie};
        Statistics->TableLeague = {{1}};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet, Statistics});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // Runs before the base destructor and before the members are released, so the current player
    // is cleared while the profile and its configurations still exist.
    ~BattlePassStatisticsTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // Writing here changes the saved counter behind the component's back. The progress list keeps
    // its old value until something makes the component refresh, which is what the test looks for.
    StatisticsComponent::Model& Kept() const {
        return static_cast<StatisticsComponent::Model&>(*Profile->Statistics().SavedData());
    }
    // Returns -1 for an empty list, to tell a list not yet built from a count of zero.
    int SeenKills() const {
        const std::vector<StatisticsComponent::StatisticsProgress>& progresses = Profile->Statistics().Progresses();
        return progresses.empty() ? -1 : progresses.front().Value;
    }

    Ref<StatisticsConfig> Statistics = New<StatisticsConfig>();
};

// The first grant brings no level and must refresh all the same. The second makes 360 points and
// gains one, so both outcomes of AddPoints are covered.
TEST_F(BattlePassStatisticsTest, PointsAndLevelsBringTheStatisticsUpToDate) {
    Kept().Common.Zombie = 40;
    EXPECT_FALSE(Pass().AddPoints(10));
    EXPECT_EQ(SeenKills(), 40);

    Kept().Common.Zombie = 90;
    EXPECT_TRUE(Pass().AddPoints(350));
    EXPECT_EQ(SeenKills(), 90);
}

}
}
