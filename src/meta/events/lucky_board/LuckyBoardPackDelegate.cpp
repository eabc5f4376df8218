#include "meta/events/lucky_board/LuckyBoardPackDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

DESCRIBE(LuckyBoardPackDelegate, IEventPackDelegate) {}

std::vector<Ref<EventShopItemConfig>> LuckyBoardPackDelegate::Pack() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event ? event->GetShopPack() : std::vector<Ref<EventShopItemConfig>>{};
}

Ref<EventShopItemConfig> LuckyBoardPackDelegate::FirstPackItem() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event ? event->GetFirstShopPackItem() : nullptr;
}

std::int32_t LuckyBoardPackDelegate::PackRemainTime() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event ? event->RemainTime() : 0;
}

bool LuckyBoardPackDelegate::NeedShowPack() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    if (!event || !event->Config()) {
        return false;
    }
    const Ref<FeatureConfig>& feature = event->Config()->Feature;
    if (feature && !feature->IsUnlocked()) {
        return false;
    }
    return event->IsActive() && PackRemainTime() > 0;
}

void LuckyBoardPackDelegate::OpenPackPopup() {
    if (!NeedShowPack()) {
        return;
    }
    const Handle<EventPackUI> popup = UI::ShowPopup(LuckyBoardComponent::Current()->Config()->DiscountUI);
    if (popup) {
        popup->PackDelegate = New<LuckyBoardPackDelegate>();
    }
}

bool LuckyBoardPackDelegate::CanCollectGift() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event && event->CanCollectShopPackDailyGift();
}

Ref<ReceivedRewards> LuckyBoardPackDelegate::CollectGift() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event ? event->CollectShopPackDailyGift() : nullptr;
}

}
