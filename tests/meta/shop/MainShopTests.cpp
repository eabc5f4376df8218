/*
 * Checks the main shop over a real player profile: which categories raise a badge, what a purchase
 * grants, how the daily gifts open in turn, and how the shop screen and its tab bar follow the
 * profile. Some tests build a small config by hand and ask it directly, while others spawn the
 * game's shop template and press its cards. Both kinds rely on the fixture, which loads a player,
 * makes it the current one and pins the clock. Tests that need another day move that clock by
 * whole days from the same noon.
 */
#include "engine/format/DateTime.h"
#include "engine/scene/Scenes.h"
#include "meta/menu/ShowNotificationUI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/powerfund/PowerFundUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/MainShopCategoryUI.h"
#include "meta/shop/MainShopComponent.h"
#include "meta/shop/MainShopConfig.h"
#include "meta/shop/MainShopItemDailyUI.h"
#include "meta/shop/MainShopNotification.h"
#include "meta/shop/MainShopScreen.h"
#include "meta/shop/ShopItemRewardByBuyCountConfig.h"
#include "meta/shop/ShopTabs.h"
#include "meta/shop/ShopsConfig.h"
#include "meta/shop/ShopsTabButton.h"
#include "meta/shop/WalletPrices.h"
#include "meta/vip/VipShopUI.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/TabBarUI.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"
#include "support/ProductsStore.h"

namespace game {
namespace {

/// A condition the test turns on and off.
class Switch final : public IQuestCondition {
public:
    bool On = false;
    bool IsMet() const override { return On; }
};

/// A badge condition the test sets.
class FixedNotification final : public NotificationConditions::INotificationCondition {
public:
    explicit FixedNotification(bool met) : Met(met) {}
    bool Met = false;
    bool IsMet() override { return Met; }
};

/// An item that the test can make invalid.
class ValidityItem final : public ShopItemConfig {
public:
    // Read again on each IsValid call, so a test can flip it after the screen is built and the
    // next refresh sees the change.
    bool Valid = true;
    Ref<IReward> GetReward() override { return GemsOf(1); }
    bool IsValid() const override { return Valid; }

