#include "modes/tower_defence/menu/TurrholdPackDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/EventShopItemConfig.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

DESCRIBE(TurrholdPackDelegate, IEventPackDelegate) {}

std::vector<Ref<EventShopItemConfig>> TurrholdPackDelegate::Pack() {
    TurrholdComponent* event = TurrholdComponent::Current();
    return event ? event->GetShopPack() : std::vector<Ref<EventShopItemConfig>>{};
}

std::int32_t TurrholdPackDelegate::PackRemainTime() {
    TurrholdComponent* event = TurrholdComponent::Current();
    return event ? event->RemainTime() : 0;
}

bool TurrholdPackDelegate::NeedShowPack() {
    TurrholdComponent* event = TurrholdComponent::Current();
    if (!event || !event->Config()) {
        return false;
    }
    const Ref<FeatureConfig>& feature = event->Config()->Feature;
    if (feature && !feature->IsUnlocked()) {
        return false;
    }
    return event->IsActive() && PackRemainTime() > 0;
}

void TurrholdPackDelegate::OpenPackPopup() {
    if (!NeedShowPack()) {
        return;
    }
    const Handle<EventPackUI> popup = UI::ShowPopup(TurrholdComponent::Current()->Config()->DiscountUI);
    if (popup) {
        popup->PackDelegate = New<TurrholdPackDelegate>();
    }
}

bool TurrholdPackDelegate::CanCollectGift() {
    TurrholdComponent* event = TurrholdComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

Ref<ReceivedRewards> TurrholdPackDelegate::CollectGift() {
    TurrholdComponent* event = TurrholdComponent::Current();
    return event ? event->CollectShopPackDailyGift() : nullptr;
}

}
