#pragma once

#include "meta/ads/Ads.h"
#include "meta/events/buttons/EventActiveByTimeButton.h"
#include "meta/events/buttons/EventButtonDelegateOf.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/buttons/IEventActiveDelegate.h"
#include "meta/events/buttons/IEventAvailableDelegate.h"
#include "meta/events/buttons/IEventPackDelegate.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/INotificationCondition.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/EventShopItemConfig.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The small objects that the three roulettes share, written once over the event's component: each reads the
/// current player's event through Event::Current(). Every roulette names its own classes on top of these.
template <class Event>
class RouletteDelegateFamily final {
public:
    /// The event's gate is closed, or the event is not configured.
    static bool IsFeatureLocked(const Event& event) {
        const auto& config = event.Config();
        return !config || (config->Feature && !config->Feature->IsUnlocked());
    }

    /// Whether the current player can take part in the event, and whether a launch of it is active.
    class AvailableDelegate : public IEventAvailableDelegate, public IEventActiveDelegate {
    public:
        bool IsAvailable() override {
            Event* event = Event::Current();
            return event && event->IsAvailable();
        }
        bool IsActive() override {
            Event* event = Event::Current();
            return event && event->IsActive();
        }
    };

    /// The event's button on the main menu: shown while a launch is active and its end still ahead.
    using ButtonDelegate = EventButtonDelegateOf<Event>;

    /// The event's discount pack: the launch's pack, its time left, its popup and its daily gift.
    class PackDelegate : public IEventPackDelegate {
    public:
        std::vector<Ref<EventShopItemConfig>> Pack() override {
            Event* event = Event::Current();
            return event ? event->GetShopPack() : std::vector<Ref<EventShopItemConfig>>{};
        }
        std::int32_t PackRemainTime() override {
            Event* event = Event::Current();
            return event ? event->RemainTime() : 0;
        }
        /// The event's feature is unlocked, a launch is active and its time not up.
        bool NeedShowPack() override {
            Event* event = Event::Current();
            if (!event || IsFeatureLocked(*event)) {
                return false;
            }
            return event->IsActive() && PackRemainTime() > 0;
        }
        bool CanCollectGift() override {
            Event* event = Event::Current();
            return event && event->CanCollectShopPackDailyGift();
        }
        Ref<ReceivedRewards> CollectGift() override {
            Event* event = Event::Current();
            return event ? event->CollectShopPackDailyGift() : nullptr;
        }

    protected:
        /// Shows the configured pack popup and points it at a delegate of this kind.
        template <class Self>
        void ShowPackPopup() {
            if (!NeedShowPack()) {
                return;
            }
            const Handle<EventPackUI> popup = UI::ShowPopup(Event::Current()->Config()->DiscountUI);
            if (popup) {
                popup->PackDelegate = New<Self>();
            }
        }
    };

    /// The daily gift of the event's pack waits.
    class PackNotification : public NotificationConditions::INotificationCondition {
    public:
        bool IsMet() override {
            Event* event = Event::Current();
            return event && event->CanCollectShopPackDailyGift();
        }
    };

    /// An item of the event's pack can be had for an ad now.
    class PackAdsNotification : public NotificationConditions::INotificationCondition {
    public:
        bool IsMet() override {
            Event* event = Event::Current();
            if (!event) {
                return false;
            }
            for (const Ref<EventShopItemConfig>& item : event->GetShopPack()) {
                if (item && item->CanBuyForAds()) {
                    return Ads::CanShowAds(false, false);
                }
            }
            return false;
        }
    };

    /// The event's badge: an unlocked, active launch with a free attempt, chips for a paid one or a milestone to
    /// collect; otherwise the pack's gift.
    template <class PackBadge>
    class Notification : public NotificationConditions::INotificationCondition {
    public:
        Ref<PackBadge> PackNotification = New<PackBadge>();

        bool IsMet() override {
            Event* event = Event::Current();
            if (!event) {
                return false;
            }
            event->RefreshEventActivity();
            if (IsFeatureLocked(*event) || !event->IsActive()) {
                return false;
            }
            if (event->CanPerformFreeAttempt() || event->CanPerformChipsAttempt() || HasMilestoneToCollect(*event)) {
                return true;
            }
            return PackNotification && PackNotification->IsMet();
        }

    protected:
        virtual bool HasMilestoneToCollect(const Event& event) const = 0;
    };

    /// The event's ads badge: the answer of its pack's ads badge.
    template <class PackAdsBadge>
    class AdsNotification : public NotificationConditions::INotificationCondition {
    public:
        Ref<PackAdsBadge> PackAdsNotification = New<PackAdsBadge>();

        bool IsMet() override { return PackAdsNotification && PackAdsNotification->IsMet(); }
    };
};

}
