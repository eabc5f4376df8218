/*
 * Checks the offers that have a single slot each, pets and triples, through their profile
 * components and the shop categories that list them. Offers are added to the configs, Open starts
 * a profile on a new or saved model, and TryActivateOffer draws an offer whose conditions, weight
 * and lock allow it. Purchases are selected by reward index and then completed, and each reward
 * has its own count for the current run. Opening a profile on the saved model of the previous one
 * shows what survives a save.
 */
#include "engine/format/DateTime.h"
#include "engine/math/Random.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/shop/MainShopConfig.h"
#include "meta/shop/ShopPetOfferComponent.h"
#include "meta/shop/ShopTripleOfferComponent.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

#include <set>

namespace game {
namespace {

/// A condition the test turns on and off.
class Switch final : public IQuestCondition {
public:
    // Off at first, so a reward or offer with this condition is held back until a test sets it.
    bool On = false;
    bool IsMet() const override { return On; }
};

Ref<IReward> Gold(int amount) {
    auto gold = New<GoldReward>();
    gold->SetAmount(amount);
    return gold;
}

/// Pet and triple offers over a fresh player at a fixed moment.
class ShopSlotOfferTest : public EngineTest {
protected:
    ShopSlotOfferTest() {
        SetNow(Noon);
        Pets->CheckNextTime = 600;
        Triples->CheckNextTime = 600;
        Triples->RewardsCount = 3;
    }
    ~ShopSlotOfferTest() override { DateTime::SetClock({}); }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    Ref<ShopPetOfferConfig> AddPet(const std::string& name, int rewards, int limit) {
        auto offer = New<ShopPetOfferConfig>();
        offer->SetAssetPath("Pets/" + name);
        for (int reward = 0; reward < rewards; ++reward) {
            offer->Rewards.push_back(Gold(100 * (reward + 1)));
        }
        offer->Limit = limit;
        offer->ActiveTime = 3600;
        // The lock counts from the end of the run: an offer started at noon ends after 3600
        // seconds and is free again after 3600 + 7200 = 10800.
        offer->OfferLockTime = 7200;
        Pets->Offers.push_back(offer);
        return offer;
    }

    /// A triple offer whose rewards have these conditions (none: always met).
    Ref<ShopTripleOfferConfig> AddTriple(const std::string& name, std::vector<Ref<IQuestCondition>> conditions) {
        auto offer = New<ShopTripleOfferConfig>();
        offer->SetAssetPath("Triples/" + name);
        // The number of conditions sets the number of rewards, and the reward at index i pays 10 *
        // (i + 1) gold.
        for (size_t index = 0; index < conditions.size(); ++index) {
            offer->Rewards.push_back({Gold(10 * static_cast<int>(index + 1)), conditions[index]});
        }
        offer->Limit = 1;
        offer->ActiveTime = 3600;
        Triples->Offers.push_back(offer);
        return offer;
    }

