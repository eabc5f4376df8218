#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The daily gift of the lucky board's pack waits.
class LuckyBoardPackNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The lucky board's badge: a launch is active and the player has dice enough, a free roll or a milestone to
/// collect, or the pack's gift waits.
class LuckyBoardNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<LuckyBoardPackNotification> PackNotification = New<LuckyBoardPackNotification>();

    bool IsMet() override;
};

/// An item of the lucky board's pack can be had for an ad now.
class LuckyBoardPackAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The lucky board's ads badge.
class LuckyBoardsAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<LuckyBoardPackAdsNotification> PackAdsNotification = New<LuckyBoardPackAdsNotification>();

    bool IsMet() override;
};

}
