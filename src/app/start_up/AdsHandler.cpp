/*
 * Answers ad questions from the current profile's VIP state and puts a confirmation popup between
 * the request for a rewarded ad and its action. An interstitial request skips the popup and runs
 * its action at once.
 */
#include "app/start_up/AdsHandler.h"

#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/vip/ShowAdsConfirmationUI.h"
#include "meta/vip/VipComponent.h"
#include "meta/vip/VipConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

bool AdsHandler::IsAdsDisabled() const {
    // Until there is a profile, ads count as enabled.
    if (!Profile()) {
        return false;
    }
    return Profile()->Vip().IsAdsDisabled();
}

void AdsHandler::OnShowMessageNoAds() {
    UI::ShowGlobalMessage(Localized("common.no_ads"));
}

void AdsHandler::ShowAds(bool interstitial, std::function<void()> action) {
    if (interstitial) {
        Log::Error("ShowAds interstitial Removed");
        action();
        return;
    }
    // A missing profile ends in the same error as a missing configuration, and the action does not
    // run.
    const Ref<VipConfig> vip = Profile() ? Profile()->Vip().Config() : Ref<VipConfig>();
    if (!vip || !vip->ShowAdsConfirmationUI) {
        Log::Error("[AdsHandler] The VIP configuration names no question to ask before an ad");
        return;
    }
    const Handle<ShowAdsConfirmationUI> popup = UI::ShowPopup(vip->ShowAdsConfirmationUI);
    if (popup) {
        // The popup takes over the action; when none opened, the action is dropped.
        popup->ShowAction = std::move(action);
    }
}

}
