/*
 * Checks shop items from payment to record: limits on purchases for ads, analytics, real-money
 * tiers with their payloads, and the purchase count of event items. CompletePurchase takes the way
 * an item was paid for, and that type decides which counter moves and whether an event is sent.
 * Counters live in the profile's prefs under keys made from the item's asset name, so the fixture
 * needs a current profile as well as a pinned clock. Real-money payments go through Purchaser to a
 * store double that answers inside the call.
 */
#include "engine/format/DateTime.h"
#include "engine/math/Random.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/ShopItemConfig.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// Sells 25 gems.
class GemsItem final : public ShopItemConfig {
public:
    // Builds a new reward at each call, unlike the event item below, which has to return the same
    // one.
    Ref<IReward> GetReward() override {
        auto gems = New<GemsReward>();
        gems->SetAmount(25);
        return gems;
    }
};

/// A store that answers every purchase at once, with a purchase or, when told to fail, with none.
class InstantStore final : public Purchaser::IImplementation {
public:
    bool Fail = false;
    std::string Payload;

    std::string Name() const override { return "TestStore"; }
    std::string GetPrice(int32_t tier) override { return "$" + std::to_string(tier); }
    double GetPriceValue(int32_t tier) override { return tier; }
    std::string GetIsoCurrencyCode() override { return "USD"; }
    // Calls back before it returns, so tests can check the result on the next line. On failure the
    // callback still runs, with a null purchase, which is how the buyer learns of it.
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override {
        Payload = payload;
        Ref<Purchaser::Purchase> purchase;
        if (!Fail) {
            purchase = New<Purchaser::Purchase>();
            purchase->Id = product->Id();
            purchase->Tier = tier;
        }
        completePurchase(purchase);
    }
    // Reports completion at once, as this store keeps no pending purchases.
    void CheckPendingPurchases(Callback onCompleted) override { onCompleted(); }
    std::string TermsUrl() override { return {}; }
    std::string PrivacyUrl() override { return {}; }
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate&) override { return nullptr; }
};

class ShopItemTest : public EngineTest {
protected:
    // The last part of the asset path, GemsPile, serves as the item's id in prefs and analytics.
    // Ads may buy it 3 times a day, 60 seconds apart.
    ShopItemTest() {
        SetNow(Noon);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Item->SetAssetPath("Shop/GemsPile");
        auto ads = New<ShopItemConfig::PurchaseByAds>();
        ads->BuyForAdsCountReal = 3;
        ads->BuyForAdsTimeout = 60;
        Item->ByAds = ads;
    }
    ~ShopItemTest() override { DateTime::SetClock({}); }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    static constexpr int32_t Noon = 1772452800;  // 2026-03-02 12:00 UTC.
    Ref<GemsItem> Item = New<GemsItem>();
    Ref<PlayerProfile> Profile;
};

TEST_F(ShopItemTest, AdsPurchasesAreLimitedADayAndSpacedByTheirTimeout) {
    // Before the first purchase for ads, both the day and the count read -1.
    EXPECT_EQ(Item->GetDayAndCount(), std::make_pair(-1, -1));
    EXPECT_TRUE(Item->CanBuyForAds());
    Item->CompletePurchase(PriceConsumeType::ByAds);
    EXPECT_EQ(Item->GetDayAndCount().second, 1);
    EXPECT_EQ(Item->GetBuyCooldown(), 60);
    EXPECT_FALSE(Item->CanBuyForAds());
    SetNow(Noon + 61);
    EXPECT_TRUE(Item->CanBuyForAds());

    // CompletePurchase records without checking the cooldown, so two calls at the same second
    // bring the count from 1 to 3.
    Item->CompletePurchase(PriceConsumeType::ByAds);
    Item->CompletePurchase(PriceConsumeType::ByAds);
    EXPECT_FALSE(Item->IsBuyForAdsAvailable());
    // At the daily limit the cooldown reads 0, so a cooldown of 0 alone does not mean that the
    // item can be bought.
    EXPECT_EQ(Item->GetBuyCooldown(), 0);
    // A purchase paid with gems leaves the ads count at 3.
    Item->CompletePurchase(PriceConsumeType::Gems);
    EXPECT_EQ(Item->GetDayAndCount().second, 3);

    SetNow(Noon + 86400);
    EXPECT_TRUE(Item->IsBuyForAdsAvailable());
    // The first purchase of a new day starts the count again at 1.
    Item->CompletePurchase(PriceConsumeType::ByAds);
    EXPECT_EQ(Item->GetDayAndCount().second, 1);
    // The stored number carries the day in its last five digits, which the remainder by 100000
    // takes out.
    EXPECT_EQ(Profile->Prefs().GetInt("ShopItemAds_GemsPile") % 100000, Item->GetDayAndCount().first);
}

