/*
 * Checks the offers shown when a player lacks a resource: what the popup displays, how its
 * purchase is granted or fails, and how payloads tie a payment back to a pack. The fixture loads
 * the game's offers and a new player who holds 20 gems and 100 gold, and the expected totals build
 * on those amounts. Payloads matter because an interrupted purchase is granted by its payload
 * alone, so each plain pack needs a distinct one.
 */
#include "engine/ui/Image.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/RewardsPanelUI.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/NotEnoughtOfferUI.h"
#include "meta/shop/OffersConfig.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/HeldStore.h"

namespace game {
namespace {

/// The game's own offers over a new player of the game's own start.
class NotEnoughtOfferTest : public EngineTest {
protected:
    NotEnoughtOfferTest() {
        Localization::LoadAtOnce();
        const Ref<PlayerProfileContainer> start = Assets::Require<PlayerProfileContainer>("InitPlayer");
        Profile = New<PlayerProfile>("Local", start->InitConfig.GetInitSave(), start->Configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static Ref<IReward> Gems(int amount) {
        auto gems = New<GemsReward>();
        gems->SetAmount(amount);
        return gems;
    }

    Ref<OffersConfig> Offers = Assets::Require<OffersConfig>("Shop/OffersConfig");
    Ref<PlayerProfile> Profile;
};

TEST_F(NotEnoughtOfferTest, PopupShowsTheShortfallThePackAndItsPlaces) {
    // The store is set before the popup opens, so the popup can show a price.
    Purchaser::SetImplementation(HeldStore::AnsweringAtOnce(), false);
    const Handle<NotEnoughtOfferUI> popup = NotEnoughtOfferUI::Show(*Offers, Gems(100), Offers->NotEnoughtGems);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Amount->GetText(), "You need 100 more");
    EXPECT_EQ(popup->SaveText->GetText(), "300%");
    EXPECT_EQ(popup->Price->GetText(), "3.00");
    ASSERT_EQ(popup->Rewards->Rewards.size(), 1u);
    // RewardRef is the pattern for the reward icons and stays hidden, while the entry in the list
    // is the one on display.
    EXPECT_FALSE(popup->Rewards->RewardRef->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(popup->Rewards->Rewards[0]->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(popup->Places[0].Panel->IsActiveSelf());
    EXPECT_EQ(popup->Places[0].Caption->GetText(), "Visit the shop");
    // The pack names one place to go, so the second panel must be hidden instead of showing
    // leftover content.
    EXPECT_FALSE(popup->Places[1].Panel->IsActiveSelf());
}

TEST_F(NotEnoughtOfferTest, BuyingClosesAtOnceAndGrantsWhenThePaymentCompletes) {
    Purchaser::SetImplementation(HeldStore::AnsweringAtOnce(), false);
    const Handle<NotEnoughtOfferUI> popup = NotEnoughtOfferUI::Show(*Offers, Gems(100), Offers->NotEnoughtGems);
    popup->OnBuy();
    RunFrames();
    // The handle turns false once the popup is destroyed, which takes effect after the frames have
    // run.
    EXPECT_FALSE(popup);
    // The new player's 20 gems plus the 500 of the pack.
    EXPECT_EQ(Profile->Resources().Gems(), 20 + 500);
}

TEST_F(NotEnoughtOfferTest, FailedPaymentGrantsNothing) {
    // No store is set in this test, so the payment can't go through: an error is reported and the
    // 100 gold stay as they were.
    const Handle<NotEnoughtOfferUI> popup = NotEnoughtOfferUI::Show(*Offers, Gems(100), Offers->NotEnoughtGold);
    popup->OnBuy();
    EXPECT_TRUE(TakeError("before any purchase back-end"));
    EXPECT_EQ(Profile->Resources().Gold(), 100);
}

TEST_F(NotEnoughtOfferTest, InterruptedPurchaseIsGrantedByItsPayload) {
    Purchaser::Purchase purchase;
    // This is the name of the gems pack, so the purchase is granted without a popup or any other
    // trace of which pack was bought.
    purchase.Payload = "c3e8a9d2-71b4-4f0a-8e6c-2d5b9f1a4c37";
    Offers->CompleteUnhandledPurchase(purchase);
    EXPECT_EQ(Profile->Resources().Gems(), 20 + 500);
    purchase.Payload = "no such pack";
    // A payload that matches no pack grants nothing and doesn't throw.
    Offers->CompleteUnhandledPurchase(purchase);
    EXPECT_EQ(Profile->Resources().Gems(), 20 + 500);
}

TEST_F(NotEnoughtOfferTest, PayloadsAreMadeDistinct) {
    auto config = New<OffersConfig>();
    auto first = New<OffersConfig::NotEnoughtResourceConfig>();
    first->Price = ShopItemConfig::InAppTier::Create(2, nullptr, {});
    auto second = New<OffersConfig::NotEnoughtResourceConfig>();
    auto same = New<ShopItemConfig::IdPayload>();
    same->Id = "pack";
    second->Price = ShopItemConfig::InAppTier::Create(2, same, {});
    auto third = New<OffersConfig::NotEnoughtResourceConfig>();
    // The second and third packs share one payload object. The third must therefore receive an
    // object of its own, because changing the shared one would rename the second pack as well.
    third->Price = ShopItemConfig::InAppTier::Create(2, same, {});
    config->NotEnoughtResourceOffers = {first, second, third};
    EXPECT_ANY_THROW(config->CheckContent());

    // Fills in the missing payload of the first pack, keeps the second and replaces the repeated
    // third. After that the content check, which threw before, passes.
    config->ValidatePayloads();
    EXPECT_TRUE(TakeError("Set payload "));
    EXPECT_TRUE(TakeError("Update payload "));
    EXPECT_EQ(second->InAppPayload(), "pack");
    EXPECT_NE(third->InAppPayload(), "pack");
    EXPECT_NE(first->InAppPayload(), "");
    EXPECT_NO_THROW(config->CheckContent());
    EXPECT_EQ(Offers->NotEnoughtGems->Name(), "c3e8a9d2-71b4-4f0a-8e6c-2d5b9f1a4c37");
}

TEST_F(NotEnoughtOfferTest, ShortOfGemsTheWalletOffersTheGemsPack) {
    // The refused payment itself opens the offer, with no further call from the test. The popup
    // carries the 100 gems that were asked for.
    EXPECT_FALSE(Profile->Resources().SubstractGems(100, "Test"));
    ASSERT_TRUE(UI::ActivePopup());
    const Handle<NotEnoughtOfferUI> popup = UI::ActivePopup()->GetComponent<NotEnoughtOfferUI>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Config, Offers->NotEnoughtGems);
    EXPECT_EQ(popup->NotEnoughtResource->Amount(), 100);
}

TEST_F(NotEnoughtOfferTest, LocationOfAFeatureShowsTheFeaturesCaption) {
    // Works on a copy of the gems pack, so the new list of places does not reach the loaded
    // offers.
    auto pack = New<OffersConfig::NotEnoughtResourceConfig>(*Offers->NotEnoughtGems);
    OffersConfig::NotEnoughtResourceConfig::GoTo location;
    location.Feature = Assets::Require<FeatureConfig>("Features/Gates/Shop");
    location.Caption = "not_enought_offer_ui.battles";
    pack->Locations = {location, Offers->NotEnoughtGold->Locations[0]};
    const Handle<NotEnoughtOfferUI> popup = NotEnoughtOfferUI::Show(*Offers, Gems(5), pack);
    // When a place has a feature, the feature's caption and icon win over the caption set on the
    // place.
    EXPECT_EQ(popup->Places[0].Caption->GetText(), "Shop");
    EXPECT_EQ(popup->Places[0].Icon->GetSprite(), location.Feature->Icon->GetIcon());
    EXPECT_EQ(popup->Places[1].Caption->GetText(), "Win battles");
}

TEST_F(NotEnoughtOfferTest, HeroCopiesPacksAreTailoredToOneHeroAndAmount) {
    auto raider = New<HeroConfig>();
    raider->SetAssetPath("Heroes/Raider");
    auto byGems = New<OffersConfig::NotEnoughtResourceConfig>();
    auto gems = New<GemsPrice>();
    gems->Value = 100;
    byGems->Price = gems;
    // The price is for one copy, so five copies at 100 gems cost 500. The pack's own price object
    // must still say 100 afterwards, which means the tailored pack works on a copy.
    const auto forFive = byGems->ForHeroCopies(raider, 5);
    EXPECT_EQ(forFive->Price->AmountText(), "500");
    EXPECT_EQ(gems->Value, 100);
    ASSERT_EQ(forFive->Rewards.size(), 1u);
    EXPECT_EQ(forFive->Rewards.front()->Amount(), 5);
    EXPECT_EQ(Cast<HeroRewardBase>(forFive->Rewards.front().Get())->Hero(), raider);

    auto copies = New<ShopItemConfig::HeroCopiesPayload>();
    auto inApp = New<OffersConfig::NotEnoughtResourceConfig>();
    inApp->Price = ShopItemConfig::InAppTier::Create(2, copies, {});
    const auto tailored = Cast<ShopItemConfig::InAppTier>(inApp->GetPriceForCopies(raider, 5).Get());
    // An in-app price scales by its tier: tier 2 times five copies is tier 10. The payload names
    // the rarity, the hero and the amount, so the reward can be rebuilt from it.
    EXPECT_EQ(tailored->Tier, 10);
    EXPECT_EQ(tailored->PayloadObject->Payload(), "HeroCopies:Epic:Raider:5");

    auto twin = New<OffersConfig::NotEnoughtResourceConfig>();
    twin->Price = ShopItemConfig::InAppTier::Create(3, copies, {});
    auto config = New<OffersConfig>();
    config->NotEnoughtResourceOffers = {inApp, twin};
    // Two packs serve the same rarity and the first in the list is taken. A rarity with no pack
    // gives null.
    EXPECT_EQ(config->GetNotEnoughtHeroCopiesOffer(Rarity::Epic), inApp);
    EXPECT_FALSE(config->GetNotEnoughtHeroCopiesOffer(Rarity::Rare));
    config->ValidatePayloads();
    // A repeated hero copies payload is reported but left as it is, unlike a repeated plain id,
    // which gets replaced.
    EXPECT_TRUE(TakeError("Duplicate payload HeroCopies:Epic"));
    EXPECT_EQ(twin->InAppPayload(), "HeroCopies:Epic");
    // A payload naming an unknown hero gives no reward rather than an error.
    EXPECT_FALSE(inApp->GetHeroCopiesReward("HeroCopies:Epic:Nobody:5"));
}

}
}
