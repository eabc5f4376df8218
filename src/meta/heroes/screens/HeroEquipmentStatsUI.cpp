/*
 * Breaks the hero's attack, health and defence down by source and writes each part into a row of
 * labels. All of it runs once, on creation: separate collectors sum the items, the evolve
 * progress, the pets and the heroes from the player's profile, and one local helper turns those
 * sums into the columns and the total. The extra damage and defence percentages are not summed
 * here but read from the equipment's combined stats, while evade and the crit values are evolve
 * bonuses alone. Nothing here listens for changes, so the labels keep the values of the moment
 * they were filled.
 */
#include "meta/heroes/screens/HeroEquipmentStatsUI.h"

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroStatsExtensions.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"

#include <cmath>

namespace game {

// Each column may be left out of a layout; the setters below skip a label that is not there.
DESCRIBE(HeroEquipmentStatsUI::Stats) {
    FIELD(Total).Optional();
    FIELD(Equiped).Optional();
    FIELD(Pets).Optional();
    FIELD(Items).Optional();
    FIELD(Evovle).Optional();
    FIELD(Heroes).Optional();
}

DESCRIBE(HeroEquipmentStatsUI::AdditionalStats) {
    FIELD(Melee).Optional();
    FIELD(Range).Optional();
    FIELD(Boss).Optional();
    FIELD(Burn).Optional();
    FIELD(Frozen).Optional();
}

DESCRIBE(HeroEquipmentStatsUI, Component) {
    FIELD(HP);
    FIELD(Attack);
    FIELD(Deffence);
    FIELD(DamageAdditional);
    FIELD(DefenceAdditional);
    FIELD(Evade).Optional();
    FIELD(CritDamage).Optional();
    FIELD(CritChance).Optional();
}

namespace {

void SetShort(const Handle<Label>& label, float value) {
    if (label) {
        label->SetText(StringExtensions::ToCurrenyString(value));
    }
}

void SetPercent(const Handle<Label>& label, float value) {
    if (label) {
        label->SetText(StringExtensions::ToCurrenyString(value) + "%");
    }
}

}

// Adds each item to the sums of the one base stat its class feeds, and lets the traits write into
// a separate stats object. The results are added to the arguments, so the caller must pass fresh
// ones.
void HeroEquipmentStatsUI::CollectItems(Sums& attack, Sums& health, Sums& defence, HeroStatsFromMeta& traits) const {
    const EquipComponent& equip = Profile().Equip();
    const EquipmentsConfig& catalogue = *equip.Config();
    for (const Ref<EquipmentItem>& item : equip.Items()) {
        const HeroStatType type = catalogue.BaseStatType(item->Class());
        // Stays null for a class whose stat is none of the three; such an item has no sums to go
        // to.
        Sums* sums = type == HeroStatType::Attack    ? &attack
                     : type == HeroStatType::Health  ? &health
                     : type == HeroStatType::Defence ? &defence
                                                     : nullptr;
        // The hero's stats count the owned skins' bonuses with the items' own values, parts included, so the
        // inventory column does too: the total then is the hero's stat.
        if (sums && item->Config(catalogue)) {
            sums->Inventory += static_cast<float>(HeroStatsExtensions::GetSkinsStatBonus(*item));
        }
        // Rank -1 ends the item's share here: its skins' bonus is already counted above, but its
        // value and its traits are not. Rank 0 and up goes on.
        if (item->Rank == -1) {
            continue;
        }
        const float value = equip.GetItemStatValue(item.Get(), false);
        // An item without a base stat is only logged; its traits below still count.
        if (!sums) {
            Log::Error(Format("{0} not a base stat", static_cast<int>(type)));
        } else if (item->Equipped()) {
            sums->Equipped += value;
        } else {
            sums->Inventory += value;
        }
        const Ref<EquipmentItemConfig>& config = item->Config(catalogue);
        // The default trait comes from the configuration and not from the item's own list, so an
        // active one is made up for the call. It counts for worn items only.
        if (item->Equipped() && config && config->DefaultTrait) {
            Trait defaultTrait;
            defaultTrait.IsActive = true;
            defaultTrait.Config = config->DefaultTrait;
            defaultTrait.Apply(traits, true);
        }
        // Traits of items that are not worn are applied too, with a false flag, so the trait
        // itself decides what it gives from the inventory.
        for (const Trait& trait : item->GetTraits()) {
            trait.Apply(traits, item->Equipped());
        }
    }
}

// The collectors do not depend on each other. Only the items' traits share an object across calls,
// and it is kept apart from the sums so that the two meet in the worn column below.
void HeroEquipmentStatsUI::WhenCreated() {
    Sums attack;
    Sums health;
    Sums defence;
    Ref<HeroStatsFromMeta> traits = New<HeroStatsFromMeta>();
    CollectItems(attack, health, defence, *traits);
    const HeroStatsFromMeta evolve = CollectEvolve();
    const Ref<HeroStatsFromMeta> pets = CollectPets();
    const Ref<HeroStatsFromMeta> heroes = CollectHeroes();
    // Fills one row. With 120.5 worn, 10.3 from traits, 31 in the inventory, 5 evolved, 4 from
    // pets and 3 from heroes, the worn column gets 130.8 and the total is 31 + 135.8 + 4 + 3 =
    // 173.8, cut to 173.
    const auto fill = [](const Stats& row, const Sums& sums, float fromTraits, float evolved, float fromPets,
                         float fromHeroes) {
        // Whatever the items' traits gave is shown as worn, whichever item the trait belongs to.
        const float equipped = sums.Equipped + fromTraits;
        SetShort(row.Evovle, evolved);
        SetShort(row.Equiped, equipped);
        SetShort(row.Items, sums.Inventory);
        SetShort(row.Pets, fromPets);
        SetShort(row.Heroes, fromHeroes);
        // Whole like the hero's own stat, so that the total never reads one more than the stat it explains.
        SetShort(row.Total, std::trunc(sums.Inventory + (evolved + equipped) + fromPets + fromHeroes));
    };
    fill(Attack, attack, traits->Attack, evolve.Attack, pets->Attack, heroes->Attack);
    fill(HP, health, traits->Health, evolve.Health, pets->Health, heroes->Health);
    fill(Deffence, defence, traits->Defence, evolve.Defence, pets->Defence, heroes->Defence);
    // These are the equipment's combined stats, not the item traits collected above, which hold
    // one source only.
    const HeroStatsFromMeta& stats = *Profile().Equip().Stats();
    SetPercent(DamageAdditional.Melee, stats.DamageMelee);
    SetPercent(DamageAdditional.Range, stats.DamageRange);
    SetPercent(DamageAdditional.Boss, stats.DamageBoss);
    SetPercent(DamageAdditional.Burn, stats.DamageBurn);
    SetPercent(DamageAdditional.Frozen, stats.DamageFreeze);
    SetPercent(DefenceAdditional.Melee, stats.DefenceMelee);
    SetPercent(DefenceAdditional.Range, stats.DefenceRange);
    const Ref<EvolveConfig>& evolveConfig = Profile().Evolve().Config();
    // Without an evolve configuration the three labels below read zero percent instead of keeping
    // the text of the layout.
    const EvolveConfig::DamageStatsEvolveBonus* damage = evolveConfig ? &evolveConfig->DamageBonus : nullptr;
    SetPercent(Evade, damage ? EvolveBonus(damage->Evade) : 0.0f);
    SetPercent(CritDamage, damage ? EvolveBonus(damage->CritDamage) : 0.0f);
    SetPercent(CritChance, damage ? EvolveBonus(damage->CritChance) : 0.0f);
}

// A bonus missing from the configuration counts as zero, so callers may pass an empty reference.
float HeroEquipmentStatsUI::EvolveBonus(const Ref<EvolveBonusConfig>& bonus) const {
    return bonus ? Profile().Evolve().GetBonusValue(bonus->Id) : 0.0f;
}

// Adds two evolve sources for each base stat: the status value, found by its position in a list,
// and the bonus that the equipment catalogue names for that stat. Without an evolve configuration
// the stats stay as they were made.
HeroStatsFromMeta HeroEquipmentStatsUI::CollectEvolve() const {
    HeroStatsFromMeta evolve;
    const EvolveComponent& component = Profile().Evolve();
    if (!component.Config()) {
        return evolve;
    }
    const std::vector<float> status = component.GetStatusValues();
    // The list may be shorter than three. With status values 10 and 50 and a defence bonus of 3,
    // defence becomes 0 + 3 = 3.
    const auto statusAt = [&status](size_t index) { return index < status.size() ? status[index] : 0.0f; };
    const EquipmentsConfig& catalogue = *Profile().Equip().Config();
    const auto bonusOf = [&](HeroStatType type) { return EvolveBonus(catalogue.GetBaseStat(type).Evolve); };
    // The positions are fixed: 0 is attack, 1 health and 2 defence. Another order in the status
    // list would put values into the wrong rows.
    evolve.Attack = statusAt(0) + bonusOf(HeroStatType::Attack);
    evolve.Health = statusAt(1) + bonusOf(HeroStatType::Health);
    evolve.Defence = statusAt(2) + bonusOf(HeroStatType::Defence);
    return evolve;
}

// Every pet in the collection adds its stats, selected or not; the selection matters only to the
// traits.
Ref<HeroStatsFromMeta> HeroEquipmentStatsUI::CollectPets() const {
    Ref<HeroStatsFromMeta> stats = New<HeroStatsFromMeta>();
    const Ref<PetsConfig>& config = PetConfig::Config();
    const PetsComponent& pets = Profile().Pets();
    const Ref<PetItem> selected = pets.Selected();
    for (const Ref<PetItem>& pet : pets.Collection()) {
        // Only the base stats need the configuration, so the traits are applied even without it.
        if (config) {
            const game::Rarity rarity = pet->RarityUI();
            stats->Attack += config->GetStat(static_cast<int32_t>(HeroStatType::Attack), rarity, pet->Level);
            stats->Health += config->GetStat(static_cast<int32_t>(HeroStatType::Health), rarity, pet->Level);
            stats->Defence += config->GetStat(static_cast<int32_t>(HeroStatType::Defence), rarity, pet->Level);
        }
        for (const Trait& trait : pet->GetTraits()) {
            // The flag is true for the selected pet alone; with none selected it is false for
            // each.
            trait.Apply(*stats, pet == selected);
        }
    }
    return stats;
}

// Works like the pets' sum, but a hero's table is read by rank where a pet's is read by level.
Ref<HeroStatsFromMeta> HeroEquipmentStatsUI::CollectHeroes() const {
    Ref<HeroStatsFromMeta> stats = New<HeroStatsFromMeta>();
    const HeroesComponent& heroes = Profile().Heroes();
    const Ref<HeroItem> selected = heroes.Selected();
    for (const Ref<HeroItem>& hero : heroes.Collection()) {
        const Ref<HeroConfig>& config = hero->Config();
        // A hero without a configuration has no rarity to look up, so it adds its traits only.
        if (heroes.Config() && config) {
            const HeroesConfig& table = *heroes.Config();
            stats->Attack += table.GetStat(HeroStatType::Attack, config->Rarity, hero->Rank);
            stats->Health += table.GetStat(HeroStatType::Health, config->Rarity, hero->Rank);
            stats->Defence += table.GetStat(HeroStatType::Defence, config->Rarity, hero->Rank);
        }
        for (const Trait& trait : hero->GetTraits()) {
            trait.Apply(*stats, hero == selected);
        }
    }
    return stats;
}

}
