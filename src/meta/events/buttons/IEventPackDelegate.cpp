/*
 * Takes the front of whatever Pack() returns, or null when nothing is on offer.
 */
#include "meta/events/buttons/IEventPackDelegate.h"

#include "meta/shop/EventShopItemConfig.h"

namespace game {

Ref<EventShopItemConfig> IEventPackDelegate::FirstPackItem() {
    const std::vector<Ref<EventShopItemConfig>> pack = Pack();
    return pack.empty() ? nullptr : pack.front();
}

}