    // The model decides what the player remembers: a new one starts empty, a saved one brings back
    // runs, counts and a pending selection. Component references taken before this call belong to
    // the previous profile and have to be fetched again.
    void Open(Ref<ProfileModel> model) {
        Profile = New<PlayerProfile>("Local", model, ProfileConfigs{New<MetaResourcesConfig>(), Pets, Triples});
        Profile->Load();
        Profile->GameStart();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static constexpr int32_t Noon = 1772452800;  // 2026-03-02 12:00 UTC.
    Ref<ShopPetOffersConfig> Pets = New<ShopPetOffersConfig>();
    Ref<ShopTripleOffersConfig> Triples = New<ShopTripleOffersConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(ShopSlotOfferTest, APetOfferRunsItsTimeWhateverIsBoughtAndThenLocks) {
    const Ref<ShopPetOfferConfig> offer = AddPet("Cat", 2, 1);
    Open(New<ProfileModel>());
    ShopPetOfferComponent& pets = Profile->ShopPetOffer();
    pets.TryActivateOffer();
    ASSERT_EQ(pets.GetActiveOffer(), offer);
    EXPECT_EQ(pets.GetRemainTime(), 3600);
    // The limit is 1, so the second purchase is one too many; the count stays at 0 and does not go
    // negative.
    for (int purchase = 0; purchase < 2; ++purchase) {
        pets.SelectBuyReward(1);
        pets.CompletePurchase();
    }
    EXPECT_EQ(pets.GetRewardRemainCount(1), 0);
    EXPECT_EQ(pets.GetRewardRemainCount(0), 1);
    // A sold-out reward does not end a pet offer, which runs until its time is up.
    EXPECT_TRUE(pets.HasOfferToShow());
    EXPECT_TRUE(offer->IsValid());

    // The end is exclusive: at exactly 3600 seconds the offer no longer shows, even before another
    // activation is tried.
    SetNow(Noon + 3600);
    EXPECT_FALSE(pets.HasOfferToShow());
    pets.TryActivateOffer();  // Locked until the run's end plus two hours.
    EXPECT_FALSE(pets.GetActiveOffer());
    // The lock leaves no candidate, so what remains is the wait of 600 seconds until the next
    // check.
    EXPECT_EQ(pets.GetRemainTime(), 600);
    // The first moment after the lock. The same offer runs again, and its counts start over at the
    // full limit.
    SetNow(Noon + 3600 + 7200);
    pets.TryActivateOffer();
    EXPECT_EQ(pets.GetActiveOffer(), offer);
    EXPECT_EQ(pets.GetRewardRemainCount(1), 1);
}

TEST_F(ShopSlotOfferTest, WithoutCandidatesAZeroWaitDrawsAgainAtEveryQuestion) {
    const Ref<ShopPetOfferConfig> offer = AddPet("Cat", 1, 1);
    auto gate = New<Switch>();
    offer->Condition = gate;
    // With no wait a failed draw does not block the next one, so turning the gate on has an effect
    // without moving the clock.
    Pets->CheckNextTime = 0;
    // A weight of zero keeps this offer from being drawn although it has no condition, so the
    // first attempt finds no candidate at all.
    AddPet("Weightless", 1, 1)->Weight = Constant(0.0f);
    Open(New<ProfileModel>());
    ShopPetOfferComponent& pets = Profile->ShopPetOffer();
    pets.TryActivateOffer();
    EXPECT_FALSE(pets.HasOfferToShow());
    gate->On = true;
    pets.TryActivateOffer();
    EXPECT_EQ(pets.GetActiveOffer(), offer);
}

TEST_F(ShopSlotOfferTest, APurchaseCountsForItsRunAcrossASaveAndNotForALaterRun) {
    const Ref<ShopPetOfferConfig> offer = AddPet("Cat", 3, 2);
    // Without a lock the same offer can run again at the moment its run ends, which the second
    // half of the test needs.
    offer->OfferLockTime = 0;
    Open(New<ProfileModel>());
    Profile->ShopPetOffer().TryActivateOffer();
    Profile->ShopPetOffer().SelectBuyReward(2);
    // Saves between selecting and completing, so the selection of reward 2 has to come back from
    // the model.
    Open(Ref<ProfileModel>(&Profile->Save()));
    ShopPetOfferComponent& pets = Profile->ShopPetOffer();
    EXPECT_EQ(pets.BuyIndex(), 2);
    ShopPetOfferComponent::InAppPayload payload;
    // The payload and the offer's reward both follow the restored selection, so a purchase
    // completed after a restart still delivers the reward that was chosen.
    EXPECT_EQ(payload.Payload(), offer->Rewards[2]->Id());
    EXPECT_EQ(offer->GetReward(), offer->Rewards[2]);
    pets.CompletePurchase();
    Open(Ref<ProfileModel>(&Profile->Save()));
    // One of the two purchases was counted, and the count also survived the second save.
    EXPECT_EQ(Profile->ShopPetOffer().GetRewardRemainCount(2), 1);

    // Selects in the old run and completes in the new one. Neither this purchase nor the earlier
    // one of reward 2 may count there, so both rewards are back at 2.
    Profile->ShopPetOffer().SelectBuyReward(0);
    SetNow(Noon + 3600);
    Profile->ShopPetOffer().TryActivateOffer();  // The same offer runs again, from now.
    Profile->ShopPetOffer().CompletePurchase();
    EXPECT_EQ(Profile->ShopPetOffer().GetRewardRemainCount(0), 2);
    EXPECT_EQ(Profile->ShopPetOffer().GetRewardRemainCount(2), 2);
}

TEST_F(ShopSlotOfferTest, ATripleOfferNeedsEnoughRewardsMetAndShowsThemOnce) {
    auto never = New<Switch>();
    // Two rewards are available and RewardsCount is 3, so the offer cannot be drawn.
    AddTriple("TooFew", {nullptr, nullptr, never, never});
    Open(New<ProfileModel>());
    ShopTripleOfferComponent& triples = Profile->ShopTripleOffer();
    triples.TryActivateOffer();
    EXPECT_FALSE(triples.GetActiveOffer());

    // Four of the five rewards are available, all but index 1. The first offer is still in the
    // config but has too few, which leaves this one as the sole candidate.
    const Ref<ShopTripleOfferConfig> offer = AddTriple("Enough", {nullptr, never, nullptr, nullptr, nullptr});
    // A new player has no wait left over from the failed draw above.
    Open(New<ProfileModel>());
    ShopTripleOfferComponent& fresh = Profile->ShopTripleOffer();
    fresh.TryActivateOffer();
    ASSERT_EQ(fresh.GetActiveOffer(), offer);
    const std::vector<int32_t> shown = fresh.SelectedRewards();
    ASSERT_EQ(shown.size(), 3u);
    // The set drops duplicates, so a size of 3 means that no reward was drawn twice.
    EXPECT_EQ(std::set<int32_t>(shown.begin(), shown.end()).size(), 3u);
    EXPECT_FALSE(std::set<int32_t>(shown.begin(), shown.end()).contains(1));
    for (const int32_t reward : shown) {
        // Asked before each purchase: the offer has to show as long as one of its rewards is left.
        EXPECT_TRUE(fresh.HasOfferToShow());
        fresh.SelectBuyReward(reward);
        fresh.CompletePurchase();
        EXPECT_EQ(fresh.GetRewardRemainCount(reward), 0);
    }
    // Unlike a pet offer, a triple offer stops showing once all its rewards are sold out, although
    // its time has not run out.
    EXPECT_FALSE(fresh.HasItemsWithLimit());
    EXPECT_FALSE(fresh.HasOfferToShow());
    EXPECT_FALSE(offer->IsValid());
    Open(Ref<ProfileModel>(&Profile->Save()));
    // The drawn rewards are saved with the run, so reopening neither draws them again nor brings
    // the sold-out offer back.
    EXPECT_EQ(Profile->ShopTripleOffer().SelectedRewards(), shown);
    EXPECT_FALSE(Profile->ShopTripleOffer().HasOfferToShow());
}

TEST_F(ShopSlotOfferTest, DrawingOffersTakesNothingFromTheGlobalSource) {
    AddPet("Cat", 2, 1);
    AddPet("Dog", 2, 1);
    AddTriple("Five", {nullptr, nullptr, nullptr, nullptr, nullptr});
    Open(New<ProfileModel>());
    // Seeded after Open, so the comparison covers just the two draws. The first pass records the
    // next value, and the second must still find it there after drawing.
    engine::Random::SeedRun(42);
    const int expected = engine::Random::NextSeed();
    engine::Random::SeedRun(42);
    Profile->ShopPetOffer().TryActivateOffer();
    Profile->ShopTripleOffer().TryActivateOffer();
    // Without these checks the test would also pass if no draw had happened.
    EXPECT_TRUE(Profile->ShopPetOffer().HasOfferToShow());
    EXPECT_TRUE(Profile->ShopTripleOffer().HasOfferToShow());
    EXPECT_EQ(engine::Random::NextSeed(), expected);
}

TEST_F(ShopSlotOfferTest, TheShopsCategoriesDrawAndListTheRunningOffers) {
    const Ref<ShopPetOfferConfig> pet = AddPet("Cat", 1, 1);
    const Ref<ShopTripleOfferConfig> triple = AddTriple("Three", {nullptr, nullptr, nullptr});
    Open(New<ProfileModel>());
    MainShopConfig::PetOffer petCategory;
    MainShopConfig::TripleOffer tripleCategory;
    // No offer was activated before this point, so asking the category whether it can show is what
    // draws one. GetItems then lists the offer that is running.
    EXPECT_TRUE(petCategory.CanShow());
    EXPECT_TRUE(tripleCategory.CanShow());
    EXPECT_EQ(petCategory.GetItems(), (std::vector<Ref<ShopItemConfig>>{pet}));
    EXPECT_EQ(tripleCategory.GetItems(), (std::vector<Ref<ShopItemConfig>>{triple}));
    // The pet offer has one reward, which gives one product.
    EXPECT_EQ(Profile->ShopPetOffer().GetPurchaseProducts().size(), 1u);
    // The same offer listed twice makes the content check throw.
    Pets->Offers.push_back(pet);
    EXPECT_THROW(Pets->CheckContent(), std::exception);
}

}
}
