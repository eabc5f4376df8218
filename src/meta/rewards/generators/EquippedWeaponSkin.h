#pragma once

#include "meta/heroes/EquipmentClass.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <vector>

namespace game {

class EquipComponent;
class EquipmentItem;

namespace RewardGenerators {

/// The cheapest priced skin of a weapon the player wears, one not owned yet when there is one, and never a skin that
/// a hero holds as a favourite. Real-money skins come after every skin priced in an amount.
class EquippedWeaponSkin final : public IRewardGenerator, public IIconUIData {
public:
    std::vector<EquipmentClass> Classes = {EquipmentClass::RangedWeapon, EquipmentClass::MeleeWeapon};

    Ref<IReward> GetReward(PlayerProfile& context) override;

    // What the current player would be given now.
    Ref<Sprite> IconUI() const override;
    Ref<Sprite> IconBackUI() const override;
    game::Rarity RarityUI() const override;
    std::string CaptionUI() const override;
    std::string DescriptionUI() const override;
    std::string AmountUI() const override { return {}; }
    Handle<Component> InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const override;

private:
    /// The skin reward of the first class that has one to offer; none without.
    static Ref<IReward> Search(PlayerProfile& profile, const std::vector<EquipmentClass>& classes, bool allowOwned);
    /// The index of the item's cheapest skin to offer; -1 without one.
    static int32_t CheapestSkin(const EquipComponent& equipment, EquipmentItem& item, bool allowOwned);
    /// The reward for the current player; none without one.
    Ref<IReward> CurrentReward() const;
};

}

}
