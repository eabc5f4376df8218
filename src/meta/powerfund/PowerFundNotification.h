#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The power fund tab's badge: the daily gift waits, or a bought fund has a completed task to collect.
class PowerFundNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

}
