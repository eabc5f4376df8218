#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

namespace NotificationConditions {
class INotificationCondition;
}

/// The badge on a button or a tab: the general one when something waits there, else the ads one when something can be
/// had by watching an ad. At most one shows, and the general one wins.
class ShowNotificationUI final : public RefreshableUI {
public:
    Handle<SceneObject> GeneralNotification;                                   ///< Optional.
    Handle<SceneObject> AdsNotification;                                       ///< Optional.
    Ref<NotificationConditions::INotificationCondition> ShowGeneralCondition;  ///< Optional.
    Ref<NotificationConditions::INotificationCondition> ShowAdsCondition;      ///< Optional.

    void Refresh() override;
    bool NeedShowGeneralNotification() const;
    bool NeedShowAdsNotification() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
