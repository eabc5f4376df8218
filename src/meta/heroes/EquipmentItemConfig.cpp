#include "meta/heroes/EquipmentItemConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/TraitPreset.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(EquipmentItemConfig::Skin) {
    FIELD(Name);
    FIELD(Icon);
    FIELD(AddStatValue);
}

DESCRIBE(EquipmentItemConfig::TraitConfigEquip) {
    FIELD(Rarity);
    FIELD(Bonus).Optional();
}

DESCRIBE(EquipmentItemConfig, AbstractConfig) {
    FIELD(Icon);
    FIELD(Rarity);
    FIELD(Class);
    FIELD(Description);
    FIELD(Tags);
    FIELD(Skins);
    FIELD(DefaultTrait).Optional();
    FIELD(Traits);
}

std::string EquipmentItemConfig::Caption() const {
    return Localized(Id());
}

std::string EquipmentItemConfig::GetDescription() const {
    return Description.empty() ? std::string() : Localized(Description);
}

std::string EquipmentItemConfig::TraitConfigEquip::GetDescription() const {
    return Bonus ? " : [<i>" + Bonus->GetDescription(0) + "</i>]" : std::string();
}

std::vector<EquipmentItemConfig::TraitConfigEquip>
EquipmentItemConfig::GetActiveTraits(const EquipmentsConfig& catalogue, int32_t rank) const {
    std::vector<TraitConfigEquip> active;
    for (const TraitConfigEquip& trait : Traits) {
        if (trait.Bonus && catalogue.IsTraitAvailable(trait.Rarity, rank)) {
            active.push_back(trait);
        }
    }
    return active;
}

std::vector<Trait> EquipmentItemConfig::GetTraits(const EquipmentsConfig& catalogue, int32_t rank) const {
    const int32_t level = rank / catalogue.RankToRarityStep + 1;
    std::vector<Trait> traits;
    for (const TraitConfigEquip& entry : Traits) {
        Trait trait;
        trait.IsActive = catalogue.IsTraitAvailable(entry.Rarity, rank);
        trait.NeedShowStars = static_cast<int32_t>(entry.Rarity) == level;
        trait.Config = entry.Bonus;
        trait.Rarity = entry.Rarity;
        trait.Stars = catalogue.RankToTraitStars(entry.Rarity, rank);
        traits.push_back(trait);
    }
    return traits;
}

std::vector<std::string> EquipmentItemConfig::GetTags(const EquipmentsConfig& catalogue, int32_t rank) const {
    std::vector<std::string> tags;
    auto add = [&](const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            if (std::ranges::find(tags, name) == tags.end()) {
                tags.push_back(name);
            }
        }
    };
    add(Tags);
    for (const TraitConfigEquip& trait : GetActiveTraits(catalogue, rank)) {
        if (trait.Bonus->OverridePreviousTags) {
            tags.clear();
        }
        add(trait.Bonus->Tags);
    }
    return tags;
}

float EquipmentItemConfig::GetBaseStatValue(const EquipmentsConfig& catalogue, int32_t rank) const {
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(Class));
    return stat.ValueByRank.Get(Rarity, rank);
}

float EquipmentItemConfig::GetPercentsFromRank(const EquipmentsConfig& catalogue, int32_t rank) const {
    float percents = 100.0F;
    for (const TraitConfigEquip& trait : GetActiveTraits(catalogue, rank)) {
        percents += trait.Bonus->GetBaseStatsBonus(catalogue.RankToTraitStars(trait.Rarity, rank));
    }
    return percents;
}

float EquipmentItemConfig::GetFromSlots(const EquipmentsConfig& catalogue, int32_t level) const {
    if (level < 1) {
        return 0;
    }
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(Class));
    return stat.ValueByRank.GetSlotValue(Rarity) * static_cast<float>(level);
}

}