    static Ref<IReward> GemsOf(int amount) {
        auto gems = New<GemsReward>();
        gems->SetAmount(amount);
        return gems;
    }
};

// Stands for an item whose purchase is used up: the price is free, but neither of its two flags
// lets it be bought or consumed. The ads test uses it too, because it leaves ads as the only way
// to get the item.
Ref<ShopItemConfig> BoughtItem() {
    auto item = New<ValidityItem>();
    auto adsOnly = New<FreePrice>();
    adsOnly->CanBuyFlag = false;
    adsOnly->CanConsume = false;
    item->Price = adsOnly;
    return item;
}

// Leaves the flags of the free price at their defaults, which the badge tests count on to make the
// item available.
Ref<ShopItemConfig> NotBoughtItem() {
    auto item = New<ValidityItem>();
    auto free = New<FreePrice>();
    item->Price = free;
    return item;
}

/// A player of the game's own start, whose shop is the game's own, at noon of a fixed day.
class MainShopTest : public EngineTest {
protected:
    // The clock is pinned before the profile is created and loaded, so a date read during Load is
    // already the fixed noon. The profile becomes the current one only after Load, so the screens
    // that the tests spawn later find it filled.
    MainShopTest() {
        Localization::LoadAtOnce();
        SetNow(Noon);
        const Ref<PlayerProfileContainer> start = Assets::Require<PlayerProfileContainer>("InitPlayer");
        Profile = New<PlayerProfile>("Local", start->InitConfig.GetInitSave(), start->Configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // Hands DateTime an empty clock, so that the pinned time does not outlast the test.
    ~MainShopTest() override { DateTime::SetClock({}); }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    // Gives the config that the profile itself holds, not a copy, so a change made through it
    // shows in a screen opened afterwards and has to be undone by the test. Shops must be set,
    // which is not so for a profile made without shop configs.
    MainShopConfig& Shop() const { return *Profile->MainShop().Shops->MainShopConfig; }

    Handle<MainShopScreen> OpenShop() const { return SpawnWith<MainShopScreen>(R"({ "Template": "Shop/ShopTab" })"); }

    // Reads what the scene shows rather than what the config says, one entry per card in display
    // order. Pass only the daily block, since each card is cast to the daily kind and its Locked
    // object is read without a check.
    static std::vector<bool> LockedCards(const MainShopCategoryUI& daily) {
        std::vector<bool> locked;
        for (const Handle<MainShopItemUI>& card : daily.Items) {
            locked.push_back(Cast<MainShopItemDailyUI>(card)->Locked->IsActiveSelf());
        }
        return locked;
    }

    static constexpr int32_t Noon = 1772452800;  // 2026-03-02 12:00 UTC.
    Ref<PlayerProfile> Profile;
};

TEST_F(MainShopTest, DailyChainTakesPartInBadgesUpToItsSecondItemNotBought) {
    struct Case {
        std::vector<bool> bought;
        size_t considered;
    };
    // The chain counts up to, but without, its second item not bought. In the first case the items
    // not bought are at indexes 1 and 3, so indexes 0 to 2 count, which makes 3. With {false,
    // false} the second one is at index 1, leaving 1. With none left to buy the whole chain
    // counts.
    const std::vector<Case> cases = {
        {{true, false, true, false, false}, 3},
        {{false, false}, 1},
        {{true, true}, 2},
        {{}, 0},
    };
    for (const Case& c : cases) {
        MainShopConfig::DailyCategory daily;
        for (bool bought : c.bought) {
            daily.Items.push_back(bought ? BoughtItem() : NotBoughtItem());
        }
        EXPECT_EQ(daily.GetItemsForNotifications().size(), c.considered) << c.bought.size();
        // The cut applies to badges alone: GetItems still gives the full chain.
        EXPECT_EQ(daily.GetItems().size(), c.bought.size());
    }
}

TEST_F(MainShopTest, GeneralBadgeFollowsShownCategoriesAndPricesThatNotify) {
    MainShopConfig shop;
    auto category = New<MainShopConfig::Category>();
    auto condition = New<Switch>();
    // The test keeps its own reference to the condition, so it can switch the category on after
    // the shop is put together.
    category->Condition = condition;
    category->Items = {NotBoughtItem()};
    shop.Categories = {category};
    // The item is free and available, yet a category whose condition is not met raises no badge.
    EXPECT_FALSE(shop.NeedShowNotification());
    condition->On = true;
    EXPECT_TRUE(shop.NeedShowNotification());

    auto gems = New<GemsPrice>();
    gems->Value = 1;
    category->Items.front()->Price = gems;
    // The gems are added so that the missing badge can't be blamed on an empty wallet: a price of
    // 1 gem is affordable and still does not notify. The category stays switched on, so the price
    // alone makes the difference.
    Profile->Resources().AddGems(100, "Test");
    EXPECT_FALSE(shop.NeedShowNotification());
    // An item without a price must be passed over quietly instead of being dereferenced.
    category->Items.front()->Price = nullptr;
    EXPECT_FALSE(shop.NeedShowNotification());
}

TEST_F(MainShopTest, AdsBadgeNeedsItsUnlockAndAnAd) {
    MainShopConfig shop;
    auto unlocked = New<Switch>();
    shop.AdsNotificationUnlocked = unlocked;
    auto category = New<MainShopConfig::Category>();
    Ref<ShopItemConfig> item = BoughtItem();
    item->SetAssetPath("Shop/AdsGift");
    auto ads = New<ShopItemConfig::PurchaseByAds>();
    ads->BuyForAdsCountReal = 3;
    item->ByAds = ads;
    category->Items = {item};
    shop.Categories = {category};
    // Makes sure the item itself is on offer for ads. The two refusals below then come from the
    // shop's own gates: first the unlock, then the lack of an ad.
    ASSERT_TRUE(item->CanBuyForAds());
    EXPECT_FALSE(shop.NeedShowAdsNotification());
    unlocked->On = true;
    // No rewarded ad can be shown in this build, so the badge stays off.
    EXPECT_FALSE(shop.NeedShowAdsNotification());
}

TEST_F(MainShopTest, GameShopListsPlainAndDailyItemsAsProducts) {
    const std::vector<Ref<IPurchaseProduct>> products = Profile->MainShop().GetPurchaseProducts();
    size_t expected = 0;
    for (const Ref<MainShopConfig::ICategory>& category : Shop().Categories) {
        // Counts the categories that are a Category or derive from it. Other implementations of
        // ICategory are left out of the expected number.
        if (dynamic_cast<MainShopConfig::Category*>(category.Get())) {
            expected += category->GetItems().size();
        }
    }
    // Without this check a shop with no items would pass the comparison below as 0 equal to 0.
    EXPECT_GT(expected, 0u);
    EXPECT_EQ(products.size(), expected);

    // This profile gets the resources config and nothing else, so its shop component has no Shops
    // and has to answer with an empty list.
    const auto bare = New<PlayerProfile>("Bare", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
    EXPECT_FALSE(bare->MainShop().Shops);
    EXPECT_TRUE(bare->MainShop().GetPurchaseProducts().empty());
}

TEST_F(MainShopTest, BuyCountRewardStepsUpWithPurchasesSharingTheirKey) {
    ShopItemRewardByBuyCountConfig item;
    item.SetAssetPath("Shop/Steps");
    item.KeyBuyCount = "StepsCount";
    item.Reward = ValidityItem::GemsOf(1);
    // The second number of each step is the total purchase count at which the step ends, not how
    // many times it is granted. Count 0 gives 100, counts 1 and 2 give 30, counts 3 to 9 give 10,
    // and from count 10 on the plain Reward of 1 is used.
    item.Rewards = {{ValidityItem::GemsOf(100), 1}, {ValidityItem::GemsOf(30), 3}, {ValidityItem::GemsOf(10), 10}};
    std::vector<int> granted;
    for (int purchase = 0; purchase < 12; ++purchase) {
        // The reward is read before the purchase is completed, because completing it raises the
        // count that picks the step.
        granted.push_back(item.GetReward()->Amount());
        item.CompletePurchase(PriceConsumeType::Gems);
    }
    EXPECT_EQ(granted, (std::vector<int>{100, 30, 30, 10, 10, 10, 10, 10, 10, 10, 1, 1}));
    EXPECT_EQ(Profile->Prefs().GetInt("StepsCount"), 12);

    // With an increment of 0 the purchase leaves the stored count at 2, so the reward is still 30.
    // Had the count risen to 3, the next step would give 10.
    item.IncrementBuyAmount = 0;
    Profile->Prefs().SetInt("StepsCount", 2);
    item.CompletePurchase(PriceConsumeType::ByAds);
    EXPECT_EQ(item.GetReward()->Amount(), 30);
}

TEST_F(MainShopTest, DailyGiftsOpenOneByOneAndStayTakenForTheDay) {
    const Handle<MainShopScreen> screen = OpenShop();
    ASSERT_FALSE(screen->Categories.empty());
    const auto found = std::find_if(screen->Categories.begin(), screen->Categories.end(),
                                    [](const auto& block) { return block->CategoryType == CategoryType::Daily; });
    ASSERT_NE(found, screen->Categories.end());
    const Handle<MainShopCategoryUI> daily = *found;
    ASSERT_EQ(daily->Items.size(), 3u);
    daily->Refresh();
    // At the start of the day only the first gift is open, and each later one waits for the gift
    // before it.
    EXPECT_EQ(LockedCards(*daily), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(Shop().NeedShowNotification());

    const int gold = Profile->Resources().Gold();
    // Raises the button's own click event, so the purchase takes the same path as a press by the
    // player.
    daily->Items[0]->Button->onClick().Raise();
    EXPECT_GT(Profile->Resources().Gold(), gold);
    EXPECT_EQ(LockedCards(*daily), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(daily->Items[0]->IsBoughtPanel->IsActiveSelf());

    const int afterFirst = Profile->Resources().Gold();
    // A second press on a gift already taken must not pay out again.
    daily->Items[0]->Button->onClick().Raise();
    EXPECT_EQ(Profile->Resources().Gold(), afterFirst);
    // The third card is still locked, so pressing it must change nothing. If it were granted here,
    // the order of the chain would be broken.
    daily->Items[2]->Button->onClick().Raise();
    EXPECT_EQ(LockedCards(*daily), (std::vector<bool>{false, false, true}));

    daily->Items[1]->Button->onClick().Raise();
    daily->Items[2]->Button->onClick().Raise();
    EXPECT_EQ(LockedCards(*daily), (std::vector<bool>{false, false, false}));

    // Moves to noon of the next day, when the gifts start over with the first one open.
    SetNow(Noon + 86400);
    screen->Refresh();
    // The block is looked up again because a refresh of the screen may replace its blocks, which
    // would leave the earlier handle pointing at an old one.
    const auto nextDay = std::find_if(screen->Categories.begin(), screen->Categories.end(),
                                      [](const auto& block) { return block->CategoryType == CategoryType::Daily; });
    ASSERT_NE(nextDay, screen->Categories.end());
    (*nextDay)->Refresh();
    EXPECT_EQ(LockedCards(**nextDay), (std::vector<bool>{false, true, true}));
}

TEST_F(MainShopTest, AGemsPacksDoubledMarkGoesOnceItsPurchaseIsRecorded) {
    const Handle<MainShopScreen> screen = OpenShop();
    Handle<MainShopItemUI> small;
    for (const Handle<MainShopItemUI>& card : screen->ShopItems) {
        // A card may have no item, so Item is tested before its Id is read.
        if (card->Item && card->Item->Id() == "GemsSmall") {
            small = card;
        }
    }
    ASSERT_TRUE(small);
    ASSERT_TRUE(small->DoubleFirstPurchasePanel->IsActiveSelf());

    auto purchase = New<Purchaser::Purchase>();
    purchase->Id = "GemsSmall";
    purchase->Tier = 2;
    purchase->TransactionId = "order-1";
    // No refresh is asked for after this call, so the card has to notice the recorded purchase by
    // itself.
    Profile->Purchases().AddCompletedPurchaseTransaction(purchase);
    EXPECT_FALSE(small->DoubleFirstPurchasePanel->IsActiveSelf());
}

TEST_F(MainShopTest, AGemsPackPaidWhileTheGameWasClosedIsGrantedAndRecordedOnce) {
    auto purchase = New<Purchaser::Purchase>();
    purchase->Id = "GemsMedium";
    purchase->Tier = 5;
    purchase->TransactionId = "order-late";
    // The store is put in place before the queued purchase is completed, since the pack is looked
    // up among its products.
    Purchaser::SetImplementation(ProductsStore::OfCurrentPlayer(), true);
    const int gems = Profile->Resources().Gems();
    Profile->Purchases().QueueCompletedPurchase(purchase);
    EXPECT_TRUE(Profile->Purchases().TryCompletePurchase());
    // The pack holds 330 gems and this is its first purchase, so 660 are added.
    EXPECT_EQ(Profile->Resources().Gems(), gems + 2 * 330) << "the first purchase of the pack is doubled";
    EXPECT_TRUE(Scenes::FindObject("RewardsPopup"));
    EXPECT_TRUE(Profile->Purchases().IsPurchaseCompleted("order-late"));
    const size_t records = Profile->Purchases().GetPurchases().size();

    // Queues the same transaction again. Its id is already recorded, so it is refused, and neither
    // the gems nor the list of records may grow.
    Profile->Purchases().QueueCompletedPurchase(purchase);
    EXPECT_FALSE(Profile->Purchases().TryCompletePurchase());
    EXPECT_EQ(Profile->Resources().Gems(), gems + 2 * 330);
    EXPECT_EQ(Profile->Purchases().GetPurchases().size(), records);
}

TEST_F(MainShopTest, InvalidCardRebuildsEveryBlock) {
    auto item = New<ValidityItem>();
    auto category = New<MainShopConfig::Category>();
    category->CategoryType = CategoryType::Gold;
    // Borrows the block prefab of the last existing category, so the added one can be drawn
    // without a prefab of its own.
    category->CategoryUIPrefab = Shop().Categories.back()->CategoryUI();
    category->Items = {item};
    Shop().Categories.push_back(category);
    const Handle<MainShopScreen> screen = OpenShop();
    const size_t blocks = screen->Categories.size();
    const Handle<MainShopCategoryUI> first = screen->Categories.front();
    screen->Refresh();
    // While all cards are valid, a refresh keeps the existing blocks, which shows as the same
    // handle.
    EXPECT_EQ(screen->Categories.front(), first);

    item->Valid = false;
    screen->Refresh();
    EXPECT_EQ(screen->Categories.size(), blocks);
    // The first block belongs to another category than the invalid item, so its new handle proves
    // that the rebuild covers more than the affected block. The block count is unchanged, so the
    // category is not dropped.
    EXPECT_NE(screen->Categories.front(), first);
    // Removes the category added above from the profile's config. This relies on it still being
    // the last one.
    Shop().Categories.pop_back();
}

}
}

#include "meta/heroes/EquipmentClass.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/shop/RandomByDayShopItemRewardConfig.h"

#include <set>

namespace game {
namespace {

TEST_F(MainShopTest, ByDayBlueprintsStayTheSameAllDayAndComeFromTheDrawableClasses) {
    RandomByDayShopItemRewardConfig item;
    auto blueprint = New<RandomByDayShopItemRewardConfig::Blueprint>();
    blueprint->Count = MinMaxInt(2, 6);
    item.Reward = blueprint;
    std::set<std::string> seen;
    for (int day = 0; day < 20; ++day) {
        // Steps from noon to noon, so each pass falls on its own calendar day.
        SetNow(Noon + day * 86400);
        const Ref<IReward> first = item.GetReward();
        // Asks twice within one day: caption and amount must both match, so the draw has to depend
        // on the day and not on the number of calls.
        const Ref<IReward> again = item.GetReward();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Caption(), again->Caption());
        EXPECT_EQ(first->Amount(), again->Amount());
        EXPECT_GE(first->Amount(), 1);
        seen.insert(first->Caption());
    }
    // Guards against a draw that is stable merely because it gives the same blueprint on all
    // twenty days.
    EXPECT_GT(seen.size(), 1u);
    EXPECT_FALSE(seen.contains(Profile->Resources().Config()->GetBlueprint(EquipmentClass::RangedWeapon)->Caption()));
}

TEST_F(MainShopTest, TheShopBarTurnsToTheFirstGeneralBadgeElseTheFirstAdsBadge) {
    const Handle<ShopTabs> tabs = SpawnWith<ShopTabs>(R"({ "Template": "Shop/ShopTab" })");
    ASSERT_EQ(tabs->Tabs.size(), 3u);
    EXPECT_EQ(tabs->TabBarIndexesByType.at(ShopType::PowerFund), 2);
    EXPECT_TRUE(tabs->MainShopUI->GetSceneObject().IsActiveInHierarchy());
    // Replaces both conditions of a tab's badge with fixed answers, so the choice of tab depends
    // on the test and not on the state of the profile.
    const auto setBadge = [&](int tab, bool general, bool ads) {
        const Handle<ShowNotificationUI> badge = tabs->Tabs[tab]->NotificationUI;
        badge->ShowGeneralCondition = New<FixedNotification>(general);
        badge->ShowAdsCondition = New<FixedNotification>(ads);
    };
    setBadge(0, false, false);
    setBadge(1, false, true);
    setBadge(2, true, false);
    // The ads badge is on tab 1 and the general badge on tab 2. The general one wins although it
    // comes later in the bar.
    tabs->TrySelectShopWithNotification();
    EXPECT_TRUE(tabs->PowerFundUI->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(tabs->VipShopUI->GetSceneObject().IsActiveInHierarchy());

    setBadge(2, false, false);
    // With no general badge left, the ads badge on tab 1 decides.
    tabs->TrySelectShopWithNotification();
    EXPECT_TRUE(tabs->VipShopUI->GetSceneObject().IsActiveInHierarchy());
    setBadge(1, false, false);
    tabs->TrySelectShopWithNotification();  // No badge: the selection stays.
    EXPECT_TRUE(tabs->VipShopUI->GetSceneObject().IsActiveInHierarchy());
    tabs->SelectShop(static_cast<ShopType>(1));
    EXPECT_TRUE(tabs->VipShopUI->GetSceneObject().IsActiveInHierarchy());
    tabs->SelectShop(ShopType::Main);
    EXPECT_FALSE(tabs->VipShopUI->GetSceneObject().IsActiveInHierarchy());

    MainShopNotification unknown;
    unknown.Type = static_cast<NotificationType>(2);
    // A notification type without a rule is an error for the caller and must not pass for a badge
    // that is merely off.
    EXPECT_THROW(unknown.IsMet(), std::out_of_range);
}

}
}

namespace game {
namespace {

TEST_F(MainShopTest, AShopTabOutsideItsBarOrOfAShopTakenAlreadyIsReportedAndOpensNothing) {
    // Overrides the third tab so that it asks for the same shop as the second. The second keeps
    // its place at index 1, and the power fund is left without an entry.
    const Handle<ShopTabs> repeated = SpawnWith<ShopTabs>(R"({ "Template": "Shop/ShopTab",
        "Overrides": { "FundTab": { "ShopsTabButton": { "ShopType": "Vip" } } } })");
    EXPECT_TRUE(TakeError("opens a shop that another tab opens already"));
    EXPECT_EQ(repeated->TabBarIndexesByType.at(ShopType::Vip), 1) << "the first tab of a shop keeps it";
    EXPECT_FALSE(repeated->TabBarIndexesByType.contains(ShopType::PowerFund));

    // Puts a button on the badge inside the tab and points the tab at it. That button is not one
    // of the bar's own, so the tab gets no index and only the other two are registered.
    const Handle<ShopTabs> outside = SpawnWith<ShopTabs>(R"({ "Template": "Shop/ShopTab",
        "Overrides": { "Bar/FundTab/Badge": { "Button": {} },
            "FundTab": { "ShopsTabButton": { "Button": "Bar/FundTab/Badge:Button" } } } })");
    EXPECT_TRUE(TakeError("has no button in its bar"));
    EXPECT_EQ(outside->TabBarIndexesByType.size(), 2u);
}

}
}
