#include "meta/events/archer/ArcherNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

DESCRIBE(ArcherPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(ArcherTraderNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(ArcherNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(ArcherPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(ArcherAdsNotification, NotificationConditions::INotificationCondition) {}

namespace {

bool IsFeatureLocked(const ArcherComponent& event) {
    const Ref<ArcherConfig>& config = event.Config();
    return !config || (config->Feature && !config->Feature->IsUnlocked());
}

}

bool ArcherPackNotification::IsMet() {
    ArcherComponent* event = ArcherComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

bool ArcherNotification::IsMet() {
    ArcherComponent* event = ArcherComponent::Current();
    if (!event) {
        return false;
    }
    event->RefreshEventActivity();
    if (IsFeatureLocked(*event) || !event->IsActive()) {
        return false;
    }
    if (event->HasRewardsToCollect()) {
        return true;
    }
    if (PackNotification && PackNotification->IsMet()) {
        return true;
    }
    return TraderNotification && TraderNotification->IsMet();
}

bool ArcherTraderNotification::IsMet() {
    ArcherComponent* event = ArcherComponent::Current();
    if (!event) {
        return false;
    }
    if (!event->IsAllSlotsUnlocked() && event->EnoughCoinsToUnlockSlot()) {
        return true;
    }
    if (event->HasEmptySlotForMetaSkill()) {
        return event->EnoughCoinsToBuyAnyRolledMetaSkill();
    }
    return event->CanBuyAnyRolledMetaSkillBetterThanExisted();
}

bool ArcherPackAdsNotification::IsMet() {
    ArcherComponent* event = ArcherComponent::Current();
    if (!event) {
        return false;
    }
    bool itemForAds = false;
    for (const Ref<EventShopItemConfig>& item : event->GetShopPack()) {
        if (item && item->CanBuyForAds()) {
            itemForAds = true;
            break;
        }
    }
    return itemForAds && Ads::CanShowAds(false, false);
}

bool ArcherAdsNotification::IsMet() {
    return PackAdsNotification && PackAdsNotification->IsMet();
}

}
