/*
 * Exercises VIP cards from purchase to expiry: bonuses, daily rewards, sales, the free card and
 * purchases completed outside the shop. The fixture fills the configuration, fixes the clock at
 * Start, and only then makes, loads and publishes the profile. Tests move the clock or the
 * campaign level by hand and call OnMainMenuLoaded when the component should take notice. Card
 * times are absolute timestamps, so the expected values are written as Start plus a number of
 * days.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/WalletPrices.h"
#include "meta/vip/VipCardUI.h"
#include "meta/vip/VipComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

constexpr int32_t Day = 86400;

Ref<GemsPrice> Gems(int amount) {
    auto price = New<GemsPrice>();
    price->SetAmount(amount);
    return price;
}

/// A current profile with three cards: 30 days for 100 gems (+5 energy, no ads, a one-time sale at level 10 and a
/// repeating one from level 10 every 5), 7 days for 50 gems (+10 energy, missed days paid), and a permanent one.
class VipTest : public EngineTest, protected PlayerClock {
protected:
    VipTest() {
        Localization::LoadAtOnce();  // A shortfall of gems opens the not-enough offer, which shows texts.
        Config->Levels.resize(3);
        for (int32_t index = 0; index < 3; ++index) {
            VipConfig::Level& card = Config->Levels[index];
            card.Name = "Card" + std::to_string(index);
            card.Index = index;
            // Shared by the three cards: 10 gems for a daily claim and 1 gem for a purchase. The
            // gem sums in the tests below are built from these.
            card.DailyReward = New<GemsReward>(10);
            card.PurchaseReward = New<GemsReward>(1);
        }
        Config->Levels[0].Days = 30;
        Config->Levels[0].MaxEnergyBonus = 5;
        Config->Levels[0].DisableAds = true;
        Config->Levels[0].Price = Gems(100);
        Config->Levels[1].Days = 7;
        Config->Levels[1].MaxEnergyBonus = 10;
        Config->Levels[1].DailyRewardDontSkip = true;
        Config->Levels[1].Price = Gems(50);
        // Zero days is what makes this card permanent.
        Config->Levels[2].Days = 0;
        Config->Levels[2].Price = Gems(500);
        // The free card is offered from campaign level 5 up to 20, and it is card 1 for 3 days
        // instead of its usual 7.
        Config->VipFreeUnlockAtLevel = 5;
        Config->VipFreeSkipAtLevel = 20;
        Config->VipFreeLevel = 1;
        Config->VipFreeDays = 3;
        // Far above the highest campaign level a test sets, 21, so this offer stays out of the
        // mail counts.
        Config->MiningVipFreeUnlockAtLevel = 1000;
        Energy->MaxEnergyBase = 30;
        // The clock is set before the profile is made and loaded, so that nothing is stamped with
        // another time.
        SetNow(Start);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet, Energy, Mailbox});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    VipComponent& Vip() const { return Profile->Vip(); }
    VipComponent::Model& Model() const { return static_cast<VipComponent::Model&>(*Vip().SavedData()); }
    // The saved list can be shorter than the configured one before a purchase, and at() throws for
    // an index it does not hold.
    const VipComponent::VipData& Record(int index) const { return Vip().Levels().at(index); }

    void SetCampaignLevel(int level) const {
        // Writes the saved level directly, with no level-up events, so the VIP component learns of
        // it at its next query or menu load.
        static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData()).Level = level;
    }

    Ref<VipConfig> Config = New<VipConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<EnergyConfig> Energy = New<EnergyConfig>();
    Ref<MailboxConfig> Mailbox = New<MailboxConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(VipTest, ActiveCardsAddUpTheirBonusesUntilTheyExpire) {
    EXPECT_EQ(Profile->Energy().GetMaxEnergy(), 30);
    EXPECT_FALSE(Vip().IsAdsDisabled());
    // A day count of -1 takes the card's configured days, here 30.
    Vip().CompletePurchaseVipLevel(0, -1, true);
    Vip().CompletePurchaseVipLevel(1, -1, true);
    // The base of 30 plus 5 and 10.
    EXPECT_EQ(Profile->Energy().GetMaxEnergy(), 45);
    EXPECT_TRUE(Vip().IsAdsDisabled());
    EXPECT_TRUE(Vip().HasActiveLevel("Card1"));

    // The end is exclusive: at exactly seven days card 1 no longer counts, which leaves the 5 of
    // card 0.
    SetNow(Start + 7 * Day);
    EXPECT_EQ(Vip().GetMaxEnergyBonus(), 5);
    EXPECT_FALSE(Vip().HasActiveLevel("Card1"));
    SetNow(Start + 30 * Day);
    EXPECT_EQ(Vip().GetMaxEnergyBonus(), 0);
    EXPECT_FALSE(Vip().IsAdsDisabled());
}

TEST_F(VipTest, BuyingExtendsAnActiveCardAndRestartsAnExpiredOne) {
    Vip().CompletePurchaseVipLevel(0, -1, false);
    SetNow(Start + 20 * Day);
    Vip().CompletePurchaseVipLevel(0, -1, false);
    // Bought on day 20 with 10 days left, the new 30 days are added to the old end: 30 + 30 = 60.
    EXPECT_EQ(Record(0).Timestamp, Start + 60 * Day);

    SetNow(Start + 65 * Day);
    Vip().CompletePurchaseVipLevel(0, -1, false);
    // The card ran out on day 60, so the 30 days count from the purchase on day 65 and the gap is
    // not paid for.
    EXPECT_EQ(Record(0).Timestamp, Start + 95 * Day);
    EXPECT_TRUE(Record(0).CanCollect());
}

TEST_F(VipTest, APermanentCardStaysAndGrantsItsPurchaseRewardEachTime) {
    const Ref<ReceivedRewards> first = Vip().CompletePurchaseVipLevel(2, -1, false);
    EXPECT_TRUE(Record(2).Permanent());
    ASSERT_TRUE(Vip().ClaimVipDailyReward(2));
    const Ref<ReceivedRewards> again = Vip().CompletePurchaseVipLevel(2, -1, false);
    EXPECT_TRUE(first && again);
    EXPECT_TRUE(Record(2).Permanent());
    // The daily reward was claimed just before, so it is the second purchase that makes it
    // claimable again.
    EXPECT_TRUE(Record(2).CanCollect());
    SetNow(Start + 1000 * Day);
    EXPECT_TRUE(Record(2).IsActivated());
}

TEST_F(VipTest, DailyRewardWaitsADayAndPaysMissedDaysOnlyWhenConfigured) {
    Vip().CompletePurchaseVipLevel(0, -1, true);
    Vip().CompletePurchaseVipLevel(1, -1, true);
    SetNow(Start + 3 * Day + 2 * 3600 - Day);  // Three days and two hours after the reward became claimable.
    // Read after the purchases, so their own rewards stay out of the difference.
    const int gems = Profile->Resources().Gems();
    ASSERT_TRUE(Vip().ClaimVipDailyReward(0));
    EXPECT_EQ(Profile->Resources().Gems(), gems + 10);
    ASSERT_TRUE(Vip().ClaimVipDailyReward(1));
    // Card 0 pays one day, 10 gems, however many were missed. Card 1 pays the three full days, 30
    // gems, and the two extra hours add nothing.
    EXPECT_EQ(Profile->Resources().Gems(), gems + 10 + 30);
    EXPECT_FALSE(Vip().ClaimVipDailyReward(1));
    EXPECT_FALSE(Record(1).CanCollect());
}

TEST_F(VipTest, PurchasePaysTheSalePriceWhileASaleRuns) {
    Config->Levels[0].Sales = {{.Level = 10, .RepeatLevel = 0, .Price = Gems(40), .Duration = Day}};
    SetCampaignLevel(12);
    Vip().OnMainMenuLoaded();
    // A one-time sale marks the level the player has reached, 12, not the level 10 it is
    // configured for.
    EXPECT_EQ(Record(0).SaleLevel, 12);
    ASSERT_TRUE(Vip().GetLevelPrice(0).Sale());
    Profile->Resources().AddGems(100, "Test");
    const int gems = Profile->Resources().Gems();
    Ref<ReceivedRewards> received;
    Vip().PurchaseVipLevel(0, [&received](const Ref<ReceivedRewards>& rewards) { received = rewards; });
    EXPECT_TRUE(received);
    // The sale price of 40 is paid instead of 100, and the purchase reward gives 1 back.
    EXPECT_EQ(Profile->Resources().Gems(), gems - 40 + 1);

    SetNow(Start + Day);
    EXPECT_FALSE(Vip().GetLevelPrice(0).Sale());
    // The level still qualifies, but the mark left by the first start keeps the sale from starting
    // again.
    Vip().OnMainMenuLoaded();
    EXPECT_FALSE(Vip().GetLevelPrice(0).Sale()) << "a one-time sale starts once";
}

TEST_F(VipTest, ARepeatingSaleMovesItsMarkByWholeSteps) {
    Config->Levels[1].Sales = {{.Level = 10, .RepeatLevel = 5, .Price = Gems(20), .Duration = Day}};
    // Pairs of campaign level and expected mark. Level 19 is past the mark of 15 but less than a
    // whole step of 5 beyond it, so the mark holds; level 20 completes the step and moves it to
    // 25.
    const std::vector<std::pair<int, int>> steps = {{12, 15}, {19, 15}, {20, 25}};
    int32_t now = Start;
    for (const auto& [level, mark] : steps) {
        // Two days exceed the sale's one-day duration, so the previous sale has ended before the
        // next level is tried.
        now += 2 * Day;
        SetNow(now);
        SetCampaignLevel(level);
        Vip().OnMainMenuLoaded();
        EXPECT_EQ(Record(1).SaleLevel, mark) << "level " << level;
    }
}

TEST_F(VipTest, AnUnpaidPurchaseActivatesNothing) {
    Vip().PurchaseVipLevel(2, [](const Ref<ReceivedRewards>& rewards) { EXPECT_FALSE(rewards); });
    // The size is checked first, because an unpaid purchase may leave no record to look at.
    EXPECT_FALSE(Vip().Levels().size() > 2 && Record(2).IsActivated());
}

TEST_F(VipTest, FreeVipMailIsSentOnceWithinItsLevelsAndTheCardIsGivenOnce) {
    SetCampaignLevel(4);
    EXPECT_FALSE(Vip().CanActivateVipFree());
    SetCampaignLevel(21);
    EXPECT_FALSE(Vip().CanActivateVipFree());
    SetCampaignLevel(8);
    ASSERT_TRUE(Vip().CanActivateVipFree());
    Vip().OnMainMenuLoaded();
    EXPECT_EQ(Profile->Mailbox().Mails().size(), 1u);
    EXPECT_FALSE(Vip().CanActivateVipFree()) << "a free VIP mail is already listed";

    // Succeeds although CanActivateVipFree has just refused: that question is about sending a
    // mail, while this call hands over the card the mail promises.
    EXPECT_TRUE(Vip().ActivateVipFree());
    EXPECT_EQ(Record(1).Timestamp, Start + 3 * Day);
    EXPECT_FALSE(Vip().ActivateVipFree());
}

TEST_F(VipTest, AnUnhandledPurchaseWhosePayloadNamesNoCardGrantsNothing) {
    // The payload must be a card index in full: -1 lies below the range, 3 is one past the last
    // card, and "1x" has a valid start but a stray end. Accepting card 0 or 1 by mistake would
    // show as a bonus of 5 or 10.
    for (const std::string payload : {"-1", "3", "x", "", "1x"}) {
        Purchaser::Purchase purchase;
        purchase.Payload = payload;
        Config->CompleteUnhandledPurchase(purchase);
        EXPECT_EQ(Vip().GetMaxEnergyBonus(), 0) << payload;
    }
    Purchaser::Purchase purchase;
    purchase.Payload = "1";
    Config->CompleteUnhandledPurchase(purchase);
    EXPECT_EQ(Vip().GetMaxEnergyBonus(), 10);
    EXPECT_EQ(Config->GetAnalyticsId("1"), "Vip");
    EXPECT_EQ(Config->GetAnalyticsIdDetails("1"), "Card1");
}

TEST_F(VipTest, AnOpenCardCountsItsTimeDownOnceASecond) {
    Vip().CompletePurchaseVipLevel(1, -1, false);
    SetNow(Start + 7 * Day - 30);
    const Handle<VipCardUI> card = Spawn(R"({ "Template": "Vip/VipCard" })")->GetComponent<VipCardUI>();
    card->Init(Config->Levels[1]);
    const std::string atFirst = card->Timer->GetText();

    // Moves the clock by hand, apart from the frames: the remaining time is already different, but
    // the text may change only when the card's own second has passed. The runs of 0.5 and 0.6
    // seconds add up to 1.1.
    SetNow(Start + 7 * Day - 29);
    RunSeconds(0.5f);
    EXPECT_EQ(card->Timer->GetText(), atFirst) << "within the first second";
    RunSeconds(0.6f);
    EXPECT_NE(card->Timer->GetText(), atFirst) << "after a second";
}

}
}
