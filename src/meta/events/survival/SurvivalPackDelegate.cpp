#include "meta/events/survival/SurvivalPackDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

DESCRIBE(SurvivalPackDelegate, IEventPackDelegate) {}

std::vector<Ref<EventShopItemConfig>> SurvivalPackDelegate::Pack() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event ? event->GetShopPack() : std::vector<Ref<EventShopItemConfig>>{};
}

Ref<EventShopItemConfig> SurvivalPackDelegate::FirstPackItem() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event ? event->GetFirstShopPackItem() : nullptr;
}

std::int32_t SurvivalPackDelegate::PackRemainTime() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event ? event->RemainTime() : 0;
}

bool SurvivalPackDelegate::NeedShowPack() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event || !event->Config()) {
        return false;
    }
    const Ref<FeatureConfig>& feature = event->Config()->Feature;
    if (feature && !feature->IsUnlocked()) {
        return false;
    }
    return event->IsActive() && PackRemainTime() > 0;
}

void SurvivalPackDelegate::OpenPackPopup() {
    if (!NeedShowPack()) {
        return;
    }
    const Handle<EventPackUI> popup = UI::ShowPopup(SurvivalComponent::Current()->Config()->DiscountUI);
    if (popup) {
        popup->PackDelegate = New<SurvivalPackDelegate>();
    }
}

bool SurvivalPackDelegate::CanCollectGift() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

Ref<ReceivedRewards> SurvivalPackDelegate::CollectGift() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event ? event->CollectShopPackDailyGift() : nullptr;
}

}
