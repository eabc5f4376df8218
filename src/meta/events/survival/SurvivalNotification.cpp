#include "meta/events/survival/SurvivalNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

DESCRIBE(SurvivalTraderNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(SurvivalPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(SurvivalNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(SurvivalPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(SurvivalAdsNotification, NotificationConditions::INotificationCondition) {}

bool SurvivalTraderNotification::IsMet() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event && event->CanBuyAnyRolledEquipBetterThanExisted();
}

bool SurvivalPackNotification::IsMet() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

bool SurvivalNotification::IsMet() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return false;
    }
    event->RefreshEventActivity();
    const Ref<SurvivalConfig>& config = event->Config();
    if (!config || (config->Feature && !config->Feature->IsUnlocked()) || !event->IsActive()) {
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

bool SurvivalPackAdsNotification::IsMet() {
    SurvivalComponent* event = SurvivalComponent::Current();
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

bool SurvivalAdsNotification::IsMet() {
    return PackAdsNotification && PackAdsNotification->IsMet();
}

}
