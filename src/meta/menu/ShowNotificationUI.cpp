#include "meta/menu/ShowNotificationUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/INotificationCondition.h"

namespace game {

DESCRIBE(ShowNotificationUI, RefreshableUI) {
    FIELD(GeneralNotification).Optional();
    FIELD(AdsNotification).Optional();
    FIELD(ShowGeneralCondition).Optional();
    FIELD(ShowAdsCondition).Optional();
    METHOD(Refresh);
}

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

bool ShowNotificationUI::NeedShowGeneralNotification() const {
    return ShowGeneralCondition && ShowGeneralCondition->IsMet();
}

bool ShowNotificationUI::NeedShowAdsNotification() const {
    return ShowAdsCondition && ShowAdsCondition->IsMet();
}

void ShowNotificationUI::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    // TODO(feature): an ads badge also redraws when an ad turns out to be unavailable, once ads can be shown.
}

void ShowNotificationUI::WhenDisabled() {
    RefreshableUI::WhenDisabled();
}

}
