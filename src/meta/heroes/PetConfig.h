#pragma once

#include "battle/runtime/core/Rarity.h"
#include "battle/units/UnitConfigRef.h"
#include "battle/units/unit/HeroStatType.h"
#include "core/services/SpreadsheetConfigAsset.h"
#include "core/services/SpreadsheetGrids.h"
#include "engine/math/Vector2.h"
#include "meta/heroes/Trait.h"
#include "meta/rewards/resources/AbstractConfig.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class FeatureConfig;
class IPrice;
class IUnitAction;
class MetaResourceBonesConfig;
class PetInfoUI;
class PetItem;
class PetsConfig;
class TraitPresetPet;

/// One kind of pet: its rarity, traits and the battle unit that follows the hero. Its asset name is its id.
class PetConfig : public AbstractConfig {
public:
    Ref<Sprite> Icon;
    game::Rarity Rarity = game::Rarity::Common;
    float Attack = 0;    ///< Goes into the battle variable of the pets configuration when the pet is spawned.
    float FireRate = 0;  ///< Kept for the data; nothing reads it.
    std::vector<Ref<TraitPresetPet>> Traits;  ///< By unlock order; a missing entry keeps its place.
    std::vector<std::string> Tags;
    UnitConfigRef Unit;           ///< Spawned in battle; also its view on screens.
    Ref<IUnitAction> UnitAction;  ///< Optional: run on the spawned unit.
    float UIScale = 1;
    Vector2 UIOffset;

    /// The text of the key that is its asset name.
    std::string Caption() const;
    /// The text of the key asset name + "Description".
    std::string Description() const;
    /// Every trait at the pet's level; entry i is active from the unlock level at i.
    std::vector<Trait> GetTraits(int32_t level) const;
    /// The pet's tags and those of its active traits.
    std::set<std::string> GetTags(int32_t level) const;

    /// The pets configuration of the game configuration; none before it is loaded.
    static const Ref<PetsConfig>& Config();
};

/// Every pet of the game, with the stat, price and power tables of their levels.
class PetsConfig final : public SpreadsheetConfigAsset {
public:
    Ref<FeatureConfig> Feature;        ///< Optional: none is always open.
    std::vector<Ref<PetConfig>> Pets;  ///< The first stands in for a saved pet that no longer exists.
    Handle<game::PetInfoUI> PetInfoUI;
    std::vector<int32_t> TraitsUnlockLevels;
    std::string PetDamageBattleVariable;
    float SpawnDistanceFromHero = 1;
    Ref<MetaResourceBonesConfig> Bones;
    GridInt Levels;                ///< Column 0: the levels of the stat columns.
    GridFloat PercentByRarity;     ///< Attack in column rarity + 1, health in rarity + 8, defence in rarity + 15.
    GridInt PricesForLevel;        ///< Column 0: levels; 1: copies; 2: bones.
    GridFloat PetLevelPowerCoeff;  ///< Column 0: level thresholds; rarity + 1: the coefficient.

    /// Attack (4), health (0) and defence (1) of a pet of that rarity and level; 0 for any other stat.
    float GetStat(int32_t statType, game::Rarity rarity, int32_t level) const;
    /// The copies and the bones that raise the pet from its current level.
    std::vector<Ref<IPrice>> GetPriceForLevel(const PetItem& pet) const;
    /// The power coefficient of the pet's level and rarity; 0 for none.
    float GetPetLevelToPowerCoeff(const PetItem* pet) const;
    /// The pet of that name; none when there is none.
    Ref<PetConfig> Find(const std::string& name) const;
};

}
