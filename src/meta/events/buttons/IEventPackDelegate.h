#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <vector>

namespace game {

class EventShopItemConfig;
class ReceivedRewards;

/// One timed event's discount pack as the pack button and the pack popup see it.
class IEventPackDelegate : public virtual Object {
public:
    /// The items on offer now.
    virtual std::vector<Ref<EventShopItemConfig>> Pack() = 0;
    /// The first item on offer now, without a copy of the pack.
    virtual Ref<EventShopItemConfig> FirstPackItem();
    /// Seconds left of the offer.
    virtual std::int32_t PackRemainTime() = 0;
    virtual bool NeedShowPack() = 0;
    /// Shows the pack popup when the pack is to be shown.
    virtual void OpenPackPopup() = 0;
    /// The pack's free daily gift waits.
    virtual bool CanCollectGift() = 0;
    /// Grants the daily gift; none when it is not waiting.
    virtual Ref<ReceivedRewards> CollectGift() = 0;
};

}
