#include "meta/events/frontier/menu/FrontierPackDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/events/frontier/FrontierComponent.h"

namespace game {

DESCRIBE(FrontierPackDelegate, IEventPackDelegate) {}

std::vector<Ref<EventShopItemConfig>> FrontierPackDelegate::Pack() {
    FrontierComponent* event = FrontierComponent::Current();
    return event ? event->GetShopPack() : std::vector<Ref<EventShopItemConfig>>{};
}

std::int32_t FrontierPackDelegate::PackRemainTime() {
    FrontierComponent* event = FrontierComponent::Current();
    return event ? event->RemainTime() : 0;
}

bool FrontierPackDelegate::NeedShowPack() {
    FrontierComponent* event = FrontierComponent::Current();
    if (!event || !event->Config()) {
        return false;
    }
    const Ref<FeatureConfig>& feature = event->Config()->Feature;
    if (feature && !feature->IsUnlocked()) {
        return false;
    }
    return event->IsActive() && PackRemainTime() > 0;
}

void FrontierPackDelegate::OpenPackPopup() {
    if (!NeedShowPack()) {
        return;
    }
    const Handle<EventPackUI> popup = UI::ShowPopup(FrontierComponent::Current()->Config()->DiscountUI);
    if (popup) {
        popup->PackDelegate = New<FrontierPackDelegate>();
    }
}

bool FrontierPackDelegate::CanCollectGift() {
    FrontierComponent* event = FrontierComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

Ref<ReceivedRewards> FrontierPackDelegate::CollectGift() {
    FrontierComponent* event = FrontierComponent::Current();
    return event ? event->CollectShopPackDailyGift() : nullptr;
}

}
