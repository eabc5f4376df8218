/*
 * Answers questions about the equipment catalogue and turns an item's rank into rarity, stars,
 * trait state, price and power. The data is described field by field for the reflection system,
 * and the queries read it without changing it. Lists indexed by rarity or rank are mostly read
 * through ClampedEntry, where an index past the end gives the last entry, while lists indexed by
 * class are range-checked and give nothing. The rank rules share RankToRarityStep, which must not
 * be 0 because they divide by it.
 */
#include "meta/heroes/EquipmentsConfig.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/ClampedEntry.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(EquipmentsConfig::RarityConfig) {
    FIELD(Name);
    FIELD(Color);
    FIELD(Slot);
    FIELD(Panel);
    FIELD(Rank);
    FIELD(MaterialBackground);
    FIELD(Copy);
}

DESCRIBE(EquipmentsConfig::ItemTag) {
    FIELD(Color);
    FIELD(SecondaryColor);
    FIELD(TextColor);
    FIELD(Caption);
    FIELD(Icon);
    FIELD(Name);
}

DESCRIBE(EquipmentsConfig::BaseStat) {
    FIELD(Type);
    FIELD(Evolve);
    FIELD(Icon);
    FIELD(Caption);
    FIELD(ValueByRank);
}

DESCRIBE(EquipmentsConfig::ItemNameChange) {
    FIELD(OldName);
    FIELD(Item);
}

DESCRIBE(EquipmentsConfig::StarExchangePriceByRarity) {
    FIELD(Rarity);
    FIELD(Price);
}

DESCRIBE(EquipmentsConfig::SlotColorsData) {
    FIELD(Empty);
    FIELD(Normal);
    FIELD(CanUpgrade);
}

DESCRIBE(EquipmentsConfig, Asset) {
    FIELD(Slots);
    FIELD(PartsForUnlock);
    FIELD(Rarities);
    FIELD(KindIcons);
    FIELD(DuplicateIfOne).Optional();
    FIELD(Tags);
    FIELD(BaseStats);
    FIELD(BaseItemStatByType);
    FIELD(MeleeWeapons);
    FIELD(RangedWeapons);
    FIELD(Helmets);
    FIELD(Armors);
    FIELD(Gloves);
    FIELD(Boots);
    FIELD(ItemRenames);
    FIELD(LevelUpgrades);
    FIELD(PricesForRank);
    FIELD(StarExchangeCurrency);
    FIELD(StarExchangePrices);
    FIELD(StarExchangePopup).Optional();
    FIELD(ItemUI).Optional();
    FIELD(PartProgress).Optional();
    FIELD(Feature).Optional();
    FIELD(SlotColors).Optional();
    FIELD(RankMax);
    FIELD(RankToRarityStep);
    FIELD(TraitAvailableByRank);
    FIELD(MaxModesPowerIncrease);
    FIELD(EquipStarsPowerCoeff);
}

std::vector<Ref<EquipmentItemConfig>> EquipmentsConfig::AllItems() const {
    std::vector<Ref<EquipmentItemConfig>> items;
    // The list holds pointers, so the vectors are not copied just to be walked. Its order is the
    // order of the result.
    for (const auto* list : {&MeleeWeapons, &RangedWeapons, &Helmets, &Armors, &Gloves, &Boots}) {
        items.insert(items.end(), list->begin(), list->end());
    }
    return items;
}

std::vector<Ref<EquipmentItemConfig>> EquipmentsConfig::AllArmorItems() const {
    std::vector<Ref<EquipmentItemConfig>> items;
    for (const auto* list : {&Helmets, &Armors, &Gloves, &Boots}) {
        items.insert(items.end(), list->begin(), list->end());
    }
    return items;
}

std::vector<std::string> EquipmentsConfig::TagNames() const {
    std::vector<std::string> names;
    for (const ItemTag& tag : Tags) {
        names.push_back(tag.Name);
    }
    return names;
}

