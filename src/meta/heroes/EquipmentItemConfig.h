#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/heroes/Trait.h"
#include "meta/rewards/resources/AbstractConfig.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class EquipmentsConfig;
class TraitPresetEquip;

/// One item of the hero's gear, as the rewards and the collection show it.
class EquipmentItemConfig : public AbstractConfig {
public:
    /// A look of the item.
    struct Skin {
        std::string Name;  ///< A text key.
        Ref<Sprite> Icon;
        int32_t AddStatValue = 0;  ///< Added to the item's base stat while the skin is owned.
        // TODO(feature): Price, the shop price of the skin.
    };

    /// A trait of the item and the rarity band from which it counts.
    struct TraitConfigEquip {
        game::Rarity Rarity = game::Rarity::Common;
        Ref<TraitPresetEquip> Bonus;

        /// The label of the entry in the item editor.
        std::string GetDescription() const;
    };

    Ref<Sprite> Icon;
    game::Rarity Rarity = game::Rarity::Common;
    EquipmentClass Class = EquipmentClass::MeleeWeapon;
    std::string Description;  ///< A text key; empty: no description.
    std::vector<std::string> Tags;
    std::vector<Skin> Skins;
    Ref<TraitPresetEquip> DefaultTrait;  ///< Works whenever the item is worn.
    std::vector<TraitConfigEquip> Traits;

    /// The text of the key that is its asset name.
    std::string Caption() const;
    /// The text of Description; empty without one.
    std::string GetDescription() const;

    /// The traits that have a preset and are available at the rank, in order.
    std::vector<TraitConfigEquip> GetActiveTraits(const EquipmentsConfig& catalogue, int32_t rank) const;
    /// Every trait at the rank, with its state and stars.
    std::vector<Trait> GetTraits(const EquipmentsConfig& catalogue, int32_t rank) const;
    /// The item's own tags and those of its active traits; a trait may drop the ones gathered before it.
    std::vector<std::string> GetTags(const EquipmentsConfig& catalogue, int32_t rank) const;

    /// The item's own value of its base stat at the rank.
    float GetBaseStatValue(const EquipmentsConfig& catalogue, int32_t rank) const;
    /// The percentage of the base value that counts while the item is worn: 100 and what its traits add.
    float GetPercentsFromRank(const EquipmentsConfig& catalogue, int32_t rank) const;
    /// What the class level adds while the item is worn; 0 below level 1.
    float GetFromSlots(const EquipmentsConfig& catalogue, int32_t level) const;
};

}
