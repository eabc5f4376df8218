#include "modes/maze/menu/MazeNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/EventShopItemConfig.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {

DESCRIBE(MazePackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(MazeNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(MazePackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(MazeAdsNotification, NotificationConditions::INotificationCondition) {}

namespace {

bool IsFeatureLocked(const MazeComponent& event) {
    const Ref<MazeConfig>& config = event.Config();
    return !config || (config->Feature && !config->Feature->IsUnlocked());
}

}

bool MazePackNotification::IsMet() {
    MazeComponent* event = MazeComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

bool MazeNotification::IsMet() {
    MazeComponent* event = MazeComponent::Current();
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

bool MazePackAdsNotification::IsMet() {
    MazeComponent* event = MazeComponent::Current();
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

bool MazeAdsNotification::IsMet() {
    return PackAdsNotification && PackAdsNotification->IsMet();
}

}
