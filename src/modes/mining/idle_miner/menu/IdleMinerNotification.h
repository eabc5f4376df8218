#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The daily gift of the idle-miner pack waits.
class IdleMinerPackNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The idle-miner button's badge: a launch is active and the player has coins to spend, the pack's gift waits, or a
/// worker has finished its work.
class IdleMinerNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<IdleMinerPackNotification> PackNotification = New<IdleMinerPackNotification>();

    bool IsMet() override;
};

/// An item of the idle-miner pack can be had for an ad now.
class IdleMinerPackAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The idle-miner button's ads badge.
class IdleMinerAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<IdleMinerPackAdsNotification> PackAdsNotification = New<IdleMinerPackAdsNotification>();

    bool IsMet() override;
};

}
