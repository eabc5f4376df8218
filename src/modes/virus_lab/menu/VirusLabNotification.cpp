/*
 * Decides which lab badges show, each condition asking the current player's lab component afresh.
 * VirusLabNotification combines the farm, the coins and two nested conditions for the pack and the
 * pass, while VirusLabAdsNotification only wraps the pack's ads condition. Conditions that read
 * the component themselves answer false when there is none.
 */
#include "modes/virus_lab/menu/VirusLabNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/EventNotifications.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabBattlePassNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabCashShopNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabCoinsShopNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabAdsNotification, NotificationConditions::INotificationCondition) {}

bool VirusLabPackNotification::IsMet() {
    return EventNotifications::CanCollectPackGift<VirusLabComponent>();
}

bool VirusLabBattlePassNotification::IsMet() {
    VirusLabComponent* event = VirusLabComponent::Current();
    if (!event || !event->Config()) {
        return false;
    }
    VirusLabPartBattlePass& pass = event->BattlePass();
    // A locked pass shows nothing, and the sale is asked about only when no reward waits.
    return pass.IsUnlocked() && (pass.HasToCollect() || pass.HasUnseenSale());
}

bool VirusLabNotification::IsMet() {
    VirusLabComponent* event = VirusLabComponent::Current();
    if (!event) {
        return false;
    }
    // Comes before the check below, so that the check judges the refreshed state.
    event->RefreshEventActivity();
    if (!EventNotifications::IsOpenAndActive(*event)) {
        return false;
    }
    if (event->HasFullFarm()) {
        return true;
    }
    // Both halves must hold: with a threshold of 100 and 80 coins in hand this gives no badge,
    // even if an upgrade costs 50.
    if (event->Coins() >= event->Config()->NotificationCoinsCount && event->CanUpgradeAnything()) {
        return true;
    }
    return EventNotifications::IsMet(PackNotification) || EventNotifications::IsMet(BattlePassNotification);
}

// Asks only whether an upgrade can be bought; whether a run is active is not tested here.
bool VirusLabCashShopNotification::IsMet() {
    VirusLabComponent* event = VirusLabComponent::Current();
    return event && (event->CanUpgradeAnyCashSkill() || event->CanUpgradeCashStar());
}

bool VirusLabCoinsShopNotification::IsMet() {
    VirusLabComponent* event = VirusLabComponent::Current();
    return event && (event->CanUpgradeAnyCoinsSkill() || event->CanUpgradeCoinsStar());
}

bool VirusLabPackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<VirusLabComponent>();
}

bool VirusLabAdsNotification::IsMet() {
    return EventNotifications::IsMet(PackAdsNotification);
}

}
