/*
 * Picks which offer the defeat screen shows when it starts. A frontier battle is settled first and
 * never falls through to the shop; otherwise the offer of the defeat placement is activated and
 * handed to the shop's card. Whichever card is used gets a callback that hides this view, and the
 * view also hides when there is nothing to sell.
 */
#include "meta/shop/BattleLoseOfferUI.h"

#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartOffer.h"
#include "meta/events/frontier/screens/FrontierBattleLoseOfferUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/MainShopPackOfferUI.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"

namespace game {

DESCRIBE(BattleLoseOfferUI, Component) {
    FIELD(MainShopPackOfferUI);
    FIELD(FrontierOffer).Optional();
}

void BattleLoseOfferUI::WhenStarted() {
    if (!HasProfile()) {
        Hide();
        return;
    }
    // The frontier card starts hidden, so it does not stand beside the shop's card;
    // ShowFrontierOffer turns it back on.
    if (FrontierOffer) {
        FrontierOffer->GetSceneObject().SetActive(false);
    }
    if (ShowFrontierOffer()) {
        return;
    }
    // The card may call back after this view is gone, so the action holds a handle and checks it.
    MainShopPackOfferUI->RefreshAction = [view = Handle<BattleLoseOfferUI>(this)] {
        if (view) {
            view->Hide();
        }
    };
    ShopPackOfferComponent& packs = Profile().ShopPackOffer();
    const int32_t placement = packs.BattleLosePlacementIndex();
    // Activation comes before the lookup, so an offer that starts right now is already found by
    // GetActiveOffer.
    packs.TryActivateOffer(placement, false);
    const Ref<ShopPackOfferConfig> offer = packs.GetActiveOffer(placement);
    if (!offer || !packs.HasOfferToShow(placement)) {
        Hide();
        return;
    }
    MainShopPackOfferUI->Init(offer);
}

bool BattleLoseOfferUI::ShowFrontierOffer() {
    if (!Battle::Active || Battle::Active->Type() != BattleType::Frontier) {
        return false;
    }
    const Ref<FrontierOfferConfig> offer = Profile().Frontier().Offer().GetActiveOffer();
    // True here means the battle has been dealt with, even though nothing is shown: returning
    // false would let WhenStarted go on to the shop's offer.
    if (!offer || !FrontierOffer) {
        Hide();
        return true;
    }
    MainShopPackOfferUI->GetSceneObject().SetActive(false);
    FrontierOffer->GetSceneObject().SetActive(true);
    FrontierOffer->SetTo(offer, [view = Handle<BattleLoseOfferUI>(this)] {
        if (view) {
            view->Hide();
        }
    });
    return true;
}

void BattleLoseOfferUI::Hide() {
    GetSceneObject().SetActive(false);
}

}
