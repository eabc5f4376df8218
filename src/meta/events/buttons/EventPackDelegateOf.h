#pragma once

#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/buttons/IEventPackDelegate.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

/// The discount pack of a timed event whose component has Current() and whose configuration names the pack popup
/// in DiscountUI: the pack of the launch, its time left, its popup and its daily gift. TSelf is the delegate that the
/// popup is given.
template <class TComponent, class TSelf>
class EventPackDelegateOf : public IEventPackDelegate {
public:
    std::vector<Ref<EventShopItemConfig>> Pack() override {
        TComponent* event = TComponent::Current();
        return event ? event->GetShopPack() : std::vector<Ref<EventShopItemConfig>>{};
    }

    Ref<EventShopItemConfig> FirstPackItem() override {
        TComponent* event = TComponent::Current();
        return event ? event->GetFirstShopPackItem() : nullptr;
    }

    std::int32_t PackRemainTime() override {
        TComponent* event = TComponent::Current();
        return event ? event->RemainTime() : 0;
    }

    /// The event's feature is unlocked, a launch is active and its time not up.
    bool NeedShowPack() override {
        TComponent* event = TComponent::Current();
        if (!event || !event->Config()) {
            return false;
        }
        const Ref<FeatureConfig>& feature = event->Config()->Feature;
        if (feature && !feature->IsUnlocked()) {
            return false;
        }
        return event->IsActive() && PackRemainTime() > 0;
    }

    void OpenPackPopup() override {
        if (!NeedShowPack()) {
            return;
        }
        const Handle<EventPackUI> popup = UI::ShowPopup(TComponent::Current()->Config()->DiscountUI);
        if (popup) {
            popup->PackDelegate = New<TSelf>();
        }
    }

    bool CanCollectGift() override {
        TComponent* event = TComponent::Current();
        return event && event->CanCollectShopPackDailyGift();
    }

    Ref<ReceivedRewards> CollectGift() override {
        TComponent* event = TComponent::Current();
        return event ? event->CollectShopPackDailyGift() : nullptr;
    }
};

}
