#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The daily gift of the archer pack waits.
class ArcherPackNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The trader has something the player can afford: the next slot, an offered skill for an empty slot, or a skill
/// rarer than the plainest one owned.
class ArcherTraderNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The archer button's badge: a launch is active and earned rewards wait, the pack's gift waits, or the trader has
/// something to buy.
class ArcherNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<ArcherTraderNotification> TraderNotification = New<ArcherTraderNotification>();
    Ref<ArcherPackNotification> PackNotification = New<ArcherPackNotification>();

    bool IsMet() override;
};

/// An item of the archer pack can be had for an ad now.
class ArcherPackAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The archer button's ads badge.
class ArcherAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<ArcherPackAdsNotification> PackAdsNotification = New<ArcherPackAdsNotification>();

    bool IsMet() override;
};

}
