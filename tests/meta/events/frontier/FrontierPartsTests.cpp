/*
 * Exercises the parts hanging off the frontier component: shop, treasury, community competition,
 * battle pass and offers. Each test fills the matching section of the configuration, starts a
 * launch, then sets progress directly in State() or moves the clock and asks the part what is
 * reached, owed or for sale. The parts read the same state and configuration on each call, so a
 * changed level or step length shows at once. Collecting writes back to that state, which makes
 * the order of the checks matter.
 */
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/events/frontier/FrontierBattlePass.h"
#include "meta/events/frontier/FrontierCommunityProgress.h"
#include "meta/events/frontier/FrontierFixture.h"
#include "meta/events/frontier/FrontierOfferConfig.h"
#include "meta/events/frontier/FrontierPartBattlePass.h"
#include "meta/events/frontier/FrontierPartCompetition.h"
#include "meta/events/frontier/FrontierPartOffer.h"
#include "meta/events/frontier/FrontierPartShop.h"
#include "meta/events/frontier/FrontierPartTreasury.h"
#include "meta/rewards/ReceivedRewards.h"
#include "platform/network/InternetReachability.h"

namespace game {
namespace {

using ShopCurrency = FrontierShopItem::ShopCurrency;

// Builds a shop entry whose reward is the same 100 gold each time, so tests differ just in
// currency, price and limit. A limit of 1 allows a single purchase.
Ref<FrontierShopItem> Item(ShopCurrency currency, int price, int limit) {
    Ref<FrontierShopItem> item = New<FrontierShopItem>();
    item->Reward = New<GoldReward>(100);
    item->Currency = currency;
    item->Price = price;
    item->Limit = limit;
    return item;
}

// An active time of 0 makes an offer without a countdown: it reports no remaining time and stays
// until it is bought.
Ref<FrontierOfferConfig> Offer(int activeTime) {
    Ref<FrontierOfferConfig> offer = New<FrontierOfferConfig>();
    offer->ActiveTime = activeTime;
    offer->Rewards = {New<GoldReward>(10)};
    return offer;
}

TEST_F(FrontierTest, TheShopSpendsItsCoinsCountsPurchasesAndKeepsLimits) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    // Seven ordinary items come first so that the gold-coin item sits at index 7 and the sold-out
    // one at index 8. Purchase counts are stored by index, which the test checks with a gap before
    // the bought item.
    for (int index = 0; index < 7; ++index) {
        Event->ShopItems.push_back(Item(ShopCurrency::ShopCoin, 10, -1));
    }
    Event->ShopItems.push_back(Item(ShopCurrency::ShopGoldCoin, 4, 1));
    Event->ShopItems.push_back(Item(ShopCurrency::ShopCoin, 1, 0));
    StartLaunch();
    FrontierPartShop& shop = Frontier().Shop();
    shop.AddGoldCoin(4);
    EXPECT_TRUE(shop.IsSoldOut(8)) << "a limit of 0 is sold out from the start";
    ASSERT_TRUE(shop.Buy(7));
    EXPECT_EQ(shop.GoldCoin(), 0) << "exactly enough buys it";
    // The list grows just far enough to hold the bought index: eight entries for nine items. Code
    // reading it must treat a missing entry as no purchases.
    EXPECT_EQ(Frontier().State().ShopBought, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 1}));
    // The coins are topped up again so that the next refusal can come from the limit alone, not
    // from an empty balance.
    shop.AddGoldCoin(4);
    EXPECT_FALSE(shop.Buy(7)) << "its limit is reached";
    EXPECT_FALSE(shop.Buy(0)) << "no shop coins";
    // Refused purchases take no coins, and the two currencies are separate: four gold coins do not
    // help with an item priced in shop coins.
    EXPECT_EQ(shop.GoldCoin(), 4);
    const std::vector<Json> sent = analytics->Sent("FrontierMarketPurchase");
    // One event for three attempts, so a refusal reports nothing. The price goes into the field of
    // its own currency and the other field is 0.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Dump(), R"({"idPurchase":"Gold","Price":0,"PriceGold":4})");
}

