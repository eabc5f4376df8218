/*
 * Drives a player's offers on a pinned clock, from the start of a configured offer until its
 * purchases, its bonus or its time end it. The usual path is AddConfig, which appends to the list
 * the profile was built with, then Walk, which starts what may start, then GetActiveOffers for an
 * offer to buy from. The profile is also made the current player, since the tests hand no profile
 * to the popups, the button row or the shop items. Those widgets are spawned from inline JSON and
 * checked against the same offers.
 */
#include "engine/format/DateTime.h"
#include "meta/menu/ItemListUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/EventPackLoseOfferUI.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/OfferConfig.h"
#include "meta/shop/OfferPopupConditions.h"
#include "meta/shop/OffersComponent.h"
#include "meta/shop/ShopOfferConfig.h"
#include "meta/shop/SinglePurchaseOfferUI.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// A condition the test turns on and off.
class Switch final : public IQuestCondition {
public:
    bool On = true;
    bool IsMet() const override { return On; }
};

Ref<IReward> Gold(int amount) {
    auto gold = New<GoldReward>();
    gold->SetAmount(amount);
    return gold;
}

/// Offers over a fresh player; every purchase is free, so it completes at once.
class OffersTest : public EngineTest {
protected:
    // The clock is pinned before the profile exists, so offer times count from Noon. The profile
    // gets the Config handle itself, which is why offers appended after Load are still found by
    // Walk.
    OffersTest() {
        SetNow(Noon);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>(), Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~OffersTest() override { DateTime::SetClock({}); }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    // Position in the list matters, because a group starts with its earliest entry. An empty group
    // lets the offer run beside the others, and a restart interval of 0 lets it start again once
    // its time has passed.
    Ref<OfferConfig> AddConfig(const std::string& name, const std::string& group, int purchases, int hours = 24,
                               int restartHours = 0) {
        auto config = New<OfferConfig>();
        config->SetAssetPath("Offers/" + name);
        config->Group = group;
        auto duration = New<OfferConfig::ByHours>();
        duration->Hours = hours;
        duration->RestartIntevalHours = restartHours;
        config->Duration = duration;
        for (int index = 0; index < purchases; ++index) {
            auto purchase = New<OfferConfig::Purchase>();
            purchase->Price = New<FreePrice>();
            // Amounts grow with the index so that a balance tells which purchase paid: three
            // purchases grant 100, 200 and 300 gold.
            purchase->Rewards = {Gold(100 * (index + 1))};
            config->Purchases.push_back(purchase);
        }
        Config->Offers.push_back(config);
        return config;
    }

    // Returns the ids started by this call, in callback order; offers already running are not
    // repeated. Returning true from the callback lets the walk go on to the next offer.
    std::vector<std::string> Walk() {
        std::vector<std::string> started;
        Offers().ActivateOffers(Offers().GetActiveOffers(), [&started](const Ref<OffersComponent::Offer>& offer) {
            started.push_back(offer->Id);
            return true;
        });
        return started;
    }

    OffersComponent& Offers() const { return Profile->Offers(); }

    static constexpr int32_t Noon = 1772452800;  // 2026-03-02 12:00 UTC.
    Ref<OffersConfig> Config = New<OffersConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(OffersTest, GroupStartsItsFirstOfferAndTheWalkStopsWhenTheCallerStops) {
    AddConfig("First", "Packs", 1);
    AddConfig("Second", "Packs", 1);
    AddConfig("Alone", "", 1);
    std::vector<std::string> pulled;
    // Returning false ends the walk before Alone is reached, but First is started all the same:
    // the next Walk passes over it, and over Second too, because First now holds the group's
    // place.
    Offers().ActivateOffers({}, [&pulled](const Ref<OffersComponent::Offer>& offer) {
        pulled.push_back(offer->Id);
        return false;
    });
    EXPECT_EQ(pulled, (std::vector<std::string>{"First"}));
    EXPECT_EQ(Walk(), (std::vector<std::string>{"Alone"}));
    EXPECT_EQ(Offers().OffersToShow.size(), 2u);
    EXPECT_TRUE(Walk().empty());

    // At 86401 seconds, one past the default 24 hours, both offers are over and may start anew.
    // The group begins with First again, not with Second.
    SetNow(Noon + 24 * 3600 + 1);
    EXPECT_EQ(Walk(), (std::vector<std::string>{"First", "Alone"}));
}

// A purchase can end an offer long before its hours run out, and the restart interval then counts
// from that purchase: 24 hours are configured, yet the offer is back just after 2.
TEST_F(OffersTest, ByHoursOfferEndsAtItsLastPurchaseAndRestartsAfterItsInterval) {
    const Ref<OfferConfig> config = AddConfig("Single", "", 1, 24, 2);
    ASSERT_EQ(Walk().size(), 1u);
    // Holds its own reference, because the offer leaves the active list with its purchase and is
    // still asked for its remaining time afterwards.
    const Ref<OffersComponent::Offer> offer = Offers().GetActiveOffers().front();
    const int gold = Profile->Resources().Gold();
    int received = 0;
    Offers().Buy(offer, 0, [&received](ReceivedRewards&) { ++received; });
    EXPECT_EQ(received, 1);
    EXPECT_EQ(Profile->Resources().Gold(), gold + 100);
    EXPECT_EQ(offer->RemainTime(), 0);
    EXPECT_TRUE(Offers().GetActiveOffers().empty());

    // The bound is exclusive: 7200 seconds after the purchase the offer still waits, and at 7201
    // it starts.
    SetNow(Noon + 2 * 3600);
    EXPECT_TRUE(Walk().empty());
    SetNow(Noon + 2 * 3600 + 1);
    EXPECT_EQ(Walk().size(), 1u);
}

// A bonus adds a step between buying everything and being completed. The offer keeps its remaining
// time while the bonus waits, and CollectBonus is what ends it.
TEST_F(OffersTest, OfferWithABonusRunsUntilTheBonusIsTaken) {
    const Ref<OfferConfig> config = AddConfig("Triple", "", 3);
    config->Bonus.Rewards = {Gold(1000)};
    ASSERT_EQ(Walk().size(), 1u);
    const Ref<OffersComponent::Offer> offer = Offers().GetActiveOffers().front();
    Offers().Buy(offer, 2);
    // States follows the purchase index, not the order of buying, so buying index 2 first sets the
    // last flag.
    EXPECT_EQ(offer->States, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Offers().CollectBonus(*offer));
    Offers().Buy(offer, 0);
    Offers().Buy(offer, 1);
    // Index 3 lies past the three purchases, 0 to 2, and must change nothing.
    Offers().Buy(offer, 3);
    EXPECT_TRUE(offer->AllPurchased());
    EXPECT_FALSE(offer->Completed());
    EXPECT_GT(offer->RemainTime(), 0);

    // Read after the purchases have paid their 300, 100 and 200 gold, so the difference below is
    // the bonus alone.
    const int gold = Profile->Resources().Gold();
    EXPECT_TRUE(Offers().CollectBonus(*offer));
    EXPECT_EQ(Profile->Resources().Gold(), gold + 1000);
    EXPECT_TRUE(offer->Completed());
    EXPECT_EQ(offer->RemainTime(), 0);
    EXPECT_FALSE(Offers().CollectBonus(*offer));
}

// Completion must not depend on there being something to grant. The callback still runs once, with
// an empty list, and the purchase still counts towards ending the offer.
TEST_F(OffersTest, APaidPurchaseThatGrantsNothingStillReachesItsPopup) {
    const Ref<OfferConfig> config = AddConfig("Empty", "", 1);
    config->Purchases.front()->Rewards.clear();
    ASSERT_EQ(Walk().size(), 1u);
    int completions = 0;
    Offers().Buy(Offers().GetActiveOffers().front(), 0, [&completions](ReceivedRewards& received) {
        EXPECT_TRUE(received.Rewards.empty());
        ++completions;
    });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Offers().GetActiveOffers().empty()) << "the one purchase ended the offer";
}

// No Walk runs here, so no offer is stored and the purchase is completed from its config alone.
// Index 1 pays 200 gold, and the grant does not put the offer into the active list.
TEST_F(OffersTest, PaidPurchaseOfAnOfferNoLongerStoredIsStillGranted) {
    const Ref<OfferConfig> config = AddConfig("Gone", "", 2);
    const int gold = Profile->Resources().Gold();
    EXPECT_TRUE(Offers().CompletePurchase(*config, 1));
    EXPECT_EQ(Profile->Resources().Gold(), gold + 200);
    EXPECT_TRUE(Offers().GetActiveOffers().empty());
}

TEST_F(OffersTest, DailyRewardOncePerDayWhileStored) {
    const Ref<OfferConfig> config = AddConfig("Daily", "", 1);
    config->DailyReward = Gold(50);
    ASSERT_EQ(Walk().size(), 1u);
    // A plain reference does not keep the offer alive. It holds here because nothing is bought and
    // the clock stands still, so the offer stays stored.
    OffersComponent::Offer& offer = *Offers().GetActiveOffers().front();
    EXPECT_TRUE(offer.ShowNotification());
    EXPECT_TRUE(Offers().CollectDailyReward(offer));
    EXPECT_FALSE(Offers().CollectDailyReward(offer));
    Offers().UpdateActiveDay();
    EXPECT_TRUE(Offers().CollectDailyReward(offer));
}

// A payload leads from a real-money purchase back to its index. An unknown payload gives 0, so the
// result alone does not tell it from the first purchase.
TEST_F(OffersTest, PayloadIndexFindsItsPurchaseOrTheFirst) {
    const Ref<OfferConfig> config = AddConfig("Paid", "", 3);
    for (const Ref<OfferConfig::Purchase>& purchase : config->Purchases) {
        purchase->Price = New<ShopItemConfig::InAppTier>();
    }
    config->ValidatePayloads();
    EXPECT_TRUE(TakeError("Set payload 0"));
    EXPECT_TRUE(TakeError("Set payload 1"));
    EXPECT_TRUE(TakeError("Set payload 2"));
    EXPECT_EQ(config->Purchases[2]->Name(), "2");
    EXPECT_EQ(config->GetPurchaseIndex("2"), 2);
    EXPECT_EQ(config->GetPurchaseIndex("nothing"), 0);
    EXPECT_NO_THROW(config->CheckContent());
}

// The record made by TryActivateShopOffers is what lets a shop offer show, and it remembers the
// purchase. A second activation keeps that record instead of adding one, so the bought offer stays
// hidden.
TEST_F(OffersTest, ShopOfferRecordsAreMadeOnceAndKeepTheirPurchase) {
    auto shopOffer = New<ShopOfferConfig>();
    shopOffer->SetAssetPath("Shop/Starter");
    shopOffer->Rewards = {Gold(10)};
    Config->ShopOffers = {shopOffer};
    EXPECT_FALSE(shopOffer->CanShow());
    Offers().TryActivateShopOffers();
    EXPECT_TRUE(shopOffer->CanShow());
    shopOffer->CompletePurchase(PriceConsumeType::Gems);
    EXPECT_TRUE(shopOffer->IsBought());
    Offers().TryActivateShopOffers();
    EXPECT_EQ(Offers().ShopOffers().size(), 1u);
    EXPECT_FALSE(shopOffer->CanShow());
}

TEST_F(OffersTest, StoredOffersSurviveASave) {
    AddConfig("Kept", "", 2);
    ASSERT_EQ(Walk().size(), 1u);
    Offers().Buy(Offers().GetActiveOffers().front(), 1);
    // The second profile is built over the very model that Save returned, and gets the same Config
    // so that the stored offer can be matched with its configuration. The uneven pattern false,
    // true would expose a lost or reordered state.
    auto reloaded = New<PlayerProfile>("Local", Ref<ProfileModel>(&Profile->Save()),
                                       ProfileConfigs{New<MetaResourcesConfig>(), Config});
    reloaded->Load();
    ASSERT_EQ(reloaded->Offers().GetActiveOffers().size(), 1u);
    EXPECT_EQ(reloaded->Offers().GetActiveOffers().front()->States, (std::vector<bool>{false, true}));
}

}
}

