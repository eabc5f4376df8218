#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The trader offers an affordable item better than the one in its slot, or one for an empty slot.
class SurvivalTraderNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The daily gift of the survival pack waits.
class SurvivalPackNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The survival button's badge: the launch is active and stage rewards wait, or the pack's gift, or a better item.
class SurvivalNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<SurvivalTraderNotification> TraderNotification = New<SurvivalTraderNotification>();
    Ref<SurvivalPackNotification> PackNotification = New<SurvivalPackNotification>();
    bool IsMet() override;
};

/// An item of the survival pack can be had for an ad now.
class SurvivalPackAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The survival button's ads badge.
class SurvivalAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<SurvivalPackAdsNotification> PackAdsNotification = New<SurvivalPackAdsNotification>();
    bool IsMet() override;
};

}
