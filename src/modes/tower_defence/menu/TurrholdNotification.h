#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The daily gift of the tower-defence pack waits.
class TurrholdPackNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The tower-defence button's badge: a run is active and the player has coins enough to spend, or the pack's gift
/// waits.
class TurrholdNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<TurrholdPackNotification> PackNotification = New<TurrholdPackNotification>();

    bool IsMet() override;
};

/// An item of the tower-defence pack can be had for an ad now.
class TurrholdPackAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The tower-defence button's ads badge.
class TurrholdAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<TurrholdPackAdsNotification> PackAdsNotification = New<TurrholdPackAdsNotification>();

    bool IsMet() override;
};

}
