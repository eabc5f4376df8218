#include "meta/events/archer/ArcherPackDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

DESCRIBE(ArcherPackDelegate, IEventPackDelegate) {}

std::vector<Ref<EventShopItemConfig>> ArcherPackDelegate::Pack() {
    ArcherComponent* event = ArcherComponent::Current();
    return event ? event->GetShopPack() : std::vector<Ref<EventShopItemConfig>>{};
}

Ref<EventShopItemConfig> ArcherPackDelegate::FirstPackItem() {
    ArcherComponent* event = ArcherComponent::Current();
    return event ? event->GetFirstShopPackItem() : nullptr;
}

std::int32_t ArcherPackDelegate::PackRemainTime() {
    ArcherComponent* event = ArcherComponent::Current();
    return event ? event->RemainTime() : 0;
}

bool ArcherPackDelegate::NeedShowPack() {
    ArcherComponent* event = ArcherComponent::Current();
    if (!event || !event->Config()) {
        return false;
    }
    const Ref<FeatureConfig>& feature = event->Config()->Feature;
    if (feature && !feature->IsUnlocked()) {
        return false;
    }
    return event->IsActive() && PackRemainTime() > 0;
}

void ArcherPackDelegate::OpenPackPopup() {
    if (!NeedShowPack()) {
        return;
    }
    const Handle<EventPackUI> popup = UI::ShowPopup(ArcherComponent::Current()->Config()->DiscountUI);
    if (popup) {
        popup->PackDelegate = New<ArcherPackDelegate>();
    }
}

bool ArcherPackDelegate::CanCollectGift() {
    ArcherComponent* event = ArcherComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

Ref<ReceivedRewards> ArcherPackDelegate::CollectGift() {
    ArcherComponent* event = ArcherComponent::Current();
    return event ? event->CollectShopPackDailyGift() : nullptr;
}

}
