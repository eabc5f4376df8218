/*
 * Adds a purchase callback to the offer view. SetTo stores it before the base view is filled, and
 * OnBought shows the rewards first, then runs the callback if there is one.
 */
#include "meta/events/frontier/screens/FrontierBattleLoseOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(FrontierBattleLoseOfferUI, FrontierOfferView) {}

void FrontierBattleLoseOfferUI::SetTo(const Ref<FrontierOfferConfig>& offer, std::function<void()> onBought) {
    OnBoughtAction = std::move(onBought);
    FrontierOfferView::SetTo(offer);
}

void FrontierBattleLoseOfferUI::OnBought(const Ref<ReceivedRewards>& received) {
    UI::ShowRewards(received.Get());
    if (OnBoughtAction) {
        OnBoughtAction();
    }
}

}
