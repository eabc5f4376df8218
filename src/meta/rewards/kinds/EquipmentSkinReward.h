#pragma once

#include "meta/rewards/IReward.h"

namespace game {

class EquipmentItemConfig;

/// A look of an equipment item, unlocked for good.
class EquipmentSkinReward final : public IReward {
public:
    EquipmentSkinReward() = default;
    EquipmentSkinReward(Ref<EquipmentItemConfig> item, int skinIndex);

    /// "Skin_" with the item's asset name and the index.
    std::string Id() const override;
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return 1; }
    /// Only 1 is taken; another amount is logged and ignored.
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    std::string AmountUI() const override { return {}; }
    /// Puts the visual configuration's skin mark on the icon.
    Handle<Component> InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    Ref<EquipmentItemConfig> _item;
    int _skinIndex = 0;
};

}
