/*
 * Runs the popup that offers a choice between watching an advertisement and buying a VIP card.
 * WhenCreated picks the card and shows its price; Confirm, Cancel and Buy each end by destroying
 * the popup, Buy once the purchase reports back.
 */
#include "meta/vip/ShowAdsConfirmationUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/IPrice.h"
#include "meta/vip/VipComponent.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ShowAdsConfirmationUI, Component) {
    FIELD(Price);
    METHOD(Confirm);
    METHOD(Cancel);
    METHOD(Buy);
}

void ShowAdsConfirmationUI::WhenCreated() {
    // Without a profile or config Level stays -1, and Buy then does nothing.
    if (!HasProfile() || !Profile().Vip().Config()) {
        return;
    }
    const std::vector<VipConfig::Level>& cards = Profile().Vip().Config()->Levels;
    for (const VipConfig::Level& card : cards) {
        if (card.DisableAds) {
            Level = card.Index;
            Price->SetText(card.Price ? card.Price->AmountText() : std::string());
            return;
        }
    }
}

void ShowAdsConfirmationUI::Confirm() {
    if (ShowAction) {
        // The action is stored in this component, so it runs before the popup is destroyed.
        ShowAction();
    }
    Destroy(GetSceneObject());
}

void ShowAdsConfirmationUI::Cancel() {
    Destroy(GetSceneObject());
}

void ShowAdsConfirmationUI::Buy() {
    if (!HasProfile() || Level < 0) {
        return;
    }
    // The purchase may report after the popup is gone, so the callback tests a handle instead of
    // using this.
    const Handle<ShowAdsConfirmationUI> self = this;
    Profile().Vip().PurchaseVipLevel(Level, [self](const Ref<ReceivedRewards>& received) {
        UI::ShowRewards(received.Get());
        if (self) {
            Destroy(self->GetSceneObject());
        }
    });
}

}