const EquipmentsConfig::ItemTag* EquipmentsConfig::GetTag(const std::string& name) const {
    for (const ItemTag& tag : Tags) {
        if (tag.Name == name) {
            // The pointer leads into Tags, so it holds only as long as that list is not changed.
            // Of two tags with one name the first is found.
            return &tag;
        }
    }
    return nullptr;
}

const EquipmentsConfig::BaseStat& EquipmentsConfig::GetBaseStat(HeroStatType type) const {
    // The result is a reference, so a miss needs an object that outlives the call. This shared one
    // has the type None and default values.
    static const BaseStat none;
    for (const BaseStat& stat : BaseStats) {
        if (stat.Type == type) {
            return stat;
        }
    }
    return none;
}

HeroStatType EquipmentsConfig::BaseStatType(EquipmentClass type) const {
    const int32_t index = static_cast<int32_t>(type);
    // A class outside the list gets None instead of a neighbour's stat, which clamping would give.
    if (index < 0 || index >= static_cast<int32_t>(BaseItemStatByType.size())) {
        return HeroStatType::None;
    }
    return BaseItemStatByType[static_cast<size_t>(index)];
}

float EquipmentsConfig::GetEquipStarsPowerCoeff(const EquipmentItem& item) const {
    // An item without a config is valued by the Common column.
    const game::Rarity rarity = item.Config() ? item.Config()->Rarity : game::Rarity::Common;
    const std::vector<float>* cells = ClampedEntry(EquipStarsPowerCoeff, static_cast<int32_t>(rarity));
    if (!cells) {
        return 0;
    }
    // Rank 7 is one whole star and two fifths: whole is 1 and part is 2. If cells 1 and 2 hold 10
    // and 20, the result is 10 + (20 - 10) * 2 / 5 = 14.
    const int32_t whole = item.Rank / 5;
    const int32_t part = item.Rank % 5;
    const float* low = ClampedEntry(*cells, whole);
    const float start = low ? *low : 0.0F;
    if (part == 0) {
        return start;
    }
    // Past the last cell both indices clamp to the same entry, so start equals end and the value
    // stays flat instead of dropping to 0.
    const float* high = ClampedEntry(*cells, whole + 1);
    const float end = high ? *high : 0.0F;
    return start + (end - start) * static_cast<float>(part) / 5.0F;
}

int32_t EquipmentsConfig::RankToRarity(int32_t rank) const {
    if (rank == 0) {
        return 0;
    }
    // The rank that fills a band still belongs to it: with a step of 20, ranks 1 to 20 give 1 and
    // rank 21 gives 2. Rank 0 is handled above, since the formula would put it in band 1.
    return (rank - 1) / RankToRarityStep + 1;
}

float EquipmentsConfig::RankToStars(int32_t rank) const {
    const float progress = static_cast<float>(rank % 5) / 5.0F;
    // The whole stars start again in each band. With a step of 20, rank 7 gives 0.4 + 1 = 1.4
    // stars, rank 19 gives 3.8 and rank 20 is back at 0.
    const int32_t whole = (rank % RankToRarityStep) / 5;
    return progress + static_cast<float>(whole);
}

float EquipmentsConfig::RankToTraitStars(game::Rarity rarity, int32_t rank) const {
    // The trait's rarity value is compared with the band of the rank. For a value of 2 and a step
    // of 20, rank 19 is in band 1 and shows 0 stars, rank 27 is in band 2 and shows 1.4, and rank
    // 40 is in band 3 and shows the full 4.
    const int32_t level = TraitLevel(rank);
    const int32_t traitRarity = static_cast<int32_t>(rarity);
    if (level < traitRarity) {
        return 0;
    }
    if (level > traitRarity) {
        return 4;
    }
    return RankToStars(rank);
}

