#pragma once

#include "engine/object/Ref.h"
#include "meta/ads/Ads.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/shop/EventShopItemConfig.h"

#include <vector>

namespace game {

/// The checks that the badges of every timed event share: whether the event is open and running, whether its pack's
/// daily gift waits, and whether an item of its pack can be had for an ad. Each event's badge adds its own reasons.
namespace EventNotifications {

/// Brings the event's launch up to date; true when the event is configured, its feature is unlocked and a launch
/// is active.
template <class Event>
bool IsOpenAndActive(Event& event) {
    event.RefreshEventActivity();
    const auto& config = event.Config();
    if (!config) {
        return false;
    }
    if (config->Feature && !config->Feature->IsUnlocked()) {
        return false;
    }
    return event.IsActive();
}

/// The current event's pack has a daily gift waiting.
template <class Event>
bool CanCollectPackGift() {
    Event* event = Event::Current();
    return event && event->CanCollectShopPackDailyGift();
}

/// Some item of the pack can be bought for an ad, and an ad can be shown now.
inline bool CanBuyAnyForAds(const std::vector<Ref<EventShopItemConfig>>& pack) {
    for (const Ref<EventShopItemConfig>& item : pack) {
        if (item && item->CanBuyForAds()) {
            return Ads::CanShowAds(false, false);
        }
    }
    return false;
}

/// Some item of the current event's pack can be had for an ad now.
template <class Event>
bool CanBuyPackItemForAds() {
    Event* event = Event::Current();
    return event && CanBuyAnyForAds(event->GetShopPack());
}

/// A badge that may be missing counts as unmet.
template <class Condition>
bool IsMet(const Ref<Condition>& condition) {
    return condition && condition->IsMet();
}

/// The badge of an event with a trader: the current event is open and running, and earned rewards wait, the pack's
/// gift waits or the trader has something to buy.
template <class Event, class PackCondition, class TraderCondition>
bool RewardsPackOrTraderWait(const Ref<PackCondition>& pack, const Ref<TraderCondition>& trader) {
    Event* event = Event::Current();
    if (!event || !IsOpenAndActive(*event)) {
        return false;
    }
    if (event->HasRewardsToCollect()) {
        return true;
    }
    if (IsMet(pack)) {
        return true;
    }
    return IsMet(trader);
}

}

}
