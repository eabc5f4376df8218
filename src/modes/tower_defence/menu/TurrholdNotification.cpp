#include "modes/tower_defence/menu/TurrholdNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/EventShopItemConfig.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

DESCRIBE(TurrholdPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(TurrholdNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(TurrholdPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(TurrholdAdsNotification, NotificationConditions::INotificationCondition) {}

namespace {

bool IsFeatureLocked(const TurrholdComponent& event) {
    const Ref<TurrholdConfig>& config = event.Config();
    return !config || (config->Feature && !config->Feature->IsUnlocked());
}

}

bool TurrholdPackNotification::IsMet() {
    TurrholdComponent* event = TurrholdComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

bool TurrholdNotification::IsMet() {
    TurrholdComponent* event = TurrholdComponent::Current();
    if (!event) {
        return false;
    }
    event->RefreshEventActivity();
    if (IsFeatureLocked(*event) || !event->IsActive()) {
        return false;
    }
    if (event->Coins() >= event->Config()->NotificationCoinsCount) {
        return true;
    }
    return PackNotification && PackNotification->IsMet();
}

bool TurrholdPackAdsNotification::IsMet() {
    TurrholdComponent* event = TurrholdComponent::Current();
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

bool TurrholdAdsNotification::IsMet() {
    return PackAdsNotification && PackAdsNotification->IsMet();
}

}
