/*
 * Walks through the popup that lets a player pick, buy and wear an item's looks. Init fills it for
 * one item, Select moves to a look and decides which of the buttons and marks are shown, and OnBuy
 * pays from the profile's wallet and puts the look on. Looks are known by their index in the
 * config's Skins, which is also the index of their element and the value stored in the item's
 * Skin. The last test uses the item popup instead, to check its star exchange against a feature
 * gate.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/heroes/screens/EquipmentItemSkinElementUI.h"
#include "meta/heroes/screens/EquipmentItemSkinUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/widgets/Button.h"

namespace game {
namespace {

/// A sword with its plain look, a look that cannot be had yet and a look sold for three stars, in the game's popups.
class ItemSkinsTest : public EquipmentFixture {
protected:
    ItemSkinsTest() {
        Ref<ResourcePrice> price = New<ResourcePrice>();
        price->Config = Currency;
        price->Value = 3;
        // The look at 0 is the default one. The look at 1 has no price, so it cannot be bought;
        // the look at 2 costs 3 of Currency.
        Sword->Skins = {{.Name = "Plain"}, {.Name = "Rare"}, {.Name = "Sold", .AddStatValue = 4, .Price = price}};
        _catalogue = Game::Config()->Equipments;
        Game::Config()->Equipments = Catalogue;
        IGetCurrentPlayer::SetProfile(Profile);
        Skins = Instantiate(Templates::Require("Equipment/Skins")->GetComponent<EquipmentItemSkinUI>());
    }

    // The popup is destroyed while the profile and catalogue are still installed.
    ~ItemSkinsTest() override {
        Destroy(&Skins->GetSceneObject());
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Equipments = _catalogue;
    }

    // An empty handle counts as not shown, so a popup without the object passes as hidden but
    // fails where it should be visible.
    static bool Shown(const Handle<SceneObject>& object) { return object && object->IsActiveSelf(); }
    static bool Shown(const Handle<Button>& button) { return button && button->GetSceneObject().IsActiveSelf(); }

    Handle<EquipmentItemSkinUI> Skins;

private:
    Ref<EquipmentsConfig> _catalogue;
};

TEST_F(ItemSkinsTest, EachLookOffersWhatItsStateAllows) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    Skins->Init(sword);
    // ElementRef is the pattern for the elements. It stays hidden and is not counted among the
    // three.
    ASSERT_EQ(Skins->Elements.size(), 3U);
    EXPECT_FALSE(Skins->ElementRef->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Shown(Skins->ApplyButton)) << "the worn look can be worn";
    EXPECT_FALSE(Skins->ApplyButton->IsInteractable()) << "but it is worn already";
    EXPECT_FALSE(Shown(Skins->BuyButton));

    Skins->Select(1);
    EXPECT_TRUE(Shown(Skins->ComingSoon)) << "locked, without a price or an owner";
    EXPECT_FALSE(Shown(Skins->ApplyButton));
    EXPECT_FALSE(Shown(Skins->BuyButton));

    Skins->Select(2);
    EXPECT_TRUE(Shown(Skins->BuyButton));
    EXPECT_FALSE(Skins->BuyButton->IsInteractable()) << "no stars to pay with";
    EXPECT_FALSE(Shown(Skins->ComingSoon));
    EXPECT_TRUE(Shown(Skins->Elements[1]->Locked));
    EXPECT_TRUE(Shown(Skins->Elements[2]->Selected));
    // Selecting a look does not put it on: the mark for the worn look is still at 0 while 2 is
    // selected.
    EXPECT_TRUE(Shown(Skins->Elements[0]->Applied));
}

TEST_F(ItemSkinsTest, ABoughtLookIsWornAtOnceAndARefusedPaymentChangesNothing) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    Skins->Init(sword);
    Skins->Select(2);
    // The wallet holds no stars yet, so the payment fails and the sword must keep look 0.
    Skins->OnBuy();
    EXPECT_EQ(sword->Skin, 0);
    // Exactly the price, so a balance equal to the price has to be enough.
    Wallet().AddResource(Currency.Get(), 3, "Test");
    Skins->Select(2);
    Skins->OnBuy();
    EXPECT_EQ(sword->Skin, 2);
    EXPECT_FALSE(Shown(Skins->BuyButton));
    EXPECT_TRUE(Shown(Skins->Elements[2]->Applied));
}

TEST_F(ItemSkinsTest, TheStarExchangeWaitsForTheEquipmentGate) {
    Ref<FeatureConfig> gate = New<FeatureConfig>();
    gate->SetAssetPath("Features/Gates/Equipment");
    Ref<FeatureConfig::ByLevel> condition = New<FeatureConfig::ByLevel>();
    condition->Level = 3;
    gate->UnlockCondition = condition;
    Catalogue->Feature = gate;
    // Ranks of 2 and 0 give the two items something to exchange, so the gate alone hides the
    // button at first.
    const Ref<EquipmentItem> sword = Built(Sword, 2, 0);
    Built(Axe, 0, 0);
    const Handle<EquipmentItemDetails> details =
        Instantiate(Templates::Require("Equipment/ItemDetails")->GetComponent<EquipmentItemDetails>());
    details->SetTo(sword, true);
    EXPECT_FALSE(details->ButtonStarExchange->GetSceneObject().IsActiveSelf());
    // Level 4 lies beyond the 3 the gate asks for. The popup is filled again afterwards to take up
    // the new state.
    Profile->MainChain().CheatSetLevel(4);
    details->SetTo(sword, true);
    EXPECT_TRUE(details->ButtonStarExchange->GetSceneObject().IsActiveSelf());
    // Made by this test and not held by the fixture, whose destructor destroys just the skins
    // popup.
    Destroy(&details->GetSceneObject());
}

}
}
