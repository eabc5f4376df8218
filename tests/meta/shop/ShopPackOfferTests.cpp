/*
 * Checks how pack offers are drawn, timed, counted and ended, using the profile's component
 * without any cards. Offers are added to the shared config first; Start then builds a new player
 * on it and returns the component, which draws an offer for a placement when TryActivateOffer is
 * called. A purchase takes two steps, selecting and completing, and the selection is kept in the
 * component between them. Time moves when a test pins a new moment.
 */
#include "engine/format/DateTime.h"
#include "engine/math/Random.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "meta/shop/ShopRandom.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// Pack offers over a fresh player at a fixed moment.
class ShopPackOfferTest : public EngineTest {
protected:
    ShopPackOfferTest() {
        SetNow(Noon);
        Config->CheckNextTime = 600;
    }
    ~ShopPackOfferTest() override { DateTime::SetClock({}); }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    // T can be a group config, and the result keeps that type so the caller can add items to it.
    // An empty placement list lets the offer run at any placement.
    template <class T = ShopPackOfferConfig>
    Ref<T> AddOffer(const std::string& name, std::vector<int32_t> placements, int limit) {
        auto offer = New<T>();
        offer->SetAssetPath("Packs/" + name);
        offer->Placements = std::move(placements);
        offer->Limit = limit;
        offer->ActiveTime = 3600;
        Config->Offers.push_back(offer);
        return offer;
    }

    // Replaces the player but keeps Config and its offers. The returned component belongs to the
    // new profile, so a reference from an earlier call should not be used after another one.
    ShopPackOfferComponent& Start() {
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>(), Config});
        Profile->Load();
        Profile->GameStart();
        IGetCurrentPlayer::SetProfile(Profile);
        return Profile->ShopPackOffer();
    }

    // Limit index 0 is the offer's own pack; 1 and up are the items of a group.
    void Buy(ShopPackOfferComponent& packs, int32_t placement, int32_t limitIndex) {
        packs.SelectBuyPlacement(placement, limitIndex);
        packs.CompletePurchase();
    }

    static constexpr int32_t Noon = 1772452800;  // 2026-03-02 12:00 UTC.
    Ref<ShopPackOffersConfig> Config = New<ShopPackOffersConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(ShopPackOfferTest, AnyPlacementOfferRunsOnlyWithoutTheMatchFlag) {
    AddOffer("Any", {}, 1);
    ShopPackOfferComponent& packs = Start();
    // The match flag keeps the offer out, and the failed draw makes the placement wait
    // CheckNextTime, 600 seconds.
    packs.TryActivateOffer(0, true);
    EXPECT_FALSE(packs.HasOfferToShow(0));
    EXPECT_EQ(packs.GetRemainTime(0), 600);
    // Exactly at the end of the wait the placement may draw again, this time without the flag.
    SetNow(Noon + 600);
    packs.TryActivateOffer(0, false);
    EXPECT_TRUE(packs.HasOfferToShow(0));
    EXPECT_EQ(packs.GetRemainTime(0), 3600);
    // The one offer is already running at placement 0, so placement 1 finds nothing to draw.
    packs.TryActivateOffer(1, false);
    EXPECT_FALSE(packs.HasOfferToShow(1));
}

/// The offers that four fresh placements draw, in placement order.
std::vector<std::string> DrawAtFourPlacements(ShopPackOfferComponent& packs) {
    std::vector<std::string> drawn;
    for (int32_t placement = 0; placement < 4; ++placement) {
        packs.TryActivateOffer(placement, false);
        const Ref<ShopPackOfferConfig> offer = packs.GetActiveOffer(placement);
        // A placement without an offer adds an empty name, so the position in the list still tells
        // the placement.
        drawn.push_back(offer ? offer->Id() : std::string());
    }
    return drawn;
}

TEST_F(ShopPackOfferTest, DrawsComeFromTheShopsOwnSourceAndRepeatFromItsSeed) {
    for (const char* name : {"A", "B", "C", "D"}) {
        AddOffer(name, {}, 1);
    }
    // Notes what the global source yields right after seeding. Seeding it again with 3 and drawing
    // must leave that same value next in line.
    engine::Random::SeedRun(3);
    const int untouchedSeed = engine::Random::NextSeed();

    engine::Random::SeedRun(3);
    ShopRandom::Seed(5);
    const std::vector<std::string> first = DrawAtFourPlacements(Start());
    EXPECT_EQ(engine::Random::NextSeed(), untouchedSeed);

    // Start makes a new player, so the four placements are fresh again and the same shop seed has
    // to give the same four names.
    ShopRandom::Seed(5);
    EXPECT_EQ(DrawAtFourPlacements(Start()), first);
}

TEST_F(ShopPackOfferTest, GroupStaysUntilEveryLimitIsReachedAndClampsItsLimitIndex) {
    const Ref<ShopPackOfferGroupConfig> group = AddOffer<ShopPackOfferGroupConfig>("Group", {}, 1);
    for (int limit : {3, 2}) {
        auto item = New<ShopPackOfferGroupItemConfig>();
        item->Limit = limit;
        group->Offers.push_back(item);
    }
    ShopPackOfferComponent& packs = Start();
    packs.TryActivateOffer(0, false);
    // Limit indices 0, 1 and 2 have the limits 1, 3 and 2; 5 is clamped to the last one and gives
    // 2.
    EXPECT_EQ(group->GetLimit(5), 2);
    EXPECT_EQ(group->Offers[1]->Group, group.Get());
    // One purchase of the group's own pack and three of the first item use up the limits 1 and 3.
    // The second item still has 2, which is enough to keep the group showing.
    Buy(packs, 0, 0);
    for (int purchase = 0; purchase < 3; ++purchase) {
        Buy(packs, 0, 1);
    }
    EXPECT_TRUE(packs.HasOfferToShow(0));
    EXPECT_EQ(packs.GetPackRemainCount(0, 2), 2);
    Buy(packs, 0, 2);
    Buy(packs, 0, 2);
    EXPECT_FALSE(packs.HasOfferToShow(0));
    EXPECT_EQ(packs.GetPackRemainCount(0, 1), 0);
}

TEST_F(ShopPackOfferTest, PurchaseCompletedAfterTheRunChangedIsNotCounted) {
    AddOffer("Any", {}, 2);
    ShopPackOfferComponent& packs = Start();
    packs.TryActivateOffer(0, false);
    packs.SelectBuyPlacement(0, 0);
    // Ten seconds past the end of the run, so the next activation starts a new run of the same
    // offer between the selection and its completion.
    SetNow(Noon + 3600 + 10);
    packs.TryActivateOffer(0, false);
    packs.CompletePurchase();
    ASSERT_TRUE(packs.GetActiveOffer(0));
    // The selection belonged to the earlier run, so the new one keeps its full limit of 2.
    EXPECT_EQ(packs.GetPackRemainCount(0, 0), 2);
}

}
}