TEST_F(FrontierTest, TheTreasuryFillsEveryFewLevelsAndPaysInOrder) {
    for (int index = 0; index < 5; ++index) {
        Ref<RewardsList> entry = New<RewardsList>();
        entry->Rewards = {New<GoldReward>(100 * (index + 1))};
        Event->TreasuryRewards.push_back(entry);
    }
    StartLaunch();
    FrontierPartTreasury& treasury = Frontier().Treasury();
    // The rewards open at levels 35, 40, 45, 50 and 55. Level 34 is one short of the first, 44 has
    // passed 35 and 40, and 55 has reached all five.
    for (const auto [level, reached] : {std::pair{34, 0}, {35, 1}, {44, 2}, {55, 5}}) {
        Frontier().State().CompletedLevel = level;
        EXPECT_EQ(treasury.CalcUnlocked(), reached) << "level " << level;
    }
    EXPECT_EQ(treasury.RewardLevel(4), 55);
    Frontier().State().TreasuryCollectedCount = 1;
    // The argument is the collected count to reach, not an index: going from 1 to 3 pays the
    // rewards at indexes 1 and 2.
    const Ref<ReceivedRewards> received = treasury.Collect(3);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->GetList().size(), 2u) << "rewards 1 and 2 together";
    EXPECT_EQ(treasury.CollectedCount(), 3);
    // Draining returns the indexes still owed and marks them as taken, so nothing is available
    // afterwards and a further collect is refused.
    EXPECT_EQ(treasury.DrainUncollected(), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(treasury.AvailableCount(), 0);
    EXPECT_FALSE(treasury.CollectUnlocked());
}

TEST_F(FrontierTest, ATreasuryWithoutStepsOpensOneRewardAndItsBarStaysAFraction) {
    // A step of 0 would divide by zero both in the unlocked count and in the bar. Two rewards are
    // configured, yet level 35 opens just one and the bar is full.
    Event->TreasuryStepLevels = 0;
    Event->TreasuryRewards = {New<RewardsList>(), New<RewardsList>()};
    StartLaunch();
    FrontierPartTreasury& treasury = Frontier().Treasury();
    EXPECT_FLOAT_EQ(treasury.Progress(), 0.0f) << "locked: the bar is empty, not NaN";
    Frontier().State().CompletedLevel = 35;
    EXPECT_EQ(treasury.CalcUnlocked(), 1);
    EXPECT_FLOAT_EQ(treasury.Progress(), 1.0f);
}

TEST_F(FrontierTest, TheCommunityTotalGrowsWithTheLaunchAndMilestonesFollowIt) {
    const Ref<FrontierTimeCommunityProgress> progress = New<FrontierTimeCommunityProgress>();
    progress->TargetPoints = 70000;
    Event->CommunityProgress = progress;
    for (const int points : {100, 300}) {
        // Two milestones at 100 and 300 points give the bar and the collecting order something to
        // work on later in the test.
        Ref<FrontierMilestone> milestone = New<FrontierMilestone>();
        milestone->RequiredPoints = points;
        milestone->Reward = New<GoldReward>(points);
        Event->CompetitionMilestones.push_back(milestone);
    }
    StartLaunch();
    // Half of the one-week launch has passed, so half of the 70000 target is reached. The growth
    // is linear in time and stops at the target.
    SetClock(Start + Week / 2);
    EXPECT_EQ(Frontier().Competition().Points(), 35000);
    SetClock(Start + 2 * Week);
    EXPECT_EQ(Frontier().Competition().Points(), 70000) << "after the end it stays at the target";

    // A target of 0 together with the forced offline state leaves the stored total as the source,
    // so the test can set the points by hand.
    progress->TargetPoints = 0;
    Frontier().State().CommunityPoints = 200;
    InternetReachability::SetForceOffline(true);
    EXPECT_EQ(Frontier().Competition().Points(), 200) << "offline the stored total stays";
    // The milestones sit at a quarter and three quarters of the bar. 200 points are halfway
    // between 100 and 300, so 0.5; 50 points are halfway to the first, so 0.125.
    EXPECT_FLOAT_EQ(Frontier().Competition().Progress(), 0.5f);
    Frontier().State().CommunityPoints = 50;
    EXPECT_FLOAT_EQ(Frontier().Competition().Progress(), 0.125f);
    EXPECT_TRUE(Frontier().Competition().DrainUncollected().empty()) << "never unlocked";
    Frontier().State().CompletedLevel = 10;
    // With 300 points both milestones are reached, so index 1 is refused purely because index 0 is
    // still waiting.
    Frontier().State().CommunityPoints = 300;
    EXPECT_FALSE(Frontier().Competition().Collect(1)) << "strictly in order";
    EXPECT_TRUE(Frontier().Competition().Collect(0));
    EXPECT_EQ(Frontier().Competition().DrainUncollected(), (std::vector<std::int32_t>{1}));
    // The switch is static and would outlast this test, so it has to be turned back before the
    // next one runs.
    InternetReachability::SetForceOffline(false);
}

