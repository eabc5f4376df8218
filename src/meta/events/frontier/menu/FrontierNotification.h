#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The frontier button's badge: the launch is active and its feature open, and a daily gift, a treasury reward, a
/// milestone, a pass reward or an unseen pass sale waits.
class FrontierNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

}
