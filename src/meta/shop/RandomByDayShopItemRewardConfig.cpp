/*
 * Draws a shop reward from a generator seeded with the day of the year alone. Nothing is saved: a
 * repeated call rebuilds the generator and lands on the same pick while the day and the content
 * stay the same. The item hands the current profile to the generator held in Reward, and a null
 * from either means there is nothing to grant.
 */
#include "meta/shop/RandomByDayShopItemRewardConfig.h"

#include "core/random/SubtractiveRandom.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(RandomByDayShopItemRewardConfig::ConcreteReward, IRewardGenerator) {
    FIELD(Reward);
}

DESCRIBE(RandomByDayShopItemRewardConfig::Blueprint, IRewardGenerator) {
    FIELD(Count);
}

DESCRIBE(RandomByDayShopItemRewardConfig::Equip, IRewardGenerator) {
    FIELD(Rarity);
}

DESCRIBE(RandomByDayShopItemRewardConfig, ShopItemConfig) {
    FIELD(Reward);
}

namespace {

/// MeleeWeapon, Helmet, Chest, Gloves and Boots; never the ranged weapon.
constexpr int BlueprintClassCount = 5;

}

Ref<IReward> RandomByDayShopItemRewardConfig::Blueprint::GetReward(PlayerProfile& profile) {
    SubtractiveRandom random(TimeComponent::DayOfYear());
    // The upper bound is excluded, so the draw gives 0 to 4 and relies on the five classes holding
    // those values. It must stay ahead of the hours draw, since both take from one sequence.
    const auto type = static_cast<EquipmentClass>(random.Next(0, BlueprintClassCount));
    const int hours = Count.GetRandom(random);
    const Ref<MetaResourceBlueprintConfig> blueprint = profile.Resources().Config()->GetBlueprint(type);
    if (!blueprint) {
        return nullptr;
    }
    // A short span of hours can round down to nothing; the reward still holds one blueprint.
    const int amount = std::max(1, blueprint->GetAmountFromHours(static_cast<float>(hours)));
    return New<ResourceReward>(blueprint, static_cast<float>(amount));
}

Ref<IReward> RandomByDayShopItemRewardConfig::Equip::GetReward(PlayerProfile& profile) {
    const Ref<EquipmentsConfig>& equipments = profile.Equip().Config();
    const std::vector<Ref<EquipmentItemConfig>> items =
        equipments ? equipments->AllItems() : std::vector<Ref<EquipmentItemConfig>>();
    if (items.empty()) {
        return nullptr;
    }
    SubtractiveRandom random(TimeComponent::DayOfYear());
    // The index depends on the size and order of the catalogue, so adding an item can change the
    // current day's pick.
    return EquipmentItemReward::Make(items[random.Next(0, static_cast<int>(items.size()))], 1);
}

Ref<IReward> RandomByDayShopItemRewardConfig::GetReward() {
    return Reward ? Reward->GetReward(*IGetCurrentPlayer::Profile()) : nullptr;
}

}
