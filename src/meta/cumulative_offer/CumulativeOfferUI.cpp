/*
 * Shows the running offer and passes the player's collects to the component. RefreshElements
 * rebuilds the view from the component at creation and after each collect, and gives each stage a
 * callback that leads back to OnCollect. RefreshTimer runs every second and destroys the screen
 * once the offer is no longer active. No offer state is kept here, so a change in the component
 * shows only after one of these refreshes.
 */
#include "meta/cumulative_offer/CumulativeOfferUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollView.h"
#include "meta/cumulative_offer/CumulativeOfferComponent.h"
#include "meta/cumulative_offer/CumulativeOfferElementUI.h"
#include "meta/menu/OpenWindowType.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/layout/ScrollRectExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(CumulativeOfferUI, Component) {
    FIELD(Elements);
    FIELD(TimerText);
    FIELD(TierText);
    FIELD(DailyGift);
    FIELD(Scroll);
    METHOD(OnCollectDailyGift);
    METHOD(OnGoToShop);
}

void CumulativeOfferUI::WhenCreated() {
    RefreshTimer();
    CallRepeating(1.0f, 1.0f, &CumulativeOfferUI::RefreshTimer);
    RefreshElements();
}

void CumulativeOfferUI::WhenStarted() {
    StartRoutine(ScrollToCurrent(this));
}

// Static, with the handle passed by value, so the routine holds its own handle across the wait.
// The screen may be destroyed during that frame, hence the test before use.
Routine CumulativeOfferUI::ScrollToCurrent(Handle<CumulativeOfferUI> screen) {
    co_yield NextFrame;
    if (!screen) {
        co_return;
    }
    ScrollRectExtensions::ScrollToChild(screen->Scroll, screen->Profile().CumulativeOffer().Element(), true);
}

void CumulativeOfferUI::RefreshTimer() {
    const CumulativeOfferComponent& offer = Profile().CumulativeOffer();
    // Collecting the last stage also makes the offer inactive, so the screen closes at the next
    // tick even with time left.
    if (!offer.Activated()) {
        Destroy(GetSceneObject());
        return;
    }
    // The clock is read again after Activated, so the clamp keeps a negative time off the label.
    TimerText->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, offer.GetRemainTime())));
}

void CumulativeOfferUI::RefreshElements() {
    const CumulativeOfferComponent& offer = Profile().CumulativeOffer();
    const std::vector<CumulativeOfferConfig::Element>* stages = offer.GetElements();
    // At least one element must be set in the scene, because the first serves as the template for
    // the clones below.
    if (!stages || Elements.empty()) {
        Destroy(GetSceneObject());
        return;
    }
    TierText->SetText(Purchaser::GetPriceSum(offer.Tier()));
    DailyGift->SetActive(offer.CanCollectDailyGift());
    for (int32_t stage = 0; stage < static_cast<int32_t>(stages->size()); ++stage) {
        // Clones are kept in Elements, so later refreshes reuse them. With two elements in the
        // scene and five stages, the first pass adds three and the next adds none.
        if (stage >= static_cast<int32_t>(Elements.size())) {
            const Handle<CumulativeOfferElementUI> first = Elements.front();
            Elements.push_back(Instantiate(first, first->GetTransform().Parent()));
        }
        // The callback holds a handle and tests it, so a call after the screen is gone does
        // nothing.
        Elements[stage]->Init(stage, [screen = Handle<CumulativeOfferUI>(this)] {
            if (screen) {
                screen->OnCollect();
            }
        });
    }
}

void CumulativeOfferUI::OnCollect() {
    const Ref<ReceivedRewards> received = Profile().CumulativeOffer().OnCollect();
    UI::ShowFlyEffects(received.Get());
    // Every stage is drawn again, since moving Element on changes the marks and buttons of more
    // than the collected one.
    RefreshElements();
}

void CumulativeOfferUI::OnCollectDailyGift() {
    const Ref<ReceivedRewards> received = Profile().CumulativeOffer().CollectDailyGift();
    // The effect is given the gift's transform before the refresh below hides the gift.
    UI::ShowFlyEffects(received.Get(), &DailyGift->GetTransform());
    RefreshElements();
}

void CumulativeOfferUI::OnGoToShop() {
    UI::OpenWindow(OpenWindowType::ShopMain);
}

}
