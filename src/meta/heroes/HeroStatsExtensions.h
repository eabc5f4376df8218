#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/heroes/Trait.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class EquipmentItem;
class EquipmentsConfig;
class HeroItem;
class HeroStatsFromMeta;
class PetItem;

/// Folds each source of the hero's meta-game strength into a stats record.
class HeroStatsExtensions final {
public:
    using LevelOfClass = std::function<int32_t(EquipmentClass)>;
    /// A stat's value for a rarity at a level.
    using StatOf = std::function<float(HeroStatType, game::Rarity, int32_t)>;

    /// Every item's skins, then for each built item its own value, and while worn its rank percentage and class level.
    static void ApplyEquip(HeroStatsFromMeta& stats, const EquipmentsConfig& catalogue,
                           const std::vector<Ref<EquipmentItem>>& items, const LevelOfClass& getLevel);
    /// The stat bonus of the item's owned skins, into its base stat.
    static void ApplySkins(HeroStatsFromMeta& stats, const EquipmentsConfig& catalogue, const EquipmentItem& item);
    /// Each active trait's stat bonus at its stars.
    static void ApplyTraits(HeroStatsFromMeta& stats, const std::vector<Trait>& traits, bool equiped);
    /// Skin 0 counts once the item is built; other owned skins count while it is still parts too.
    static int32_t GetSkinsStatBonus(const EquipmentItem& item);
    /// Each pet's stats by its rarity and level into the pets' parts, then its traits, equipped only when selected.
    static void ApplyPets(HeroStatsFromMeta& stats, const std::vector<Ref<PetItem>>& pets, const PetItem* selected,
                          const StatOf& getStat);
    /// Each hero's stats by its rarity and rank into the pets' parts, then its traits, equipped only when selected.
    static void ApplyHeroes(HeroStatsFromMeta& stats, const std::vector<Ref<HeroItem>>& heroes,
                            const HeroItem* selected, const StatOf& getStat);
    /// The selected hero's favourite-weapon traits, as worn.
    static void ApplyHeroFaviteWeapon(HeroStatsFromMeta& stats, const HeroItem& hero);
    /// Attack, health and defence of one owner into the totals and the pets' parts.
    static void AddOwnerStats(HeroStatsFromMeta& stats, game::Rarity rarity, int32_t level, const StatOf& getStat);

private:
    static void AddToStat(HeroStatsFromMeta& stats, HeroStatType type, float base, float slots);
};

}