// An event needs both a name on the item and a purchase for ads, so four purchases send two
// events. CustomAnalyticsId replaces the asset name as the id when it is set.
TEST_F(ShopItemTest, AdsPurchaseSendsTheItemsOwnAnalyticsEvent) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Item->CompletePurchase(PriceConsumeType::ByAds);
    EXPECT_TRUE(analytics->Sent("ShopAdWatched").empty());  // No event name, no event.

    Item->CustomAnalyticsEventName = "ShopAdWatched";
    Item->CompletePurchase(PriceConsumeType::Gems);
    Item->CompletePurchase(PriceConsumeType::ByAds);
    Item->CustomAnalyticsId = "GemsForAd";
    Item->CompletePurchase(PriceConsumeType::ByAds);
    const std::vector<Json> sent = analytics->Sent("ShopAdWatched");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Dump(), R"({"Id":"GemsPile","PriceType":"ByAds"})");
    EXPECT_EQ(sent[1].Dump(), R"({"Id":"GemsForAd","PriceType":"ByAds"})");
}

// Ads stay closed while the daily free use is open. Once it is gone the limit is the configured 3
// plus 1, so the loop finds the item available four times and the check after it does not.
TEST_F(ShopItemTest, FreeDailyPriceAllowsOneMoreAdsPurchaseOnceItsFreeUseIsGone) {
    auto daily = New<FreeDailyPrice>();
    daily->Price = New<GemsPrice>();
    Item->Price = daily;
    EXPECT_FALSE(Item->IsBuyForAdsAvailable());
    EXPECT_FALSE(Item->IsBought());
    daily->Consume("Shop", {});
    for (int purchase = 0; purchase < 4; ++purchase) {
        EXPECT_TRUE(Item->IsBuyForAdsAvailable()) << purchase;
        Item->IncrementAdsBuyCountAndDays(false);
    }
    EXPECT_FALSE(Item->IsBuyForAdsAvailable());
}

// Source picks the most specific name it has: the custom source, then "Purchase" for a real-money
// price, then the asset name.
TEST_F(ShopItemTest, SourceAndTheAdsOnlyMark) {
    EXPECT_EQ(Item->Source(), "GemsPile");
    auto tier = New<ShopItemConfig::InAppTier>();
    Item->Price = tier;
    EXPECT_EQ(Item->Source(), "Purchase");
    Item->CustomAnalyticsSource = "Special";
    EXPECT_EQ(Item->Source(), "Special");

    auto adsOnly = New<FreePrice>();
    // With both flags off the price cannot be paid, which leaves ads as the way to buy. The item
    // then counts as bought once ByAds is removed.
    adsOnly->CanBuyFlag = false;
    adsOnly->CanConsume = false;
    Item->Price = adsOnly;
    EXPECT_TRUE(Item->ForceBuyForAds());
    EXPECT_FALSE(Item->IsBought());
    Item->ByAds = nullptr;
    EXPECT_TRUE(Item->IsBought());
}

// A scaled tier is the tier times the count, 5 * 3 = 15, and a negative product such as -90 lands
// on 1. The payload object is passed on to the scaled price. InAppTierMultiplyer does not multiply
// this way: a count of 10 gives 3.
TEST_F(ShopItemTest, ScaledRealMoneyPricesLandOnCatalogueTiers) {
    EXPECT_EQ(ShopItemConfig::InAppTier::Create(5, nullptr, {})->ForCount(3, nullptr)->Tier, 15);
    EXPECT_EQ(ShopItemConfig::InAppTier::Create(-30, nullptr, {})->ForCount(3, nullptr)->Tier, 1);
    auto payload = New<ShopItemConfig::IdPayload>();
    const auto scaled = ShopItemConfig::InAppTier::Create(5, payload, {})->ForCount(2, nullptr);
    EXPECT_EQ(scaled->PayloadObject, payload);
    ShopItemConfig::InAppTierMultiplyer multiplyer;
    EXPECT_EQ(multiplyer.ForCount(1, nullptr)->Tier, -30);
    EXPECT_EQ(multiplyer.ForCount(10, nullptr)->Tier, 3);
}

