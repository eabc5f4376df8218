/*
 * Shows the time left of an event's pack and its ads badge, updated every second while the
 * delegate wants the pack shown. The first refusal, at creation or on a later tick, removes the
 * button, and a click is handed to the delegate.
 */
#include "meta/events/buttons/EventPackButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/ads/Ads.h"
#include "meta/events/buttons/IEventPackDelegate.h"
#include "meta/shop/EventShopItemConfig.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EventPackButton, Component) {
    FIELD(PackDelegate);
    FIELD(Budge).Optional();
    FIELD(TimerText).Optional();
    FIELD(FinishedText);
    METHOD(ShowUI);
}

void EventPackButton::WhenCreated() {
    if (!PackDelegate || !PackDelegate->NeedShowPack()) {
        Remove();
        return;
    }
    UpdateTimer();
    CallRepeating(1.0f, 1.0f, &EventPackButton::UpdateTimer);
}

void EventPackButton::UpdateTimer() {
    if (!PackDelegate || !PackDelegate->NeedShowPack()) {
        CancelCall(&EventPackButton::UpdateTimer);
        Remove();
        return;
    }
    const std::int32_t remain = PackDelegate->PackRemainTime();
    if (TimerText) {
        // One second left still counts down; 0 or less gives the finished text.
        TimerText->SetText(remain < 1 ? Localized(FinishedText)
                                      : ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    }
    if (Budge) {
        const Ref<EventShopItemConfig> first = PackDelegate->FirstPackItem();
        // The badge needs both conditions: the first item can be bought for an ad, and an ad can
        // be shown now.
        const bool firstForAds = first && first->CanBuyForAds();
        Budge->SetActive(firstForAds && Ads::CanShowAds(false, false));
    }
}

void EventPackButton::ShowUI() {
    if (PackDelegate) {
        PackDelegate->OpenPackPopup();
    }
}

void EventPackButton::Remove() {
    // Hiding first takes the button off the screen whenever the destruction itself takes effect.
    GetSceneObject().SetActive(false);
    Destroy(GetSceneObject());
}

}