bool EquipmentsConfig::IsTraitAvailable(game::Rarity rarity, int32_t rank) const {
    // A rarity past the end of the list uses the last threshold. With an empty list the threshold
    // is 0, so any rank from 0 up passes.
    const int32_t* threshold = ClampedEntry(TraitAvailableByRank, static_cast<int32_t>(rarity));
    return rank >= (threshold ? *threshold : 0);
}

bool EquipmentsConfig::TryGetStarExchangePrice(game::Rarity rarity, int32_t& price) const {
    for (const StarExchangePriceByRarity& entry : StarExchangePrices) {
        if (entry.Rarity == rarity) {
            price = entry.Price;
            return true;
        }
    }
    // The price is written on a miss too, so the caller's variable never keeps an old value.
    price = 0;
    return false;
}

Ref<EquipmentItemConfig> EquipmentsConfig::GetRenamedItem(const std::string& oldName) const {
    if (const Ref<EquipmentItemConfig> renamed = FindRenamedItem(oldName)) {
        return renamed;
    }
    const Ref<EquipmentItemConfig> fallback = FirstMeleeWeapon();
    // An unknown name is logged as an error, while FindRenamedItem logs a known rename as
    // information. The fallback can be none when there are no melee weapons, so its Id is read
    // only after a test.
    Log::Error("Replace " + oldName + " with " + (fallback ? fallback->Id() : std::string()));
    return fallback;
}

Ref<EquipmentItemConfig> EquipmentsConfig::FindRenamedItem(const std::string& oldName) const {
    for (const ItemNameChange& rename : ItemRenames) {
        // A rename without an item is passed over, so a later entry with the same old name can
        // still match.
        if (rename.OldName == oldName && rename.Item) {
            Log::Info("Replace " + oldName + " with " + rename.Item->Id());
            return rename.Item;
        }
    }
    return nullptr;
}

Ref<EquipmentItemConfig> EquipmentsConfig::FirstMeleeWeapon() const {
    return MeleeWeapons.empty() ? nullptr : MeleeWeapons.front();
}

const EquipmentsConfig::RarityConfig* EquipmentsConfig::GetRarity(game::Rarity rarity) const {
    return ClampedEntry(Rarities, static_cast<int32_t>(rarity));
}

int32_t EquipmentsConfig::PriceForRank(int32_t rank) const {
    // Ranks past the end cost as much as the last entry: with prices 1, 2 and 3, rank 5 costs 3.
    const int32_t* price = ClampedEntry(PricesForRank, rank);
    return price ? *price : 0;
}

Ref<Sprite> EquipmentsConfig::RaritySlot(game::Rarity rarity) const {
    const RarityConfig* entry = GetRarity(rarity);
    return entry ? entry->Slot : nullptr;
}

Ref<Sprite> EquipmentsConfig::RarityRankIcon(game::Rarity rarity) const {
    const RarityConfig* entry = GetRarity(rarity);
    return entry ? entry->Rank : nullptr;
}

engine::Color EquipmentsConfig::RarityColor(game::Rarity rarity) const {
    const RarityConfig* entry = GetRarity(rarity);
    // Without any rarities the colour is a default-constructed one.
    return entry ? entry->Color : engine::Color{};
}

std::string EquipmentsConfig::RarityName(game::Rarity rarity) const {
    const RarityConfig* entry = GetRarity(rarity);
    return entry ? Localized(entry->Name) : std::string();
}

Ref<Sprite> EquipmentsConfig::KindIcon(EquipmentClass type) const {
    const int32_t index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(KindIcons.size())) {
        return nullptr;
    }
    return KindIcons[static_cast<size_t>(index)];
}

int32_t EquipmentsConfig::TraitLevel(int32_t rank) const {
    // Bands here begin at multiples of the step, unlike in RankToRarity: with a step of 20, rank
    // 20 is already level 2 here but still rarity 1 there, and rank 0 is level 1 here but 0 there.
    // The two must not be swapped.
    return rank / RankToRarityStep + 1;
}

}
