#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The VIP tab's badge: the free daily gift waits, or some card has a reward or news to show.
class VipNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

}