TEST_F(ShopItemTest, RealMoneyPriceReportsInAppOrNoneThroughThePurchaseDoor) {
    auto store = New<InstantStore>();
    Purchaser::SetImplementation(store, false);
    auto payload = New<ShopItemConfig::GuidPayload>();
    payload->Guid = "pack-1";
    const auto price = ShopItemConfig::InAppTier::Create(4, payload, RootRefConfigAsset{Item});
    EXPECT_EQ(price->AmountText(), "$4");
    std::vector<PriceConsumeType> reports;
    price->Consume("Shop", [&reports](PriceConsumeType type) { reports.push_back(type); });
    // From here the store answers with a null purchase, so the same price reports None where it
    // reported InApp before.
    store->Fail = true;
    price->Consume("Shop", [&reports](PriceConsumeType type) { reports.push_back(type); });
    EXPECT_EQ(reports, (std::vector<PriceConsumeType>{PriceConsumeType::InApp, PriceConsumeType::None}));
    EXPECT_EQ(store->Payload, "pack-1");
}

// Takes the first draw after seeding with 42, seeds again, makes the payloads and expects that
// same draw. If making an id used the shared source, the sequence of a seeded run would shift.
TEST_F(ShopItemTest, PayloadGuidsDrawNothingFromTheGlobalSource) {
    engine::Random::SeedRun(42);
    const int expected = engine::Random::NextSeed();
    engine::Random::SeedRun(42);
    auto payload = New<ShopItemConfig::GuidPayload>();
    const std::string first = payload->Guid;
    payload->FixGuid();
    ShopItemConfig::IdPayload byId;
    EXPECT_NE(payload->Guid, first);
    EXPECT_EQ(payload->Guid.size(), 36u);
    // In the hyphenated text form of a GUID, position 14 holds the version digit, and 4 marks a
    // random one.
    EXPECT_EQ(payload->Guid[14], '4');
    EXPECT_NE(byId.Id, payload->Guid);
    EXPECT_EQ(engine::Random::NextSeed(), expected);
}

// This purchase arrives without a price or a waiting callback, so the item itself has to grant its
// 25 gems and open the popup.
TEST_F(ShopItemTest, UnhandledPurchaseGrantsTheItemAndShowsIt) {
    Localization::LoadAtOnce();
    Item->CompleteUnhandledPurchase(Purchaser::Purchase());
    EXPECT_EQ(Profile->Resources().Gems(), 25);
    EXPECT_EQ(UI::PopupsCount(), 1);
}

TEST_F(ShopItemTest, HeroCopiesPayloadText) {
    ShopItemConfig::HeroCopiesPayload payload;
    EXPECT_EQ(payload.Payload(), "HeroCopies:Epic");
    const auto forHero = payload.ForHero("Raider", 5);
    EXPECT_EQ(forHero->Payload(), "HeroCopies:Epic:Raider:5");
    EXPECT_FALSE(payload.Validate());
    // Both outputs start with values, so the checks can show that a refused text clears them to
    // null and 0.
    Ref<HeroConfig> hero = New<HeroConfig>();
    int32_t amount = 9;
    // The text says Rare while the payload is for Epic, so it is refused.
    EXPECT_FALSE(payload.TryGetHeroCopies("HeroCopies:Rare:Raider:5", hero, amount));
    EXPECT_FALSE(hero);
    EXPECT_EQ(amount, 0);
    EXPECT_FALSE(payload.TryGetHeroCopies("HeroCopies:Epic:Raider:5", hero, amount));  // No hero bears the name.
    // The amount has to be present and a number; "five" and a missing last part are both refused.
    EXPECT_FALSE(payload.TryGetHeroCopies("HeroCopies:Epic:Raider:five", hero, amount));
    EXPECT_FALSE(payload.TryGetHeroCopies("HeroCopies:Epic:Raider", hero, amount));
}

TEST_F(ShopItemTest, EventItemCountsItsRunsPurchasesButNotAds) {
    auto item = New<EventShopItemConfig>();
    item->SetAssetPath("Events/Pack");
    item->PurchaseCount = 2;
    item->Rewards = {GemsItem().GetReward()};
    // Repeated calls must give the same reward object, so what was shown is also what is granted.
    EXPECT_EQ(item->GetReward(), item->GetReward());
    item->CompletePurchase(PriceConsumeType::ByAds);
    EXPECT_EQ(item->GetRemainPurchaseCount(), 2);
    // Gems and real money both count, which takes the remaining purchases from 2 to 0. The prefs
    // store the purchases made, not those left, until ResetPurchaseCount opens the item again.
    item->CompletePurchase(PriceConsumeType::Gems);
    item->CompletePurchase(PriceConsumeType::InApp);
    EXPECT_EQ(item->GetRemainPurchaseCount(), 0);
    EXPECT_EQ(Profile->Prefs().GetInt("Pack_PC"), 2);
    item->ResetPurchaseCount(*Profile);
    EXPECT_EQ(item->GetRemainPurchaseCount(), 2);
}

}
}
