#pragma once

#include "battle/runtime/core/Rarity.h"
#include "battle/units/unit/HeroStatType.h"
#include "engine/math/Color.h"
#include "engine/reflect/Asset.h"
#include "meta/heroes/EquipBaseStatValuesConfig.h"
#include "meta/heroes/EquipUpgradeConfig.h"
#include "meta/heroes/EquipmentClass.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class EquipmentItem;
class EquipmentItemConfig;
class EquipmentItemDetails;
class EvolveBonusConfig;
class MetaResourceConfig;

/// The equipment catalogue: every item by class, the rank and price rules, and the look of each rarity.
class FeatureConfig;

class EquipmentsConfig final : public Asset {
public:
    /// The look of one rarity and the material that stands in for missing copies of its items.
    struct RarityConfig {
        std::string Name;  ///< A text key.
        engine::Color Color;
        Ref<Sprite> Slot;
        Ref<Sprite> Panel;
        Ref<Sprite> Rank;
        Ref<Sprite> MaterialBackground;
        Ref<MetaResourceConfig> Copy;
    };

    /// A word that items and traits carry, with its look.
    struct ItemTag {
        engine::Color Color;
        engine::Color SecondaryColor;
        engine::Color TextColor;
        std::string Caption;  ///< A text key.
        Ref<Sprite> Icon;
        std::string Name;
    };

    /// One of the stats that items raise: its evolve bonus, its look and its values.
    struct BaseStat {
        HeroStatType Type = HeroStatType::None;
        Ref<EvolveBonusConfig> Evolve;
        Ref<Sprite> Icon;
        std::string Caption;  ///< A text key.
        EquipBaseStatValuesConfig ValueByRank;
    };

    /// An item whose asset name changed after release.
    struct ItemNameChange {
        std::string OldName;
        Ref<EquipmentItemConfig> Item;
    };

    /// The backs of the slots of the equipment screen.
    struct SlotColorsData {
        engine::Color Empty{0.23f, 0.18f, 0.3f, 1.0f};
        engine::Color Normal{0.49f, 0.42f, 0.65f, 1.0f};
        engine::Color CanUpgrade{0.43f, 0.86f, 0.35f, 1.0f};
    };

    /// What a star exchange of items of one rarity costs.
    struct StarExchangePriceByRarity {
        game::Rarity Rarity = game::Rarity::None;
        int32_t Price = 0;
    };

    int32_t Slots = 6;  ///< Class slots; also the length of the class-level list.
    int32_t PartsForUnlock = 0;
    std::vector<RarityConfig> Rarities;  ///< One a rarity value.
    std::vector<Ref<Sprite>> KindIcons;  ///< One a class.
    /// An item that a hero carrying it alone fights with twice; optional.
    Ref<EquipmentItemConfig> DuplicateIfOne;
    std::vector<ItemTag> Tags;
    std::vector<BaseStat> BaseStats;
    std::vector<HeroStatType> BaseItemStatByType;  ///< The stat each class raises, by class.
    std::vector<Ref<EquipmentItemConfig>> MeleeWeapons;
    std::vector<Ref<EquipmentItemConfig>> RangedWeapons;
    std::vector<Ref<EquipmentItemConfig>> Helmets;
    std::vector<Ref<EquipmentItemConfig>> Armors;
    std::vector<Ref<EquipmentItemConfig>> Gloves;
    std::vector<Ref<EquipmentItemConfig>> Boots;
    std::vector<ItemNameChange> ItemRenames;
    EquipUpgradeConfig LevelUpgrades;
    std::vector<int32_t> PricesForRank;  ///< Copies to raise rank r to r + 1, by r.
    Ref<MetaResourceConfig> StarExchangeCurrency;
    std::vector<StarExchangePriceByRarity> StarExchangePrices;
    Handle<SceneObject> StarExchangePopup;  ///< Optional: the popup that exchanges the ranks of two items.
    Handle<EquipmentItemDetails> ItemUI;    ///< Optional: the details popup that an item's icon opens on tap.
    Handle<SceneObject> PartProgress;       ///< Optional: the parts bar of an icon, a slider with its label.
    Ref<FeatureConfig> Feature;             ///< Optional: the gate of the equipment screens and the star exchange.
    SlotColorsData SlotColors;
    int32_t RankMax = 0;
    int32_t RankToRarityStep = 1;
    std::vector<int32_t> TraitAvailableByRank;  ///< The lowest rank at which traits of a rarity work, by rarity.
    float MaxModesPowerIncrease = 0;
    std::vector<std::vector<float>> EquipStarsPowerCoeff;  ///< A column a rarity, a cell a whole star.

    /// All of the item lists, weapons first, in declaration order.
    std::vector<Ref<EquipmentItemConfig>> AllItems() const;
    /// Helmets, armours, gloves and boots.
    std::vector<Ref<EquipmentItemConfig>> AllArmorItems() const;

    std::vector<std::string> TagNames() const;
    /// None for an unknown name.
    const ItemTag* GetTag(const std::string& name) const;
    /// The first entry of the type; an empty record when none.
    const BaseStat& GetBaseStat(HeroStatType type) const;
    /// The stat that items of the class raise; None out of range.
    HeroStatType BaseStatType(EquipmentClass type) const;
    /// The power an item's stars are worth, between the whole stars of its rarity's column.
    float GetEquipStarsPowerCoeff(const EquipmentItem& item) const;

    /// 0 for rank 0, else (rank - 1) / step + 1.
    int32_t RankToRarity(int32_t rank) const;
    /// Five ranks make a star; the fraction is the progress to the next one.
    float RankToStars(int32_t rank) const;
    /// The stars a trait of that rarity shows at the rank: 0 below its level, 4 above it.
    float RankToTraitStars(game::Rarity rarity, int32_t rank) const;
    bool IsTraitAvailable(game::Rarity rarity, int32_t rank) const;
    /// False with price 0 when the rarity has no star exchange.
    bool TryGetStarExchangePrice(game::Rarity rarity, int32_t& price) const;
    /// The item an old save's name stands for; the first melee weapon when the name is unknown.
    Ref<EquipmentItemConfig> GetRenamedItem(const std::string& oldName) const;
    /// The item that the renames give an old name; none when no rename names it.
    Ref<EquipmentItemConfig> FindRenamedItem(const std::string& oldName) const;
    /// The stand-in for a saved item whose name nothing knows; none without melee weapons.
    Ref<EquipmentItemConfig> FirstMeleeWeapon() const;
    /// The entry of that rarity, clamped into the list; none for an empty list.
    const RarityConfig* GetRarity(game::Rarity rarity) const;
    /// The price in copies of raising rank r, clamped into the list; 0 for an empty list.
    int32_t PriceForRank(int32_t rank) const;

    /// The tile of that rarity; none for an empty list.
    Ref<Sprite> RaritySlot(game::Rarity rarity) const;
    /// The rank star of that rarity; none for an empty list.
    Ref<Sprite> RarityRankIcon(game::Rarity rarity) const;
    engine::Color RarityColor(game::Rarity rarity) const;
    std::string RarityName(game::Rarity rarity) const;
    /// None out of range.
    Ref<Sprite> KindIcon(EquipmentClass type) const;

private:
    int32_t TraitLevel(int32_t rank) const;
};

}
