/*
 * Unlocks one skin of an equipment item, named by the item and an index into its list of skins.
 * Name and icon come from the skin, while rarity and background come from the item. The item must
 * be set before the reward is shown, identified or granted, because those methods dereference it
 * or pass it on. The reward has no quantity: its amount stays 1.
 */
#include "meta/rewards/kinds/EquipmentSkinReward.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(EquipmentSkinReward, IReward) {
    FIELD_AS("Item", _item);
    FIELD_AS("SkinIndex", _skinIndex);
}

EquipmentSkinReward::EquipmentSkinReward(Ref<EquipmentItemConfig> item, int skinIndex)
    : _item(std::move(item)), _skinIndex(skinIndex) {}

namespace {

/// The item's skin at the index, or none outside its list.
const EquipmentItemConfig::SkinConfig* SkinOf(const EquipmentItemConfig& item, int index) {
    // Valid indices run from 0 to one below the size, so 0 to 2 for three skins. The negative test
    // comes first because the cast below would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(item.Skins.size())) {
        return nullptr;
    }
    // Points into the item's own list, so it must not outlive the item or a change to that list.
    return &item.Skins[static_cast<size_t>(index)];
}

}

// Index 2 of an item with the asset name "Sword" gives "Skin_Sword_2". Each skin thus has its own
// name in analytics.
std::string EquipmentSkinReward::Id() const {
    return engine::Format("Skin_{0}_{1}", _item->AssetName(), _skinIndex);
}

int EquipmentSkinReward::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Equipment);
}

std::string EquipmentSkinReward::Caption() const {
    const EquipmentItemConfig::SkinConfig* skin = SkinOf(*_item, _skinIndex);
    // A skin without a name shows an empty caption and no localization key is looked up.
    return skin && !skin->Name.empty() ? Localized(skin->Name) : std::string();
}

std::string EquipmentSkinReward::Description() const {
    return Localized("equip_ui.skin_reward_description");
}

// Asking for 5 logs an error and still returns a usable copy, so callers never get null here.
Ref<IReward> EquipmentSkinReward::WithAmount(int amount) const {
    if (amount != 1) {
        RewardsLog::Error(engine::Format(
            "WithAmount({0}) ignored for {1}: this reward does not support a custom amount", amount, Id()));
    }
    return Copy();
}

game::Rarity EquipmentSkinReward::Rarity() const {
    return _item->Rarity;
}

Ref<Sprite> EquipmentSkinReward::Icon() const {
    const EquipmentItemConfig::SkinConfig* skin = SkinOf(*_item, _skinIndex);
    return skin ? skin->Icon : nullptr;
}

Ref<Sprite> EquipmentSkinReward::IconBack() const {
    return RewardVisuals::RarityBackground(_item->Rarity);
}

Ref<ResourceFlyEffectConfig> EquipmentSkinReward::FlyConfig() const {
    return RewardVisuals::Get(RewardVisuals::Fly::Item);
}

// The mark is attached to the icon's transform and not to the parent passed in, so it belongs to
// the icon in the scene. Without a configured mark nothing is created.
Handle<Component> EquipmentSkinReward::InstantiateCustomUI(Transform&, ItemIconUI& icon) const {
    const Handle<SceneObject> mark = RewardVisuals::SkinMarkForReward();
    if (!mark) {
        return nullptr;
    }
    // Callers expect a component, so the new object's transform stands for it in the result.
    return Handle<Component>(&Instantiate(mark, &icon.GetTransform())->GetTransform());
}

FollowUpRewards EquipmentSkinReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Equip().UnlockSkin(_item, _skinIndex);
    profile.Analytic().AccumulateEarning(Id(), 1, source);
    return std::nullopt;
}

Ref<IReward> EquipmentSkinReward::Copy() const {
    return New<EquipmentSkinReward>(*this);
}

}
