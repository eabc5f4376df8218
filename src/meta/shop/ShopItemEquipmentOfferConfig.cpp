/*
 * Takes the equipment list of the current profile and wraps one random entry as a single-copy
 * reward. The pick is not remembered, so a caller that shows a reward and then grants it must keep
 * the same object.
 */
#include "meta/shop/ShopItemEquipmentOfferConfig.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"

namespace game {

DESCRIBE(ShopItemEquipmentOfferConfig, ShopItemConfig) {
    FIELD(Rarity);
    FIELD(ShopSeedIndex);
}

Ref<IReward> ShopItemEquipmentOfferConfig::GetReward() {
    Log::Error("TODO");
    const Ref<EquipmentsConfig>& equipments = IGetCurrentPlayer::Profile()->Equip().Config();
    if (!equipments) {
        return nullptr;
    }
    const std::vector<Ref<EquipmentItemConfig>> items = equipments->AllItems();
    // A random pick needs at least one entry.
    if (items.empty()) {
        return nullptr;
    }
    return EquipmentItemReward::Make(CollectionExtensions::GetRandom(items), 1);
}

}
