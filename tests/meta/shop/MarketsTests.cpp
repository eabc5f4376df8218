/*
 * Checks the gems market: how time is divided into numbered periods, how a redraw fills fixed and
 * random slots, and how limits, discounts and saved draws behave. The fixture builds a small
 * config by hand, opens a player over it and pins the clock inside period 3. A new market has not
 * drawn for that period yet, so tests that buy or save first ask for a redraw. The last test swaps
 * in a market that never moves on, to check the view by itself.
 */
#include "engine/format/DateTime.h"
#include "engine/math/Random.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/GemsMarketComponent.h"
#include "meta/shop/MarketUI.h"
#include "meta/shop/ShopRandom.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

Ref<IReward> Gold(int amount) {
    auto gold = New<GoldReward>();
    gold->SetAmount(amount);
    return gold;
}

Ref<GemsPrice> Gems(int amount) {
    auto price = New<GemsPrice>();
    price->Value = amount;
    return price;
}

// The type parameter lets the same helper make plain entries for fixed slots and weighted ones for
// the random pool. A limit of 0 means the product can be bought without end.
template <class T = CommonMarketProductInfo>
Ref<T> Info(int goldAmount, int gemsPrice, int limit) {
    auto info = New<T>();
    info->Reward = Gold(goldAmount);
    info->Price = Gems(gemsPrice);
    info->SellLimit = limit;
    return info;
}

/// A market that stays in one period whatever the clock says, to show the view's guard.
class StuckMarket final : public IMarketProvider {
public:
    // Counts the requests for a redraw, which is all the test needs to know about the view.
    int SetUps = 0;

    MarketType Type() const override { return MarketType::Gems; }
    bool IsUnlocked() const override { return true; }
    std::string GetTitle() const override { return "Stuck"; }
    std::string GetTabTitle() const override { return "Stuck"; }
    Ref<engine::Sprite> GetSplashImage() const override { return nullptr; }
    bool HasCounter() const override { return false; }
    Ref<engine::Sprite> GetCounterIcon() const override { return nullptr; }
    std::string GetCounterAmountUI() const override { return {}; }
    void GoToCounter() const override {}
    bool HasTimer() const override { return true; }
    // Stays at zero while HasTimer is true, so the view finds the period over each time it looks.
    int32_t GetRemainTime() const override { return 0; }
    std::vector<Ref<IMarketProduct>> GetProducts() const override { return {}; }
    bool HasRefreshButton() const override { return false; }
    Ref<IPrice> GetRefreshPrice() const override { return nullptr; }
    void RefreshProductsPaid() override {}
    // Records the call but starts no new period. A view that repeated the request until time
    // remained would never return.
    void TryRefreshProductsByTime() override { ++SetUps; }
};

/// A gems market of two fixed slots and two random ones, over a fresh player.
class MarketsTest : public EngineTest {
protected:
    // The config is filled before Open, which hands it to the profile. The two slots marked true
    // carry no product of their own and draw from the pool of three. The clock stands 10 seconds
    // into the fourth day, which is period 3 because periods count from 0.
    MarketsTest() {
        Localization::LoadAtOnce();
        Config->StartTimestamp = Start;
        Config->RefreshTime = 86400;
        Config->Products = {{false, Info(100, 10, 1)}, {false, Info(200, 5, 0)}, {true, nullptr}, {true, nullptr}};
        Config->RandomProducts = {Info<CommonMarketProductInfoWithWeight>(300, 3, 1),
                                  Info<CommonMarketProductInfoWithWeight>(400, 3, 1),
                                  Info<CommonMarketProductInfoWithWeight>(500, 3, 1)};
        SetNow(Start + 86400 * 3 + 10);
        Open(New<ProfileModel>());
    }
    ~MarketsTest() override { DateTime::SetClock({}); }