#include "meta/shop/OfferButton.h"
#include "meta/shop/OfferButtonsUI.h"
#include "presentation/localisation/Localization.h"

namespace game {
namespace {

// The limit of 2 applies to visible buttons, not to entries: the row builds C, B and A, then hides
// A, the oldest. D is added after the walk, so the row alone could start it, and the count of
// three active offers shows that it did not.
TEST_F(OffersTest, ButtonRowShowsTheNewestWithinItsLimitAndStartsNothingWhenFull) {
    Localization::LoadAtOnce();
    Config->MaxOfferButtonsInMainMenu = 2;
    AddConfig("A", "", 1);
    AddConfig("B", "", 1);
    AddConfig("C", "", 1);
    ASSERT_EQ(Walk().size(), 3u);
    AddConfig("D", "", 1);
    const Handle<OfferButtonsUI> row = SpawnWith<OfferButtonsUI>(R"({ "Template": "Shop/OfferButtons" })");
    RunFrames(1);
    ASSERT_EQ(row->Offers.size(), 3u);
    std::vector<std::string> ids;
    std::vector<bool> shown;
    for (const Handle<SceneObject>& entry : row->Offers) {
        ids.push_back(entry->GetComponent<OfferButton>()->Offer->Id);
        shown.push_back(entry->IsActiveSelf());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Offers().GetActiveOffers().size(), 3u);
}

// The offer lasts 1 hour, so at Noon + 3600 its remaining time is exactly 0 and counts as over.
TEST_F(OffersTest, TheMainMenuShowsAStartedOfferOnlyWhileItWaitsWithTimeLeft) {
    AddConfig("Alone", "", 1, 1);
    const Ref<PopupShowConditions::ShowOffer> rule = New<PopupShowConditions::ShowOffer>();
    EXPECT_FALSE(rule->UpdateShowStatus());
    ASSERT_EQ(Walk().size(), 1u);
    EXPECT_TRUE(rule->UpdateShowStatus());
    EXPECT_TRUE(rule->DoShow({}));
    SetNow(Noon + 3600);
    // Asked while the last reported status is still true, so DoShow has to check the remaining
    // time itself.
    EXPECT_FALSE(rule->DoShow({})) << "no time left";
    EXPECT_FALSE(rule->UpdateShowStatus()) << "the finished offer left the list";
}

// The same button is pressed with two different wallets. With 0 gems there is no reward and no
// callback; with 30 gems the price takes them all, 500 gold arrives and the single allowed
// purchase is used up.
TEST_F(OffersTest, EventPackOfferShowsItsItemAndSellsItThroughTheWallet) {
    Localization::LoadAtOnce();
    auto item = New<EventShopItemConfig>();
    item->SetAssetPath("Events/LostBattlePack");
    auto price = New<GemsPrice>();
    price->Value = 30;
    item->Price = price;
    item->Rewards = {Gold(500)};
    item->PurchaseCount = 1;
    const Handle<EventPackLoseOfferUI> view = SpawnWith<EventPackLoseOfferUI>(R"({
        "EventPackLoseOfferUI": { "PriceText": "Price:Text", "Rewards": "Rewards:ItemListUI", "BuyButton": "Buy:Button" },
        "Children": [
          { "Name": "Price", "Template": "UI/Kit/Label" },
          { "Name": "Rewards", "ItemListUI": { "RewardRef": "Ref" },
            "Children": [ { "Name": "Ref", "Template": "Menu/ItemIcon" } ] },
          { "Name": "Buy", "Template": "UI/Kit/GreenButton" } ] })");
    int bought = 0;
    view->SetTo(item, [&bought] { ++bought; });
    EXPECT_EQ(view->PriceText->GetText(), "30");

