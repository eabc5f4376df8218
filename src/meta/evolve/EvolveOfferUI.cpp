/*
 * Shows the player's active offer and carries its purchase through. On start the popup takes the
 * offer from the evolve component, and BuyOffer hands it to Purchaser with a callback. The
 * callback grants the levels either through the live popup or, if that has gone, through the
 * static path that needs no popup.
 */
#include "meta/evolve/EvolveOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/evolve/EvolveOfferConfirmUI.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EvolveOfferUI, EvolveOfferWindow) {
    FIELD(Price);
    FIELD(Value).Optional();
    FIELD(ValueAmountString).Optional();
    FIELD(ConfirmUI).Optional();
    METHOD(BuyOffer);
}

void EvolveOfferUI::WhenStarted() {
    // No profile and no active offer end the same way: the popup closes at once.
    const Ref<EvolveOfferConfig> offer = HasProfile() ? Profile().Evolve().GetActiveOffer() : nullptr;
    if (!offer) {
        Close();
        return;
    }
    SetTo(offer);
}

void EvolveOfferUI::SetTo(const Ref<EvolveOfferConfig>& offer) {
    _offer = offer;
    ShowBonusesAndTitle(*offer);
    Description->SetText(LocalizationExtensions::Localized(offer->Description, offer->Bonuses.size()));
    Price->SetText(Purchaser::GetPrice(offer->PriceTier));
    if (Value) {
        Value->SetText(LocalizationExtensions::Localized(ValueAmountString, offer->OfferValue));
    }
}

void EvolveOfferUI::SetOnBuyAction(std::function<void()> action) {
    _onBuy = std::move(action);
}

void EvolveOfferUI::BuyOffer() {
    if (!_offer) {
        return;
    }
    // The callback may run after this popup is destroyed, so the offer and the confirmation
    // template are captured by value instead of being read from members.
    const Ref<EvolveOfferConfig> offer = _offer;
    const Handle<EvolveOfferConfirmUI> confirmUI = ConfirmUI;
    Purchaser::Buy(offer, {}, offer->PriceTier,
                   [self = Handle(this), offer, confirmUI](const Ref<Purchaser::Purchase>& purchase) {
                       // A null purchase means nothing was bought, so no levels are granted.
                       if (!purchase) {
                           return true;
                       }
                       if (self) {
                           self->OnPurchased();
                       } else {
                           GrantPurchase(offer, confirmUI);
                       }
                       return true;
                   });
}

void EvolveOfferUI::GrantPurchase(const Ref<EvolveOfferConfig>& offer, const Handle<EvolveOfferConfirmUI>& confirmUI) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    // The levels are added before the confirmation opens, because its rows read the bonus levels
    // from the profile.
    profile->Evolve().BuyOffer(*offer);
    ShowConfirmation(offer, confirmUI);
}

void EvolveOfferUI::ShowConfirmation(const Ref<EvolveOfferConfig>& offer,
                                     const Handle<EvolveOfferConfirmUI>& confirmUI) {
    if (const Handle<EvolveOfferConfirmUI> confirm = UI::ShowPopup(confirmUI)) {
        confirm->SetTo(offer);
    }
}

void EvolveOfferUI::OnPurchased() {
    const Ref<EvolveOfferConfig> offer = _offer;
    Profile().Evolve().BuyOffer(*offer);
    // Runs a copy, so the action may call SetOnBuyAction without destroying the function being
    // executed.
    if (const std::function<void()> action = _onBuy) {
        action();
    }
    ShowConfirmation(offer, ConfirmUI);
    Close();
}

}