    // Builds a new player over the given model and the same config. Calling it again with a saved
    // model plays the part of a restart.
    void Open(Ref<ProfileModel> model) {
        Profile = New<PlayerProfile>("Local", model, ProfileConfigs{New<MetaResourcesConfig>(), Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    GemsMarketComponent& Market() const { return Profile->GemsMarket(); }

    static constexpr int32_t Start = 1767225600;  // 2026-01-01 00:00 UTC.
    Ref<GemsMarketConfig> Config = New<GemsMarketConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(MarketsTest, PeriodNumbersAndRemainingTime) {
    EXPECT_EQ(Market().DesiredNum(), 3);
    EXPECT_EQ(Market().ActiveNum(), 0);
    EXPECT_EQ(Market().RemainTime(), 0);
    Market().TryRefreshProductsByTime();
    EXPECT_EQ(Market().ActiveNum(), 3);
    // The period starts on its boundary, three whole days after Start, and not at the moment of
    // the redraw. Ten seconds have passed, so 86390 of 86400 remain.
    EXPECT_EQ(Market().StartTimestamp(), Start + 259200);
    EXPECT_EQ(Market().RemainTime(), 86390);

    // The clock goes back two days, and the market follows it to the lower period 1 instead of
    // keeping 3.
    SetNow(Start + 86400 + 5);
    Market().TryRefreshProductsByTime();
    EXPECT_EQ(Market().ActiveNum(), 1);
}

TEST_F(MarketsTest, DiscountRoundsHalfToEvenAndNeverBelowOne) {
    struct Case {
        int price;
        int discount;
        int expected;
    };
    // Halves go to the even number: 5 less 50% is 2.5 and gives 2, 3 less 50% is 1.5 and gives 2,
    // and 5 less 30% is 3.5 and gives 4. Results under one are raised to 1, as with 1 less 90%,
    // and -5 leaves the price at 9.
    const std::vector<Case> cases = {{5, 50, 2},  {3, 50, 2},  {5, 30, 4}, {1, 90, 1},
                                     {7, 100, 1}, {9, 150, 1}, {9, -5, 9}};
    for (const Case& c : cases) {
        CommonMarketProduct product(Market(), 0, Info(1, c.price, 0));
        product.SetDiscountAmount(c.discount);
        EXPECT_EQ(product.PriceWithAmount->Amount(), c.expected) << c.price << " " << c.discount;
        EXPECT_EQ(Cast<GemsPrice>(Config->Products[0].Specific->Price)->Value, 10);
    }
    auto fixed = Info(1, 8, 0);
    fixed->DoNotApplyDiscount = true;
    CommonMarketProduct untouched(Market(), 0, fixed);
    untouched.SetDiscountAmount(50);
    EXPECT_EQ(untouched.PriceWithAmount->Amount(), 8);
    EXPECT_FALSE(untouched.HasDiscount());
}

TEST_F(MarketsTest, SellLimitHoldsUntilRedrawAndFailedPaymentsChangeNothing) {
    Market().TryRefreshProductsByTime();
    // Brings the wallet to exactly 100 gems whatever the player started with.
    Profile->Resources().AddGems(100 - Profile->Resources().Gems(), "Test");
    const Ref<CommonMarketProduct> limited = Market().Products[0];
    const int price = limited->PriceWithAmount->Amount();
    ASSERT_TRUE(limited->Buy());
    EXPECT_EQ(Profile->Resources().Gems(), 100 - price);
    EXPECT_TRUE(limited->IsSoldOut());
    EXPECT_FALSE(Market().BuyProduct(0));
    // There are four slots, so index 7 must be refused rather than read.
    EXPECT_FALSE(Market().BuyProduct(7));

    for (int purchase = 0; purchase < 3; ++purchase) {
        EXPECT_TRUE(Market().BuyProduct(1)) << purchase;
    }
    EXPECT_FALSE(Market().Products[1]->IsSoldOut());

    // Empties the wallet, so the next attempt fails on payment. The sold count stays at 3 because
    // a failed purchase is not counted.
    Profile->Resources().AddGems(-Profile->Resources().Gems(), "Test");
    EXPECT_FALSE(Market().BuyProduct(1));
    EXPECT_EQ(Market().GetSoldCount(1), 3);

    // A price of zero lets the empty wallet pay for the redraw. The period stays 3, but the
    // sold-out slot is on sale again.
    Config->RefreshPrice = Gems(0);
    Market().RefreshProductsPaid();
    EXPECT_EQ(Market().ActiveNum(), 3);
    EXPECT_FALSE(Market().Products[0]->IsSoldOut());
}

TEST_F(MarketsTest, RandomSlotsDrawDistinctEntriesAndSurviveASave) {
    Market().TryRefreshProductsByTime();
    const int first = Market().Products[2]->Reward->Amount();
    const int second = Market().Products[3]->Reward->Amount();
    // The pool's three amounts all differ, so equal amounts would mean that one entry was drawn
    // twice.
    EXPECT_NE(first, second);
    Market().BeforeSave();
    const CommonMarketModel& saved = Market().MarketModel();
    EXPECT_EQ(saved.Rmk, (std::vector<int32_t>{2, 3}));

    Open(Ref<ProfileModel>(&Profile->Save()));
    EXPECT_EQ(Market().Products[2]->Reward->Amount(), first);
    EXPECT_EQ(Market().Products[3]->Reward->Amount(), second);
}

TEST_F(MarketsTest, LoadRedrawsAVanishedPoolEntryAndDropsSlotsNoLongerRandom) {
    CommonMarketModel& model = Market().MarketModel();
    // Maps slots to pool entries. Slot 1 is now a fixed slot, entry 9 lies beyond the pool of
    // three, and only slot 3 with entry 1 is still good.
    model.RandomProducts = {{1, 0}, {2, 9}, {3, 1}};
    model.StoreMaps();
    Open(Ref<ProfileModel>(&Profile->Save()));
    const auto& drawn = Market().MarketModel().RandomProducts;
    EXPECT_FALSE(drawn.contains(1));
    EXPECT_EQ(drawn.at(3), 1);
    // Slot 2 is drawn anew and may not repeat entry 1, which slot 3 holds, so only 0 or 2 can come
    // out.
    EXPECT_NE(drawn.at(2), 1);
    EXPECT_LT(drawn.at(2), 3);
}

TEST_F(MarketsTest, DiscountsGoOnlyToProductsThatTakeThem) {
    Config->DiscountsCount = MinMaxInt(2, 3);
    Config->Discounts = {{40, 1}};
    for (const auto& slot : Config->Products) {
        if (slot.Specific) {
            slot.Specific->DoNotApplyDiscount = true;
        }
    }
    Market().RefreshProducts();
    int discounted = 0;
    for (const Ref<CommonMarketProduct>& product : Market().Products) {
        discounted += product->HasDiscount() ? 1 : 0;
        EXPECT_EQ(product->HasDiscount(), !product->Info->DoNotApplyDiscount);
    }
    // Both fixed products refuse discounts, which leaves the two random slots to take them.
    EXPECT_EQ(discounted, 2);
}

TEST_F(MarketsTest, RedrawsLeaveTheGameSequenceWhereItWasAndRepeatFromTheSameSeed) {
    Config->DiscountsCount = MinMaxInt(1, 2);
    Config->Discounts = {{10, 1}, {40, 1}};
    const auto redraw = [this] {
        std::vector<int> drawn;
        for (int pass = 0; pass < 4; ++pass) {
            Market().RefreshProducts();
            for (const Ref<CommonMarketProduct>& product : Market().Products) {
                // Packs reward and discount into one number: 300 gold at 40% off becomes 30040.
                // Discounts here stay below 100, so two different results can't collide.
                drawn.push_back(product->Reward->Amount() * 100 + product->DiscountAmount);
            }
        }
        return drawn;
    };
    // Notes the first two values of the game's sequence for this seed. After seeding it again and
    // redrawing, the same two must come next, which fails if the market takes even one number from
    // that sequence.
    engine::Random::SeedRun(7);
    const int untouchedSeed = engine::Random::NextSeed();
    const float untouchedDraw = engine::Random::Value();

    engine::Random::SeedRun(7);
    ShopRandom::Seed(11);
    const std::vector<int> first = redraw();
    EXPECT_EQ(engine::Random::NextSeed(), untouchedSeed);
    EXPECT_EQ(engine::Random::Value(), untouchedDraw);

    ShopRandom::Seed(11);
    EXPECT_EQ(redraw(), first);
}

TEST_F(MarketsTest, ViewOfAPeriodThatStaysOverDrawsOnceATick) {
    const Handle<MarketUI> view = SpawnWith<MarketUI>(R"({ "Template": "Shop/MarketsPopup" })");
    auto stuck = New<StuckMarket>();
    view->SetTo(stuck);
    // Showing the market asks for one redraw, and each timer tick for one more, even though time
    // is still up afterwards.
    EXPECT_EQ(stuck->SetUps, 1);
    view->RefreshTimer();
    EXPECT_EQ(stuck->SetUps, 2);
    EXPECT_EQ(view->TimerText->GetText(), "00:00");
}

}
}
