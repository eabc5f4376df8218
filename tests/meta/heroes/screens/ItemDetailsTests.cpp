/*
 * Opens the game's item popup on items of the fixture's profile and checks what it shows and
 * offers. SetTo fills the popup from an item or a reward, and its flag says whether the controls
 * are on; the buttons also depend on whether the item belongs to the current profile. Items from
 * Built and AddEquipment are owned, whereas those from EquipmentItem::Make stand for something
 * seen elsewhere. The popup shows the state at the time of the call, so the tests call SetTo again
 * after changing anything.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipmentFixture.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/heroes/screens/RaritySwitcher.h"
#include "meta/heroes/screens/ValueDiffIndicator.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "presentation/widgets/Button.h"

namespace game {
namespace {

/// The game's details popup over the fixture's catalogue and profile.
class ItemDetailsTest : public EquipmentFixture {
protected:
    // The fixture's catalogue and profile are installed before the popup is made, so that whatever
    // it reads from then on comes from them. The earlier catalogue is kept for the destructor.
    ItemDetailsTest() {
        _catalogue = Game::Config()->Equipments;
        Game::Config()->Equipments = Catalogue;
        IGetCurrentPlayer::SetProfile(Profile);
        Details = Instantiate(Templates::Require("Equipment/ItemDetails")->GetComponent<EquipmentItemDetails>());
    }

    // Takes things down in reverse: the popup goes while the profile and catalogue it works with
    // are still in place.
    ~ItemDetailsTest() override {
        Destroy(&Details->GetSceneObject());
        IGetCurrentPlayer::SetProfile(nullptr);
        Game::Config()->Equipments = _catalogue;
    }

    bool StarExchangeShown() const { return Details->ButtonStarExchange->GetSceneObject().IsActiveSelf(); }

    Handle<EquipmentItemDetails> Details;

private:
    Ref<EquipmentsConfig> _catalogue;
};

TEST_F(ItemDetailsTest, StarsAreExchangedOnlyBetweenOwnItemsWithTheControlsOn) {
    const Ref<EquipmentItem> sword = Built(Sword, 2, 0);
    // The returned item is not needed; what counts is that the profile now owns a second weapon,
    // with a rank different from the sword's, to exchange with.
    Built(Axe, 0, 0);
    Details->SetTo(sword, true);
    EXPECT_TRUE(StarExchangeShown());

    Details->SetTo(sword, false);  // Opened from an icon: a look, not a place to trade.
    EXPECT_FALSE(StarExchangeShown());

    // Make does not add the item to the profile. The controls are on and the rank is above 0, so
    // ownership is the one thing that hides the button.
    Ref<EquipmentItem> preview = EquipmentItem::Make(Sword);  // Another player's sword, or a reward's.
    preview->Rank = 4;
    Details->SetTo(preview, true);
    EXPECT_FALSE(StarExchangeShown());
}

TEST_F(ItemDetailsTest, MergeTransferAndResetAreOfferedOnlyWhereTheyApplyToOwnItems) {
    const Ref<EquipmentItem> worn = Built(Sword, 2, 0);
    Equip().EquipItem(*worn, 0);
    const Ref<EquipmentItem> axe = Built(Axe, 0, 0);
    Built(Helmet, 0, 3);
    auto shown = [](const Handle<Button>& button) { return button->GetSceneObject().IsActiveSelf(); };

    Details->SetTo(axe, true);
    EXPECT_TRUE(shown(Details->ButtonMerge));       // The helmet's copies can feed it.
    EXPECT_TRUE(shown(Details->ButtonTransfer));    // The worn sword holds ranks.
    EXPECT_FALSE(shown(Details->ButtonDowngrade));  // Rank 0.

    // The worn sword is what the others take ranks from, so it gets no transfer itself. Its rank
    // of 2 is what makes a reset possible.
    Details->SetTo(worn, true);
    EXPECT_FALSE(shown(Details->ButtonTransfer));
    EXPECT_TRUE(shown(Details->ButtonDowngrade));

    Details->SetTo(worn, false);  // Opened from an icon.
    EXPECT_FALSE(shown(Details->ButtonMerge));
    EXPECT_FALSE(shown(Details->ButtonDowngrade));
    // Rank 2 would be enough for a reset, and the worn sword still holds ranks to transfer, so the
    // buttons are hidden because the item is not owned.
    Ref<EquipmentItem> preview = EquipmentItem::Make(Axe);
    preview->Rank = 2;
    Details->SetTo(preview, true);
    EXPECT_FALSE(shown(Details->ButtonMerge));
    EXPECT_FALSE(shown(Details->ButtonTransfer));
    EXPECT_FALSE(shown(Details->ButtonDowngrade));
}

TEST_F(ItemDetailsTest, PuttingOnOrTakingOffAnItemPublishesTheHero) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    PlayerRequests& players = Profile->Server().Players();
    Details->SetTo(sword, true);
    Details->OnEquip();
    EXPECT_TRUE(players.HeroInfoDirty) << "the next publication carries the hero in its new gear";

    // Cleared by hand, so that the second check can be met by taking the item off and not by the
    // earlier change.
    players.HeroInfoDirty = false;
    Details->SetTo(sword, true);
    Details->OnUnequip();
    EXPECT_TRUE(players.HeroInfoDirty);
}

TEST_F(ItemDetailsTest, RaisingTheClassAsFarAsPossibleStopsAtAFreeLevel) {
    // Adds one blueprint for any class and one for melee weapons, the resources a class level is
    // paid with.
    Ref<MetaResourceBlueprintConfig> shared = New<MetaResourceBlueprintConfig>();
    shared->SetAssetPath("Resources/BlueprintAny");
    shared->Class = EquipmentClass::None;
    Ref<MetaResourceBlueprintConfig> melee = New<MetaResourceBlueprintConfig>();
    melee->SetAssetPath("Resources/BlueprintMelee");
    melee->Class = EquipmentClass::MeleeWeapon;
    Resources->Resources.push_back(shared);
    Resources->Resources.push_back(melee);
    // Has to follow the additions and come before the new profile, which is built from these
    // resources.
    Resources->InitResources();
    // The constructor's profile was made from the resources as they were before, so it is
    // replaced. It must also become the current one, and the sword must be built after that, or
    // the popup and the item would belong to different profiles.
    Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Resources, Catalogue});
    Profile->Load();
    IGetCurrentPlayer::SetProfile(Profile);
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    Equip().EquipItem(*sword, 0);
    Details->SetTo(sword, true);

    // Raising as far as the wallet allows has no natural end when a level is free, since paying
    // never runs out. The level must go from 0 to 1 and stop there.
    Details->OnUpgradeLevelMax();  // No level costs anything here: one is taken, not levels for ever.

    EXPECT_EQ(Equip().GetLevel(EquipmentClass::MeleeWeapon), 1);
}

TEST_F(ItemDetailsTest, APartsItemShowsItsProgressAndWhatAPartCosts) {
    Catalogue->PartsForUnlock = 5;
    // Two of the five required parts leave the item unbuilt, so the popup shows the build panel
    // with the price of a part.
    const Ref<EquipmentItem> parts = Equip().AddEquipment(Sword, 2);
    Details->SetTo(parts, true);
    EXPECT_TRUE(Details->BuildPanel->IsActiveSelf());
    EXPECT_EQ(Details->PartProgressText->GetText(), "2/5");
    EXPECT_TRUE(Details->PartProgressPrice->GetSceneObject().IsActiveSelf());

    // The new copies are added to the item already held, so the same parts variable now counts 2 +
    // 3 = 5. With nothing left to collect, the price goes away.
    Equip().AddEquipment(Sword, 3);
    Details->SetTo(parts, true);
    EXPECT_EQ(Details->PartProgressText->GetText(), "5/5");
    EXPECT_FALSE(Details->PartProgressPrice->GetSceneObject().IsActiveSelf());

    Details->SetTo(parts, false);
    EXPECT_FALSE(Details->BuildPanel->IsActiveSelf());
}

TEST_F(ItemDetailsTest, TheIconOfAPieceOfGearShowsNoCountOfItsSpareCopies) {
    const Ref<EquipmentItem> sword = Built(Sword, 0, 0);
    // A reference to the popup's own handle, so it reads the current label after each SetTo; it
    // must not be used once the popup is gone.
    const Handle<Label>& amount = Details->ItemIconUI->Amount;
    Details->SetTo(sword, true);
    EXPECT_EQ(amount->GetText(), "");

    Details->SetTo(Built(Axe, 1, 3), false);  // Opened from an icon, with copies to spare.
    EXPECT_EQ(amount->GetText(), "");

    Details->SetTo(*New<EquipmentItemReward>(Helmet, 1), false);  // A chest's card.
    EXPECT_EQ(amount->GetText(), "");
}

TEST_F(ItemDetailsTest, AnItemThatIsNotWornShowsItsStatAgainstTheWornOne) {
    const Ref<EquipmentItem> worn = Built(Sword, 1, 0);
    Equip().EquipItem(*worn, 0);
    const Handle<ValueDiffIndicator>& diff = Details->StatDiff;

    // The axe is one rank above the worn sword, which is worth 10 here, and the next one is a rank
    // below it, hence +10 and -10.
    Details->SetTo(Built(Axe, 2, 0), true);
    EXPECT_TRUE(diff->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(diff->Amount->GetText(), "+10");
    EXPECT_TRUE(diff->ArrowUp->IsActiveSelf());
    EXPECT_FALSE(diff->ArrowDown->IsActiveSelf());

    Details->SetTo(Built(Axe, 0, 0), true);
    EXPECT_TRUE(diff->GetSceneObject().IsActiveSelf());  // Shown again after a hiding change.
    EXPECT_EQ(diff->Amount->GetText(), "-10");
    EXPECT_TRUE(diff->ArrowDown->IsActiveSelf());

    Details->SetTo(Built(Sword, 1, 0), true);  // As good as the worn one.
    EXPECT_FALSE(diff->GetSceneObject().IsActiveSelf());
    // Brings the indicator back first, so that the check after the next call proves that the worn
    // item hides it.
    Details->SetTo(Built(Axe, 2, 0), true);
    Details->SetTo(worn, true);
    EXPECT_FALSE(diff->GetSceneObject().IsActiveSelf());
    Details->SetTo(Built(Helmet, 0, 0), true);  // Nothing worn in its class.
    EXPECT_FALSE(diff->GetSceneObject().IsActiveSelf());
}

TEST_F(ItemDetailsTest, TheRibbonAndTheKindIconTakeTheLookOfTheItemsRarity) {
    // The ribbon is the second of the popup's switchers and is reached by position, so the order
    // in the template matters; at() throws if it is absent.
    const auto ribbonOf = [this] {
        const Handle<RarityImageSwitcher> ribbon = Cast<RarityImageSwitcher>(Details->RaritySwitchers.at(1));
        return ribbon->Image->GetSprite()->AssetPath();
    };
    // Rarity sits on the config shared by the swords, so it is set before SetTo, which is when the
    // popup takes the look.
    Sword->Rarity = Rarity::Uncommon;
    Details->SetTo(Built(Sword, 0, 0), true);
    EXPECT_EQ(ribbonOf(), "UI/Ribbons/Green");
    const Color uncommon = Details->KindIcon->GetColor();

    Sword->Rarity = Rarity::Epic;
    Details->SetTo(Built(Sword, 0, 0), true);
    EXPECT_EQ(ribbonOf(), "UI/Ribbons/Violet");
    EXPECT_NE(Details->KindIcon->GetColor(), uncommon);
}

}
}
