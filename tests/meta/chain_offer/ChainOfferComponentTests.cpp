/*
 * Runs a chain offer inside a whole player profile. The fixture builds a configuration of three
 * variants, pins the clock, loads a profile over it and makes that profile the current one. Each
 * test then moves the clock or switches a condition, calls Update so that the component can start
 * or replace a chain, and collects links with Take. Update has to come first, since it is what
 * opens a chain to collect from. Results are read from the component's saved model and from the
 * profile's gold and gems.
 */
#include "engine/format/DateTime.h"
#include "meta/chain_offer/ChainOfferComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// A condition the test switches.
class Switch final : public IQuestCondition {
public:
    bool On = true;
    bool IsMet() const override { return On; }
};

/// Three variants of one chain each: a free link of 10 gold, a link of 5 gold for 30 gems, a free link of 1 gem. The
/// chains run for an hour, with a pause of ten minutes after.
class ChainOfferTest : public EngineTest {
protected:
    ChainOfferTest() {
        Localization::LoadAtOnce();
        Config->Feature = New<FeatureConfig>();
        Config->DurationSeconds = 3600;
        Config->PauseSeconds = 600;
        for (int32_t variant = 0; variant < 3; ++variant) {
            auto gems = New<GemsPrice>();
            gems->SetAmount(30);
            ChainOfferConfig::Segment chain;
            chain.Condition = Conditions[variant];
            // The first link pays 10, 11 or 12 gold by variant, so the gold balance alone shows
            // which variant paid.
            chain.Elements = {{.Rewards = {New<GoldReward>(10 + variant)}, .Price = nullptr},
                              {.Rewards = {New<GoldReward>(5)}, .Price = gems},
                              {.Rewards = {New<GemsReward>(1)}, .Price = nullptr}};
            Config->Variants.push_back({.Chains = {chain}});
        }
        // The clock is pinned before the profile is created and loaded, so that loading already
        // sees Start as the present.
        SetNow(Start);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The clock is set through a static call and would outlast the fixture, so it is emptied here
    // for the tests that follow.
    ~ChainOfferTest() override { DateTime::SetClock({}); }

    ChainOfferComponent& Offer() const { return Profile->ChainOffer(); }
    // The cast is unchecked: it relies on the component's saved data being its own Model.
    ChainOfferComponent::Model& Model() const { return static_cast<ChainOfferComponent::Model&>(*Offer().SavedData()); }
    static void SetNow(int32_t unix) { PinClocks(unix); }
    /// Takes the open link; the number of completions seen.
    int32_t Take() const {
        // The callback writes to this local by reference, so the count is right only because the
        // callback has run by the time OnCollect returns.
        int32_t completed = 0;
        Offer().OnCollect([&completed](const Ref<ReceivedRewards>&) { completed += 1; });
        return completed;
    }

    static constexpr int32_t Start = 1772445600;
    Ref<Switch> Conditions[3] = {New<Switch>(), New<Switch>(), New<Switch>()};
    Ref<ChainOfferConfig> Config = New<ChainOfferConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(ChainOfferTest, LinksAreTakenInTurnAndPricesArePaid) {
    Offer().Update();
    ASSERT_TRUE(Offer().Activated());
    EXPECT_EQ(Model().Index, 0);
    EXPECT_TRUE(Offer().NeedShowBudge());
    EXPECT_EQ(Take(), 1);
    EXPECT_EQ(Profile->Resources().Gold(), 10);
    // The second link costs gems, and the badge stands for a free link only.
    EXPECT_FALSE(Offer().NeedShowBudge());
    EXPECT_EQ(Take(), 0);  // 30 gems are missing: nothing changes.
    EXPECT_EQ(Model().Element, 1);
    Profile->Resources().AddGems(30, "Test");
    EXPECT_EQ(Take(), 1);
    EXPECT_EQ(Profile->Resources().Gems(), 0);
    EXPECT_EQ(Profile->Resources().Gold(), 15);
    EXPECT_TRUE(Offer().NeedShowBudge());
    EXPECT_EQ(Take(), 1);
    EXPECT_FALSE(Offer().Activated());
    EXPECT_EQ(Take(), 0);
}

TEST_F(ChainOfferTest, TheNextChainWaitsForThePauseAndTakesTheNextVariant) {
    Offer().Update();
    Take();
    Take();  // Unpaid.
    // 4200 seconds after the start is the very end of the pause and still belongs to it; the next
    // chain starts one second later.
    SetNow(Start + 3600 + 600);
    Offer().Update();
    EXPECT_EQ(Model().Index, 0);
    SetNow(Start + 3600 + 601);
    Offer().Update();
    EXPECT_EQ(Model().Index, 1);
    EXPECT_EQ(Model().Element, 0);
    // The hour is counted from the update that started the chain, not from the end of the pause:
    // Start + 4201 + 3600.
    EXPECT_EQ(Model().EndTimestamp, Start + 3600 + 601 + 3600);
    SetNow(Start + 3 * 3600);
    Offer().Update();
    EXPECT_EQ(Model().Index, 2);
    SetNow(Start + 5 * 3600);
    Offer().Update();
    EXPECT_EQ(Model().Index, 3);
    Take();
    // The first 10 came from variant 0. Index 3 wraps round the three variants to 0, so it adds 10
    // again and not 11 or 12.
    EXPECT_EQ(Profile->Resources().Gold(), 10 + 10);  // Variant 3 is variant 0 again.
}

TEST_F(ChainOfferTest, AVariantWithoutAMatchingChainStaysHiddenAndTheNextTryMovesOn) {
    Conditions[0]->On = false;
    Offer().Update();
    EXPECT_FALSE(Offer().Activated());
    EXPECT_EQ(Model().Segment, -1);
    // With no end time stored there is no pause to wait out, so the next Update tries variant 1 at
    // once, without the clock moving.
    EXPECT_EQ(Model().EndTimestamp, 0);
    Offer().Update();
    EXPECT_TRUE(Offer().Activated());
    EXPECT_EQ(Model().Index, 1);
}

TEST_F(ChainOfferTest, AnUnhandledPurchaseGrantsTheOpenLink) {
    Offer().Update();
    // The purchase is reported to the configuration rather than to the component, yet the saved
    // chain moves on and the link's 10 gold arrives.
    Config->CompleteUnhandledPurchase({});
    EXPECT_EQ(Model().Element, 1);
    EXPECT_EQ(Profile->Resources().Gold(), 10);
}

}
}
