#pragma once

#include "meta/menu/INotificationCondition.h"

namespace game {

/// The daily gift of the lab's pack waits.
class VirusLabPackNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The lab's pass is unlocked and has a reward to take or a sale not yet seen.
class VirusLabBattlePassNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The lab button's badge: a run is active and a farm is full, or coins enough to upgrade something, or the pack's
/// gift waits, or the pass has something.
class VirusLabNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<VirusLabPackNotification> PackNotification = New<VirusLabPackNotification>();
    Ref<VirusLabBattlePassNotification> BattlePassNotification = New<VirusLabBattlePassNotification>();

    bool IsMet() override;
};

/// A skill or the star of the cash shop can be bought now.
class VirusLabCashShopNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// A skill or the star of the coins shop can be bought now.
class VirusLabCoinsShopNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// An item of the lab's pack can be had for an ad now.
class VirusLabPackAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    bool IsMet() override;
};

/// The lab button's ads badge.
class VirusLabAdsNotification final : public NotificationConditions::INotificationCondition {
public:
    Ref<VirusLabPackAdsNotification> PackAdsNotification = New<VirusLabPackAdsNotification>();

    bool IsMet() override;
};

}
