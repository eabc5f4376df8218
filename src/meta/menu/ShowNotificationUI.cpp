/*
 * Picks which of two badges shows: each refresh hides both, then asks the general condition and,
 * failing that, the ads one. While enabled with an ads badge and condition, it also refreshes on
 * the message that ads can't be shown.
 */
#include "meta/menu/ShowNotificationUI.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/menu/INotificationCondition.h"

namespace game {

DESCRIBE(ShowNotificationUI, RefreshableUI) {
    FIELD(GeneralNotification).Optional();
    FIELD(AdsNotification).Optional();
    FIELD(ShowGeneralCondition).Optional();
    FIELD(ShowAdsCondition).Optional();
    METHOD(Refresh);
}

// With both conditions met only the general badge shows, and the ads condition is not asked;
// without a general badge its condition is passed over.
void ShowNotificationUI::Refresh() {
    if (GeneralNotification) {
        GeneralNotification->SetActive(false);
    }
    if (AdsNotification) {
        AdsNotification->SetActive(false);
    }
    if (GeneralNotification && NeedShowGeneralNotification()) {
        GeneralNotification->SetActive(true);
    } else if (AdsNotification && NeedShowAdsNotification()) {
        AdsNotification->SetActive(true);
    }
}

// A missing condition counts as not met.
bool ShowNotificationUI::NeedShowGeneralNotification() const {
    return ShowGeneralCondition && ShowGeneralCondition->IsMet();
}

bool ShowNotificationUI::NeedShowAdsNotification() const {
    return ShowAdsCondition && ShowAdsCondition->IsMet();
}

void ShowNotificationUI::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    // An ads badge goes out at once when an ad turns out to be unavailable.
    if (AdsNotification && ShowAdsCondition) {
        Ads::OnCantShowAdsMessage.Add(this, &ShowNotificationUI::Refresh);
    }
}

void ShowNotificationUI::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    Ads::OnCantShowAdsMessage.Remove(this, &ShowNotificationUI::Refresh);
}

}