TEST_F(FrontierTest, ThePassEarnsExtraRewardsPastItsRows) {
    MakePass(30);
    Event->BattlePass->ExtraReward = New<GoldReward>(5);
    // The extras fill the levels behind the rows: (55 - 30) / 5 = 5 at most with the default step
    // of five levels.
    Season->Levels.resize(55);
    StartLaunch();
    FrontierPartBattlePass& pass = Frontier().BattlePass();
    Frontier().State().CompletedLevel = 30;
    EXPECT_TRUE(pass.ExtraUnlocked());
    EXPECT_EQ(pass.ExtraAvailableCount(), 0);
    Frontier().State().CompletedLevel = 35;
    EXPECT_EQ(pass.ExtraAvailableCount(), 1);
    EXPECT_EQ(pass.MaxExtraCount(), 5);
    ASSERT_TRUE(pass.CollectExtra());
    // Level 37 is seven past the rows: one full step, already collected, and two levels towards
    // the next.
    Frontier().State().CompletedLevel = 37;
    EXPECT_EQ(pass.ExtraAvailableCount(), 0);
    EXPECT_EQ(pass.ExtraProgress(), 2);
    // A zero step must not divide. It earns no extras, and ExtraCollected stays false even though
    // one was taken earlier.
    Event->BattlePass->ExtraStepLevels = 0;
    EXPECT_EQ(pass.ExtraEarnedCount(), 0);
    EXPECT_FALSE(pass.ExtraCollected());
}