    view->BuyButton->onClick().Raise();
    EXPECT_EQ(bought, 0) << "the gems are short";
    EXPECT_EQ(Profile->Resources().Gold(), 0);

    Profile->Resources().AddGems(30, "Test");
    view->BuyButton->onClick().Raise();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Profile->Resources().Gold(), 500);
    EXPECT_EQ(Profile->Resources().Gems(), 0);
    EXPECT_EQ(item->GetRemainPurchaseCount(), 0);
}

// The scene binds the former price but no current one, so Init has to handle the two texts
// independently.
TEST_F(OffersTest, OnePurchasePopupWithoutAPriceTextStillShowsTheFormerPrice) {
    Localization::LoadAtOnce();
    const Ref<OfferConfig> config = AddConfig("Former", "", 1);
    config->Purchases.front()->PreviousPriceTier = 5;
    ASSERT_EQ(Walk().size(), 1u);
    const Handle<SinglePurchaseOfferUI> popup = SpawnWith<SinglePurchaseOfferUI>(R"({ "Template": "UI/Kit/Popup",
        "SinglePurchaseOfferUI": { "ModalWindow": ".:ModalWindow", "BonusPercentString": "offer_ui.bonus_percent",
          "PreviousPriceText": "Former:Text" },
        "Children": [ { "Name": "Former", "Template": "UI/Kit/Label", "Parent": "Body" } ] })");
    popup->Init(Offers().GetActiveOffers().front());
    EXPECT_TRUE(popup->PreviousPriceText->GetSceneObject().IsActiveSelf());
}

