#pragma once

#include "meta/menu/INotificationCondition.h"

#include <cstdint>

namespace game {

/// Which of the main shop's badges a condition asks.
enum class NotificationType : int32_t { General = 0, Ads = 1 };

/// The shop tab's badge: whether the main shop has something to buy now, or something to take for an ad.
class MainShopNotification final : public NotificationConditions::INotificationCondition {
public:
    NotificationType Type = NotificationType::General;

    /// Throws for a type other than General or Ads.
    bool IsMet() override;
};

}
