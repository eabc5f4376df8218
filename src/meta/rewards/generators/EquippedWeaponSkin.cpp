/*
 * Picks a skin of a weapon the player wears and wraps it in a skin reward. GetReward searches
 * twice, first among skins still locked and then, if no class had one, among owned skins too. Each
 * search goes through the classes in order, finds the worn item and takes its cheapest skin on
 * offer. The UI getters repeat that choice for the current player on each call, so they follow
 * changes in equipment and nothing is cached.
 */
#include "meta/rewards/generators/EquippedWeaponSkin.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/EquipmentSkinReward.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/ShopItemConfig.h"

#include <limits>

namespace game {

DESCRIBE(RewardGenerators::EquippedWeaponSkin, IRewardGenerator) {
    // Order matters: the first class with a skin to offer wins, even when a later class has a
    // cheaper one.
    FIELD(Classes);
}

namespace RewardGenerators {

namespace {

/// The order in which prices compare: amounts as they stand, real-money tiers after every 32-bit amount, and a price
/// of another kind last.
int64_t PriceOrder(const IShopItemPrice& price) {
    if (const auto* tier = dynamic_cast<const ShopItemConfig::InAppTier*>(&price)) {
        // Widening to 64 bits before the sum keeps it from overflowing: tier 1 gives 2147483648,
        // one past the largest 32-bit amount.
        return int64_t{tier->Tier} + std::numeric_limits<int32_t>::max();
    }
    if (const auto* amount = dynamic_cast<const IPriceWithAmount*>(&price)) {
        return amount->Amount();
    }
    return std::numeric_limits<int64_t>::max();
}

/// The item's configuration, found in the catalogue when the item has not met it yet.
const Ref<EquipmentItemConfig>& ConfigOf(const EquipComponent& equipment, EquipmentItem& item) {
    return equipment.Config() ? item.Config(*equipment.Config()) : item.Config();
}

/// The first worn item of the class; none when nothing of it is worn.
Ref<EquipmentItem> WornOfClass(const EquipComponent& equipment, EquipmentClass type) {
    for (const Ref<EquipmentItem>& item : equipment.Items()) {
        const Ref<EquipmentItemConfig>& config = ConfigOf(equipment, *item);
        // The configuration may be null, and such an item is passed over even when worn. Code that
        // uses the returned item relies on this test.
        if (item->Equipped() && config && config->Class == type) {
            return item;
        }
    }
    return nullptr;
}

}

Ref<IReward> EquippedWeaponSkin::GetReward(PlayerProfile& context) {
    // The locked-only pass covers all classes before owned skins are considered. A ranged weapon
    // whose skins are all owned therefore does not keep a new melee skin from being found.
    if (Ref<IReward> fresh = Search(context, Classes, false)) {
        return fresh;
    }
    return Search(context, Classes, true);
}

Ref<IReward> EquippedWeaponSkin::Search(PlayerProfile& profile, const std::vector<EquipmentClass>& classes,
                                        bool allowOwned) {
    const EquipComponent& equipment = profile.Equip();
    for (const EquipmentClass type : classes) {
        const Ref<EquipmentItem> item = WornOfClass(equipment, type);
        if (!item) {
            continue;
        }
        const int32_t skin = CheapestSkin(equipment, *item, allowOwned);
        if (skin >= 0) {
            return New<EquipmentSkinReward>(ConfigOf(equipment, *item), skin);
        }
    }
    return nullptr;
}

int32_t EquippedWeaponSkin::CheapestSkin(const EquipComponent& equipment, EquipmentItem& item, bool allowOwned) {
    // Dereferenced without a check, so the item must have a configuration; Search passes in items
    // from WornOfClass, which guarantees it.
    const std::vector<EquipmentItemConfig::SkinConfig>& skins = ConfigOf(equipment, item)->Skins;
    int32_t cheapest = -1;
    int64_t cheapestOrder = 0;
    // Skin 0 is the item's own look and is never offered.
    for (int32_t index = 1; index < static_cast<int32_t>(skins.size()); ++index) {
        const EquipmentItemConfig::SkinConfig& skin = skins[static_cast<size_t>(index)];
        // A skin without a price is never offered. The favourite test holds in both passes, while
        // the unlocked test is dropped when owned skins are allowed.
        const bool offered = skin.Price && (allowOwned || !equipment.IsSkinUnlocked(item, index)) &&
                             !equipment.GetFavoriteSkinOwner(item, index);
        if (!offered) {
            continue;
        }
        const int64_t order = PriceOrder(*skin.Price);
        // The first offered skin must be let in by the index test, since the starting order of 0
        // would beat any real price. The strict comparison keeps the earlier skin on a tie: prices
        // 300, 100, 100 at indices 1 to 3 give index 2.
        if (cheapest < 0 || order < cheapestOrder) {
            cheapest = index;
            cheapestOrder = order;
        }
    }
    return cheapest;
}

Ref<IReward> EquippedWeaponSkin::CurrentReward() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // GetReward is not const in the generator interface, but here it only reads Classes and
    // changes no member, so the cast leaves this object as it was.
    return profile ? const_cast<EquippedWeaponSkin*>(this)->GetReward(*profile) : nullptr;
}

Ref<Sprite> EquippedWeaponSkin::IconUI() const {
    const Ref<IReward> reward = CurrentReward();
    return reward ? reward->IconUI() : nullptr;
}

Ref<Sprite> EquippedWeaponSkin::IconBackUI() const {
    const Ref<IReward> reward = CurrentReward();
    return reward ? reward->IconBackUI() : nullptr;
}

game::Rarity EquippedWeaponSkin::RarityUI() const {
    const Ref<IReward> reward = CurrentReward();
    return reward ? reward->RarityUI() : game::Rarity::None;
}

std::string EquippedWeaponSkin::CaptionUI() const {
    const Ref<IReward> reward = CurrentReward();
    return reward ? reward->CaptionUI() : std::string();
}

std::string EquippedWeaponSkin::DescriptionUI() const {
    const Ref<IReward> reward = CurrentReward();
    return reward ? reward->DescriptionUI() : std::string();
}

Handle<Component> EquippedWeaponSkin::InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const {
    const Ref<IReward> reward = CurrentReward();
    return reward ? reward->InstantiateCustomUI(parent, icon) : nullptr;
}

}

}
