/*
 * Runs the popup of the active pet offer. Init takes the offer from the profile, RefreshAll fills
 * one pooled entry per reward, and a tap in an entry comes back through OnBuy, which records the
 * choice and hands the offer to the wallet. The wallet's callback shows the rewards and fills the
 * entries again, so the remaining counts follow the purchase.
 */
#include "meta/shop/MainShopPetSelectionUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/ShopPetOfferComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(MainShopPetSelectionUI, BehaviourWithPlayerProfile) {
    FIELD(ModalWindow);
    FIELD(Image).Optional();
    FIELD(TimeText);
    FIELD(ItemsContainer);
}

void MainShopPetSelectionUI::WhenCreated() {
    BehaviourWithPlayerProfile::WhenCreated();
    ItemUis.Init(ItemsContainer);
}

void MainShopPetSelectionUI::Init(std::function<void()> refreshAction) {
    Offer = Profile().ShopPetOffer().GetActiveOffer();
    RefreshAction = std::move(refreshAction);
    // RefreshAction is stored before this check, so WhenDestroyed can still call it when no offer
    // runs.
    if (!Offer) {
        ModalWindow->Close();
        return;
    }
    RefreshAll();
}

void MainShopPetSelectionUI::RefreshAll() {
    if (!Offer) {
        return;
    }
    if (Image && Offer->Image) {
        Image->SetSprite(Offer->Image);
    }
    const Handle<MainShopPetSelectionUI> popup(this);
    const int32_t count = Offer->RewardsCount();
    for (int32_t index = 0; index < count; ++index) {
        ItemUis.Get(index)->SetTo(*Offer, index, [popup](int32_t chosen) {
            if (popup) {
                popup->OnBuy(chosen);
            }
        });
    }
    // Entries left from a longer list are switched off: with 3 rewards, those from index 3 on.
    ItemUis.DisableStartsWith(count);
    RefreshTimer();
}

void MainShopPetSelectionUI::EachFrame() {
    if (Offer) {
        RefreshTimer();
    }
}

void MainShopPetSelectionUI::RefreshTimer() {
    const int32_t remain = Profile().ShopPetOffer().GetRemainTime();
    // This runs every frame, so an unchanged second stops here before any text is built. Starting
    // from -1 lets a first value of 0 or more through.
    if (remain == _shownRemain) {
        return;
    }
    _shownRemain = remain;
    TimeText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

void MainShopPetSelectionUI::OnBuy(int32_t index) {
    ShopPetOfferComponent& pets = Profile().ShopPetOffer();
    if (!Offer || pets.GetRewardRemainCount(index) < 1) {
        UI::ShowGlobalMessage(Localized("shop_ui.pet_offer.popup.out_of_limit"));
        return;
    }
    // The choice must be recorded before the purchase, because BuyShopItem receives only the offer
    // and not the index.
    pets.SelectBuyReward(index);
    const Handle<MainShopPetSelectionUI> popup(this);
    Profile().Resources().BuyShopItem(*Offer, [popup](ReceivedRewards& received) {
        UI::ShowRewards(&received);
        if (popup) {
            popup->RefreshAll();
        }
    });
}

void MainShopPetSelectionUI::WhenDestroyed() {
    if (RefreshAction) {
        RefreshAction();
    }
    BehaviourWithPlayerProfile::WhenDestroyed();
}

}
