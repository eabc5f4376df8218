/*
 * Builds up the hero's stats record from equipment, skins, traits, pets and heroes. Each source
 * adds its flat stats both to a total, such as Attack, and to a part that tells where they came
 * from, such as AtkFromInventar, AtkFromSlots or AtkFromPets; trait bonuses are applied separately
 * through Trait::Apply. Nothing here clears the record, so the caller starts from a fresh one and
 * applies each source once, or its strength counts twice.
 */
#include "meta/heroes/HeroStatsExtensions.h"

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/PetConfig.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/pets/PetItem.h"

namespace game {

void HeroStatsExtensions::ApplyEquip(HeroStatsFromMeta& stats, const EquipmentsConfig& catalogue,
                                     const std::vector<Ref<EquipmentItem>>& items, const LevelOfClass& getLevel) {
    for (const Ref<EquipmentItem>& item : items) {
        const Ref<EquipmentItemConfig>& config = item->Config();
        if (!config) {
            continue;
        }
        // Comes before the rank test because owned skins count even for an item that is not built
        // yet.
        ApplySkins(stats, catalogue, *item);
        if (item->Rank == -1) {
            continue;
        }
        const bool equipped = item->Equipped();
        // An unworn item gets nothing from the level of its class, so its slots are valued at
        // level 0.
        const int32_t level = equipped ? getLevel(config->Class) : 0;
        float base = config->GetBaseStatValue(catalogue, item->Rank);
        if (equipped) {
            // The rank's percentage scales the base value only while the item is worn: 200 at 150
            // percent gives 300, and the same item unworn gives 200. The slots' share is not
            // scaled.
            base = base * (config->GetPercentsFromRank(catalogue, item->Rank) / 100.0F);
        }
        const float slots = config->GetFromSlots(catalogue, level);
        AddToStat(stats, catalogue.BaseStatType(config->Class), base, slots);
        if (equipped && config->DefaultTrait) {
            // The default trait has no rank to reach, so it is built as already active; it works
            // only while the item is worn.
            const Trait always{.IsActive = true, .Config = config->DefaultTrait};
            ApplyTraits(stats, {always}, true);
        }
        // Runs for unworn items too, since some bonuses count from an owned item; the flag lets
        // each bonus decide.
        ApplyTraits(stats, config->GetTraits(catalogue, item->Rank), equipped);
    }
}

void HeroStatsExtensions::ApplySkins(HeroStatsFromMeta& stats, const EquipmentsConfig& catalogue,
                                     const EquipmentItem& item) {
    // Zero also stands for an item without a config or without skins, so both leave the record as
    // it was.
    const float bonus = static_cast<float>(GetSkinsStatBonus(item));
    if (bonus == 0 || !item.Config()) {
        return;
    }
    switch (catalogue.BaseStatType(item.Config()->Class)) {
    case HeroStatType::Attack:
        stats.Attack += bonus;
        stats.AtkFromInventar += bonus;
        break;
    case HeroStatType::Defence:
        stats.Defence += bonus;
        stats.DefFromInventar += bonus;
        break;
    case HeroStatType::Health:
        stats.Health += bonus;
        stats.HPFromInventar += bonus;
        break;
    default:
        break;
    }
}

void HeroStatsExtensions::ApplyTraits(HeroStatsFromMeta& stats, const std::vector<Trait>& traits, bool equiped) {
    for (const Trait& trait : traits) {
        trait.Apply(stats, equiped);
    }
}

int32_t HeroStatsExtensions::GetSkinsStatBonus(const EquipmentItem& item) {
    const Ref<EquipmentItemConfig>& config = item.Config();
    if (!config || config->Skins.empty()) {
        return 0;
    }
    // With skins worth 5, 10 and 20, a built item that owns skins 1 and 2 gets 35, and the same
    // item still in parts gets 30.
    int32_t bonus = item.IsUnlocked() ? config->Skins.front().AddStatValue : 0;
    for (int32_t index : item.Skins) {
        // A saved index that the config's list no longer covers is passed over instead of read out
        // of bounds.
        if (index >= 0 && index < static_cast<int32_t>(config->Skins.size())) {
            bonus += config->Skins[static_cast<size_t>(index)].AddStatValue;
        }
    }
    return bonus;
}

void HeroStatsExtensions::ApplyPets(HeroStatsFromMeta& stats, const std::vector<Ref<PetItem>>& pets,
                                    const PetItem* selected, const StatOf& getStat) {
    for (const Ref<PetItem>& pet : pets) {
        const Ref<PetConfig> kind = pet->GetConfig();
        // A pet whose config cannot be found still counts, at the lowest footing of Common rarity.
        const game::Rarity rarity = kind ? kind->Rarity : game::Rarity::Common;
        AddOwnerStats(stats, rarity, pet->Level, getStat);
        // Selection is compared by object and not by name, so selected has to point at an entry of
        // this list; with null, no pet counts as equipped.
        ApplyTraits(stats, pet->GetTraits(), pet.Get() == selected);
    }
}

void HeroStatsExtensions::ApplyHeroes(HeroStatsFromMeta& stats, const std::vector<Ref<HeroItem>>& heroes,
                                      const HeroItem* selected, const StatOf& getStat) {
    for (const Ref<HeroItem>& hero : heroes) {
        const game::Rarity rarity = hero->Config() ? hero->Config()->Rarity : game::Rarity::Common;
        // A hero held only as copies is passed too, so getStat has to accept rank -1.
        AddOwnerStats(stats, rarity, hero->Rank, getStat);
        const std::vector<Trait> traits =
            hero->Config() ? hero->Config()->GetTraits(hero->Rank, false) : std::vector<Trait>{};
        ApplyTraits(stats, traits, hero.Get() == selected);
    }
}

// Nothing here looks at what is worn: the flag is fixed at true, so the caller decides when these
// bonuses apply.
void HeroStatsExtensions::ApplyHeroFaviteWeapon(HeroStatsFromMeta& stats, const HeroItem& hero) {
    if (hero.Config()) {
        ApplyTraits(stats, hero.Config()->GetTraitsFavoriteWeapon(hero.Rank, false), true);
    }
}

void HeroStatsExtensions::AddOwnerStats(HeroStatsFromMeta& stats, game::Rarity rarity, int32_t level,
                                        const StatOf& getStat) {
    // The same amount goes to the part and the total, which keeps them in step: an attack of 12
    // raises both AtkFromPets and Attack by 12.
    const float attack = getStat(HeroStatType::Attack, rarity, level);
    stats.AtkFromPets += attack;
    stats.Attack += attack;
    const float health = getStat(HeroStatType::Health, rarity, level);
    stats.HPFromPets += health;
    stats.Health += health;
    const float defence = getStat(HeroStatType::Defence, rarity, level);
    stats.DefFromPets += defence;
    stats.Defence += defence;
}

// Splits one item's value between two parts while the total takes the sum: a base of 300 with 40
// from slots adds 340 to Attack, 300 to AtkFromInventar and 40 to AtkFromSlots. A type other than
// these three is logged and changes nothing.
void HeroStatsExtensions::AddToStat(HeroStatsFromMeta& stats, HeroStatType type, float base, float slots) {
    switch (type) {
    case HeroStatType::Health:
        stats.Health += base + slots;
        stats.HPFromSlots += slots;
        stats.HPFromInventar += base;
        break;
    case HeroStatType::Defence:
        stats.Defence += base + slots;
        stats.DefFromInventar += base;
        stats.DefFromSlots += slots;
        break;
    case HeroStatType::Attack:
        stats.Attack += base + slots;
        stats.AtkFromInventar += base;
        stats.AtkFromSlots += slots;
        break;
    default:
        Log::Error(Format("{0} not a base stat", EnumName(type)));
        break;
    }
}

}
