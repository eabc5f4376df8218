#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The cascade button's badge: the launch is active and a reached stage has a reward to take, or a sale is offered
/// for the paid track that is not bought.
class CascadeNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The cascade button's ads badge: the event sells nothing for an ad, so it never shows.
class CascadeAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override { return false; }
};

}
