#pragma once

#include "meta/events/buttons/IEventPackDelegate.h"

namespace game {

/// The archer event's discount pack: the pack of the launch, its time left, its popup and its daily gift.
class ArcherPackDelegate final : public IEventPackDelegate {
public:
    std::vector<Ref<EventShopItemConfig>> Pack() override;
    Ref<EventShopItemConfig> FirstPackItem() override;
    std::int32_t PackRemainTime() override;
    /// The event's feature is unlocked, a launch is active and its time not up.
    bool NeedShowPack() override;
    void OpenPackPopup() override;
    bool CanCollectGift() override;
    Ref<ReceivedRewards> CollectGift() override;
};

}
