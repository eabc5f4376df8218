#include "meta/events/lucky_board/LuckyBoardNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

DESCRIBE(LuckyBoardPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(LuckyBoardNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(LuckyBoardPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(LuckyBoardsAdsNotification, NotificationConditions::INotificationCondition) {}

namespace {

bool IsFeatureLocked(const LuckyBoardComponent& event) {
    const Ref<LuckyBoardConfig>& config = event.Config();
    return !config || (config->Feature && !config->Feature->IsUnlocked());
}

}

bool LuckyBoardPackNotification::IsMet() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

bool LuckyBoardNotification::IsMet() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    if (!event) {
        return false;
    }
    event->RefreshEventActivity();
    if (IsFeatureLocked(*event) || !event->IsActive()) {
        return false;
    }
    if (event->Dices() >= event->Config()->NotificationAttemptsCount) {
        return true;
    }
    if (event->CanPerformFreeAttempt() || event->CanCollectAnyAttemptReward()) {
        return true;
    }
    return PackNotification && PackNotification->IsMet();
}

bool LuckyBoardPackAdsNotification::IsMet() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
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

bool LuckyBoardsAdsNotification::IsMet() {
    return PackAdsNotification && PackAdsNotification->IsMet();
}

}