TEST_F(FrontierTest, PassRowsAreTakenOnOwnedTracksAndTheLowestRowComesFirst) {
    MakePass(3);
    Event->BattlePass->ExtraReward = New<GoldReward>(5);
    Event->BattlePass->ExtraStepLevels = 1;
    StartLaunch();
    FrontierPartBattlePass& pass = Frontier().BattlePass();
    FrontierBattlePass adapter(Frontier());
    // Level 4 reaches all three rows and, with a step of one level, one extra reward as well.
    Frontier().State().CompletedLevel = 4;
    EXPECT_FALSE(pass.CanCollect(1, BattlePassRewardType::Premium)) << "the track is not bought";
    // The adapter gives a zero-based row index, while Collect and the stored lists use levels from
    // 1. Rows go before the extra, and -1 means nothing is left.
    EXPECT_EQ(adapter.GetRewardIndex(), 0) << "a row before the extra reward";
    ASSERT_TRUE(pass.Collect(1, BattlePassRewardType::Free));
    EXPECT_FALSE(pass.Collect(1, BattlePassRewardType::Free)) << "taken already";
    EXPECT_FALSE(pass.Collect(4, BattlePassRewardType::Free)) << "outside the rows";
    pass.SetPass(BattlePassRewardType::Premium);
    // Free row 1 is gone already, so this takes free rows 2 and 3, the three premium rows and the
    // extra. The second premium track is not owned and must stay empty.
    ASSERT_TRUE(pass.CollectAll());
    EXPECT_EQ(Frontier().State().BattlePass->Prem, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(Frontier().State().BattlePass->Prem2.empty());
    EXPECT_EQ(adapter.GetRewardIndex(), -1);
    EXPECT_FALSE(pass.CollectAll());
}

TEST_F(FrontierTest, APassBoughtBeforeTheSaleWindowKeepsTheSaleAway) {
    MakePass(3);
    Event->BattlePass->SaleDurationSeconds = Day;
    StartLaunch();
    FrontierPartBattlePass& pass = Frontier().BattlePass();
    EXPECT_FALSE(pass.HasSale());
    pass.SetPass(BattlePassRewardType::Premium);
    // The sale covers the last day of the launch, so this moment is inside the window. The pass
    // was bought before it opened, and that alone keeps the sale off.
    SetClock(Start + Week - 100);
    EXPECT_FALSE(pass.HasSale());
}

TEST_F(FrontierTest, TheSaleOpensNearTheEndAndShowsItsBadgeEachDay) {
    MakePass(3);
    Event->BattlePass->SaleDurationSeconds = Day;
    StartLaunch();
    FrontierPartBattlePass& pass = Frontier().BattlePass();
    SetClock(Start + Week - 100);
    EXPECT_TRUE(pass.HasUnseenSale());
    pass.MarkSaleViewed();
    EXPECT_FALSE(pass.HasUnseenSale());
    pass.SetPass(BattlePassRewardType::Premium);
    EXPECT_TRUE(pass.HasSale()) << "bought during the sale, the sale stays";
    // A new active day resets the viewed mark, so the badge returns for a sale that is still
    // running.
    Frontier().UpdateActiveDay();
    EXPECT_TRUE(pass.HasUnseenSale());
}

TEST_F(FrontierTest, AnOwnedPassBarsTheSaleOfTheNextLaunchAloneEvenAfterARestart) {
    MakePass(3);
    Event->BattlePass->SaleDurationSeconds = Day;
    StartLaunch();
    Frontier().BattlePass().SetPass(BattlePassRewardType::Premium2);
    // The launch lasts one week, so opening the menu ten seconds later closes it. The pass was
    // owned at that point, and this has to be remembered for launch 2.
    SetClock(Start + Week + 10);
    Profile->BeforeMainMenuLoaded();
    ASSERT_FALSE(Frontier().IsActive());
    // The game starts again from the saved record: the previous pass is not saved.
    const Ref<ProfileModel> record = ProfileModel::FromJson(Profile->Save().ToJson());
    Profile = New<PlayerProfile>("me", record, ProfileConfigs{Event, Leagues, Mail, WalletConfig});
    Profile->Load();
    IGetCurrentPlayer::SetProfile(Profile);
    Profile->GameStart();
    // Launch 2 starts with the profile rebuilt from JSON, so the ban on its sale can come just
    // from what was saved.
    SetClock(Start + 2 * Week + 10);
    Profile->BeforeMainMenuLoaded();
    ASSERT_EQ(Frontier().ActivatedNum(), 2);
    EXPECT_EQ(Frontier().State().BattlePass->Sale, BattlePassComponent::SaleStatus::Disabled);
    SetClock(Start + 4 * Week + 10);
    Profile->BeforeMainMenuLoaded();
    // Launch 3 begins at Start + 4 * Week and ends a week later, so this is 100 seconds before its
    // end and within its sale day.
    SetClock(Start + 5 * Week - 100);
    EXPECT_TRUE(Frontier().BattlePass().HasSale()) << "no pass in launch 2, so launch 3 has its sale";
}

TEST_F(FrontierTest, OffersRunOutInTurnAndABoughtOneGivesWay) {
    Event->Offers = {Offer(3600), Offer(0), Offer(7200)};
    StartLaunch();
    // Both the launch start and the clock are put at Start, which gives the first offer its full
    // 3600 seconds.
    Frontier().State().StartTimestamp = Start;
    FrontierPartOffer& offers = Frontier().Offer();
    SetClock(Start);
    EXPECT_EQ(offers.GetActiveOffer(), Event->Offers[0]);
    EXPECT_EQ(offers.OfferRemainTime(), 3600);
    // At exactly 3600 seconds the first offer is already over. The second has no time limit, so it
    // is still active at 5000 when it is bought.
    SetClock(Start + 3600);
    EXPECT_EQ(offers.GetActiveOffer(), Event->Offers[1]);
    EXPECT_EQ(offers.OfferRemainTime(), 0);
    SetClock(Start + 5000);
    ASSERT_TRUE(offers.BuyOffer(*Event->Offers[1]));
    EXPECT_EQ(offers.GetActiveOffer(), Event->Offers[2]);
    // The third offer's time runs from the purchase at 5000, not from the launch, so it ends at
    // 5000 + 7200 = 12200.
    EXPECT_EQ(offers.OfferRemainTime(), 7200);
    SetClock(Start + 12200);
    EXPECT_EQ(offers.GetActiveOffer(), Event->Offers[2]) << "the last one renews";
    EXPECT_EQ(offers.OfferRemainTime(), 7200);
    // BoughtCount is the number of steps along the chain, not of purchases: one offer ran out, one
    // was bought and the last one ran out once.
    EXPECT_EQ(Frontier().State().Offer->BoughtCount, 3);
    EXPECT_TRUE(offers.BuyOffer(*Event->Offers[0])) << "an offer that ran out while the store was open still grants";
    EXPECT_EQ(Frontier().State().Offer->BoughtCount, 3) << "and the chain stays";
}

TEST_F(FrontierTest, MissedDailyGiftsArePaidAtTheSquareRoot) {
    Event->Duration = 14 * Day;
    Event->OfferDailyGift = New<GoldReward>(1);
    StartLaunch();
    FrontierPartOffer& offers = Frontier().Offer();
    ASSERT_TRUE(offers.CollectDailyGift());
    EXPECT_EQ(offers.ClaimableDailyGifts(), 0);
    // The payout is the square root, rounded down, of the days not yet collected. With one gift
    // taken, day 10 leaves 9 and pays 3, day 4 leaves 3 and pays 1, day 5 leaves 4 and pays 2.
    for (const auto [day, gifts] : {std::pair{10, 3}, {4, 1}, {5, 2}}) {
        // Each case starts again from one collected gift, so the order of the days does not matter
        // even though the clock moves backwards.
        Frontier().State().Offer->DailyGiftCollectedCount = 1;
        SetClock(Start + (day - 1) * Day + 1);
        EXPECT_EQ(offers.ClaimableDailyGifts(), gifts) << "day " << day;
    }
    // This is day 20, and the entitlement stops at the 14 days of the launch.
    SetClock(Start + 19 * Day);
    EXPECT_EQ(offers.EntitledDays(), 14);
}

}
}