// The reward is taken through the popup, so both the balance and the marker are checked. The
// second call must leave the balance 50 above the start.
TEST_F(OffersTest, TheOnePurchasePopupTakesTheDailyRewardOnceAndHidesItsMarker) {
    Localization::LoadAtOnce();
    const Ref<OfferConfig> config = AddConfig("Daily", "", 1);
    config->DailyReward = Gold(50);
    ASSERT_EQ(Walk().size(), 1u);
    const Handle<SinglePurchaseOfferUI> popup = SpawnWith<SinglePurchaseOfferUI>(R"({ "Template": "UI/Kit/Popup",
        "SinglePurchaseOfferUI": { "ModalWindow": ".:ModalWindow", "BonusPercentString": "offer_ui.bonus_percent",
          "DailyReward": "Daily" },
        "Children": [ { "Name": "Daily", "Parent": "Body" } ] })");
    popup->Init(Offers().GetActiveOffers().front());
    const int32_t before = Profile->Resources().Gold();

    popup->CollectDailyReward();
    EXPECT_EQ(Profile->Resources().Gold(), before + 50);
    EXPECT_FALSE(popup->DailyReward->IsActiveSelf());

    popup->CollectDailyReward();
    EXPECT_EQ(Profile->Resources().Gold(), before + 50) << "once a day";
}

}
}
