/*
 * Lets a started offer that still waits in the profile's OffersToShow open its popup. The status
 * check first drops offers whose time is up, and DoShow wraps the front offer in an action that
 * checks its configuration again when it runs.
 */
#include "meta/shop/OfferPopupConditions.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/OfferBaseUI.h"
#include "meta/shop/OfferConfig.h"
#include "meta/shop/OffersComponent.h"

namespace game {

DESCRIBE(PopupShowConditions::ShowOffer, VisualConfig::PopupShowConfig::ICanShow) {}

namespace PopupShowConditions {

bool ShowOffer::UpdateShowStatus() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    OffersComponent& offers = profile->Offers();
    offers.RemoveFinishedOffersToShow();
    return !offers.OffersToShow.empty();
}

// The offer is taken now and held by the action: it may leave the list before its turn comes.
UI::PopupAction ShowOffer::DoShow(UI::PopupAction) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile || profile->Offers().OffersToShow.empty()) {
        return {};
    }
    // The offer is read, not taken out: it leaves the list through MarkSeen or when its time is
    // up.
    const Ref<OffersComponent::Offer> offer = profile->Offers().OffersToShow.front();
    if (!offer || !offer->IsValid() || offer->RemainTime() < 1) {
        return {};
    }
    return [offer]() -> Handle<SceneObject> {
        if (!offer->IsValid()) {
            return {};
        }
        const Handle<SceneObject> popup = UI::ShowPopup(offer->Config()->CustomUI);
        if (!popup) {
            return {};
        }
        // A popup without an OfferBaseUI is still returned, only without Init.
        if (const Handle<OfferBaseUI> view = popup->GetComponent<OfferBaseUI>()) {
            view->Init(offer);
        }
        return popup;
    };
}

}

}
