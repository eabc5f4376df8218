/*
 * Checks an offer whose stages open with the money spent since it began, from its start through
 * collecting and the daily gift to the mail for stages left untaken. The fixture pins the clock,
 * builds a profile on the config and makes it the current one. Tests then move the clock and the
 * recorded spend by hand, and start the offer through Update or Activate. The results are read
 * from the offer, the player's resources and the mailbox.
 */
#include "engine/format/DateTime.h"
#include "meta/cumulative_offer/CumulativeOfferComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// Two variants; the second, which a new profile gets first, has thresholds 10, 30 and 60 with 1, 2 and 3 gems. The
/// offer runs a day, and its daily gift is 7 gold.
class CumulativeOfferTest : public EngineTest {
protected:
    CumulativeOfferTest() {
        Localization::LoadAtOnce();
        Config->Feature = New<FeatureConfig>();
        Config->DurationSeconds = 86400;
        Config->PackDailyGift = New<GoldReward>(7);
        CumulativeOfferConfig::Segment first;
        first.Elements = {{.Rewards = {New<GoldReward>(100)}, .Tier = 1}};
        CumulativeOfferConfig::Segment ladder;
        ladder.Elements = {{.Rewards = {New<GemsReward>(1)}, .Tier = 10},
                           {.Rewards = {New<GemsReward>(2)}, .Tier = 30},
                           {.Rewards = {New<GemsReward>(3)}, .Tier = 60}};
        Config->Variants = {{.Icon = nullptr, .Segments = {first}}, {.Icon = nullptr, .Segments = {ladder}}};
        // The clock is pinned before the profile is created, so that it loads at Start and not at
        // the real time.
        SetNow(Start);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The clock is set through a static call, so the pinned one must not outlive the test.
    ~CumulativeOfferTest() override { DateTime::SetClock({}); }

    CumulativeOfferComponent& Offer() const { return Profile->CumulativeOffer(); }
    CumulativeOfferComponent::Model& Model() const {
        return static_cast<CumulativeOfferComponent::Model&>(*Offer().SavedData());
    }
    // Sets the player's total spend without running a purchase. The offer's Tier is this total
    // less the total at its start.
    void SetSpend(int32_t spend) const {
        static_cast<PurchaseComponent::Model&>(*Profile->Purchases().SavedData()).RealSpend = spend;
    }
    static void SetNow(int32_t unix) { PinClocks(unix); }
    int32_t CompensationGems(const std::string& payload) const {
        CumulativeOfferCompensationProvider provider;
        int32_t gems = 0;
        for (const Ref<IReward>& reward : provider.GetRewards(payload, true)) {
            gems += reward->Amount();
        }
        return gems;
    }

    // Falls at 10:00 UTC, so 1000 seconds before the day-long offer ends it is already the next
    // calendar day.
    static constexpr int32_t Start = 1772445600;
    Ref<CumulativeOfferConfig> Config = New<CumulativeOfferConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(CumulativeOfferTest, ANewProfileStartsOnceWithTheSecondVariantAndOnlyLaterSpendCounts) {
    SetSpend(50);
    Offer().Update();
    ASSERT_TRUE(Offer().Activated());
    EXPECT_EQ(Model().Variant, 1);
    EXPECT_EQ(Offer().Tier(), 0);
    SetSpend(85);
    // 85 - 50 = 35 passes the thresholds 10 and 30, so two collects succeed and give 1 + 2 = 3
    // gems.
    EXPECT_EQ(Offer().Tier(), 35);
    ASSERT_TRUE(Offer().OnCollect());
    ASSERT_TRUE(Offer().OnCollect());
    EXPECT_EQ(Profile->Resources().Gems(), 3);
    EXPECT_EQ(Offer().NeedShowBudge(), Offer().CanCollectDailyGift());  // 35 is short of 60.
    // Exactly DurationSeconds after the start, the first moment at which the offer is over.
    SetNow(Start + 86400);
    EXPECT_FALSE(Offer().Activated());
    Offer().Update();
    EXPECT_EQ(Model().Variant, 1);  // Once a saved model: no second start.
}

TEST_F(CumulativeOfferTest, TheDailyGiftIsTakenOncePerDayAndShowsTheBadge) {
    Offer().Update();
    // Nothing has been spent, so the gift alone lights the badge.
    EXPECT_TRUE(Offer().NeedShowBudge());
    ASSERT_TRUE(Offer().CollectDailyGift());
    EXPECT_FALSE(Offer().CollectDailyGift());
    EXPECT_FALSE(Offer().NeedShowBudge());
    EXPECT_EQ(Profile->Resources().Gold(), 7);
    SetNow(Start + 86400 - 1000);  // Still running, on the next day.
    EXPECT_TRUE(Offer().CanCollectDailyGift());
}

TEST_F(CumulativeOfferTest, ACompensationMailGivesTheStagesItsSpendReached) {
    // Element is the first stage not yet taken and Tier the spend reached: from element 1, a tier
    // of 40 pays the stage at 30 but not the one at 60. Variant 3 wraps round the two variants to
    // index 1. A tier of 20 falls short of 30, and an element or segment out of range pays
    // nothing.
    const struct {
        const char* Payload;
        int32_t Gems;
    } cases[] = {{R"({"Variant":1,"Element":1,"Tier":40,"Segment":0})", 2},
                 {R"({"Variant":1,"Element":1,"Tier":60,"Segment":0})", 2 + 3},
                 {R"({"Variant":3,"Element":0,"Tier":60,"Segment":0})", 1 + 2 + 3},
                 {R"({"Variant":1,"Element":1,"Tier":20,"Segment":0})", 0},
                 {R"({"Variant":1,"Element":-1,"Tier":60,"Segment":0})", 0},
                 {R"({"Variant":1,"Element":0,"Tier":60,"Segment":4})", 0}};
    for (const auto& test : cases) {
        EXPECT_EQ(CompensationGems(test.Payload), test.Gems) << test.Payload;
    }
    EXPECT_EQ(CompensationGems("not json"), 0);
    // Unreadable text gives no rewards but logs an error, which the test has to claim.
    EXPECT_TRUE(TakeError("does not read"));
}

TEST_F(CumulativeOfferTest, AStageReachedButNotTakenIsMailedWhenTheNextOfferStarts) {
    Offer().Update();
    // The offer began at a total of 0, so 12 reaches the first threshold, and nothing is
    // collected.
    SetSpend(12);
    Offer().Activate(Start + 100);
    // The saved number keeps counting past the two configured variants.
    EXPECT_EQ(Model().Variant, 2);
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_FALSE(mails.empty());
    const MailboxComponent::Mail& mail = *mails.back();
    EXPECT_EQ(mail.Header, "cumulative_offer.mail.header");
    ASSERT_EQ(mail.Rewards.size(), 1u);
    EXPECT_EQ(mail.Rewards[0].Id, "CumulativeOfferCompensation");
    // The payload describes the offer that was replaced: variant 1, first untaken stage 0 and the
    // 12 spent.
    EXPECT_EQ(mail.Rewards[0].Payload, R"({"Variant":1,"Element":0,"Tier":12,"Segment":0})");
}

}
}
