#include "app/start_up/AdsHandler.h"

#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/ads/ShowAdsConfirmationUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

bool AdsHandler::IsAdsDisabled() const {
    if (!Profile()) {
        return false;
    }
    // TODO(feature): VipComponent::IsAdsDisabled, once VIP levels exist.
    return false;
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
    // TODO(feature): the template is the VIP configuration's ShowAdsConfirmationUI, once VIP levels exist.
    const Handle<SceneObject> confirmation = Templates::Require(ConfirmationTemplate);
    const Handle<ShowAdsConfirmationUI> popup = UI::ShowPopup(confirmation->GetComponent<ShowAdsConfirmationUI>());
    if (popup) {
        popup->ShowAction = std::move(action);
    }
}

}
