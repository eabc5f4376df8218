#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The daily gift of the maze pack waits.
class MazePackNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The maze button's badge: a launch is active and the coins reach the badge's count, or the pack's gift
/// waits.
class MazeNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<MazePackNotification> PackNotification = New<MazePackNotification>();

    bool IsMet() override;
};

/// An item of the maze pack can be had for an ad now.
class MazePackAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The maze button's ads badge.
class MazeAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<MazePackAdsNotification> PackAdsNotification = New<MazePackAdsNotification>();

    bool IsMet() override;
};

}
