#pragma once

#include "battle/units/unit/HeroWear.h"
#include "meta/heroes/IEquipmentItemUIData.h"
#include "meta/profile/ProfileObjectWithConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EquipmentItemConfig;
class EquipmentsConfig;
class Hero;
class HeroItem;

/// One item the player holds: parts while Rank is -1, then a built item with spare copies for its rank upgrades.
/// Saved by the name of its configuration, which it finds again in the catalogue after a load. A hero's figure
/// wears the pieces of its configuration.
class EquipmentItem final : public IEquipmentItemUIData,
                            public IHeroWearSource,
                            public ProfileObjectWithConfig<EquipmentItemConfig> {
public:
    int32_t Rank = -1;
    int32_t Copy = 0;  ///< Parts while Rank is -1, spare copies after.
    int32_t Slot = -1;
    int32_t Skin = 0;
    std::vector<int32_t> Skins;

    /// A new parts entry of the configuration.
    static Ref<EquipmentItem> Make(const Ref<EquipmentItemConfig>& config);

    /// The configuration, found by Name in the catalogue when it is not known yet. A name that the catalogue renamed
    /// becomes the new one; any other unknown name stays, standing in as the first melee weapon.
    const Ref<EquipmentItemConfig>& Config(const EquipmentsConfig& catalogue);
    /// The cached configuration only.
    const Ref<EquipmentItemConfig>& Config() const { return CachedConfig(); }

    bool IsUnlocked() const { return Rank != -1; }
    bool CanEquip() const override { return Rank != -1; }
    bool Equipped() const override { return Slot >= 0; }
    /// Gives the battle hero this item at its rank and skin, with the class level; the hero item, when given, is the
    /// hero whose favourite weapon it may be.
    void ApplyToHero(const EquipmentsConfig& catalogue, Hero& hero, const HeroItem* heroItem, int32_t level,
                     bool applyTraits) const;
    /// Rank + 100 × rarity, far below every built item while it is still parts.
    int32_t GetSortingOrder() const override;

    // How the inventory and the details show it.
    EquipmentClass Class() const override;
    int32_t Amount() const override { return Copy; }
    /// The icon of the applied skin.
    Ref<Sprite> IconUI() const override;
    Ref<Sprite> IconBackUI() const override;
    game::Rarity RarityUI() const override;
    std::string CaptionUI() const override;
    std::string DescriptionUI() const override;
    /// Nothing while it is parts, else its spare copies.
    std::string AmountUI() const override;
    int RankUI() const override { return Rank; }
    int PartsCount() const override;
    int RequiredParts() const override;
    /// Those of its configuration at its rank.
    std::vector<Trait> GetTraits() const override;
    std::vector<std::string> GetTags() const override;

    // How a hero's figure wears it.
    Ref<Sprite> GetIcon() const override { return IconUI(); }
    /// The pieces of its configuration.
    std::vector<Handle<HeroWear>> GetWears() const override;
};

}
