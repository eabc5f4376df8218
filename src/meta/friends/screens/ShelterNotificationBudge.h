#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

/// The shelter's entry badge: friends or mail waiting, or, in a clan, the chat, the donations, the gifts or the raid;
/// beside it, while it is off, the mark of the ad cinema's offer.
class ShelterNotificationBudge final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;
    Handle<SceneObject> NotificationAds;  ///< Optional.

    void Refresh() override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    bool ClanNeedsAttention();
};

}
