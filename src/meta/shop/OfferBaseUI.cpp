/*
 * Collects a timed offer's daily reward for the popups that derive from it; the marker is hidden
 * even when the collection yields nothing to show.
 */
#include "meta/shop/OfferBaseUI.h"

#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

void OfferBaseUI::TakeDailyReward(const Ref<OffersComponent::Offer>& offer, const Handle<SceneObject>& marker) {
    if (!offer) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Offers().CollectDailyReward(*offer);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    if (marker) {
        marker->SetActive(false);
    }
}

}
