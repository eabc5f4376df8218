#include "meta/heroes/screens/HeroEquipmentStatsUI.h"

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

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

void HeroEquipmentStatsUI::CollectItems(Sums& attack, Sums& health, Sums& defence, HeroStatsFromMeta& traits) const {
    const EquipComponent& equip = Profile().Equip();
    const EquipmentsConfig& catalogue = *equip.Config();
    for (const Ref<EquipmentItem>& item : equip.Items()) {
        if (item->Rank == -1) {
            continue;
        }
        const float value = equip.GetItemStatValue(item.Get(), false);
        const HeroStatType type = catalogue.BaseStatType(item->Class());
        Sums* sums = type == HeroStatType::Attack    ? &attack
                     : type == HeroStatType::Health  ? &health
                     : type == HeroStatType::Defence ? &defence
                                                     : nullptr;
        if (!sums) {
            Log::Error(Format("{0} not a base stat", static_cast<int>(type)));
        } else if (item->Equipped()) {
            sums->Equipped += value;
        } else {
            sums->Inventory += value;
        }
        const Ref<EquipmentItemConfig>& config = item->Config(catalogue);
        if (item->Equipped() && config && config->DefaultTrait) {
            Trait defaultTrait;
            defaultTrait.IsActive = true;
            defaultTrait.Config = config->DefaultTrait;
            defaultTrait.Apply(traits, true);
        }
        for (const Trait& trait : item->GetTraits()) {
            trait.Apply(traits, item->Equipped());
        }
    }
}

void HeroEquipmentStatsUI::WhenCreated() {
    Sums attack;
    Sums health;
    Sums defence;
    Ref<HeroStatsFromMeta> traits = New<HeroStatsFromMeta>();
    CollectItems(attack, health, defence, *traits);
    // TODO(feature): the evolve column reads the evolve status values and bonuses, once the hero can evolve.
    const float evolve = 0.0f;
    // TODO(feature): the pets and heroes columns add the owned pets' and heroes' stats and traits, once they exist.
    const float pets = 0.0f;
    const float heroes = 0.0f;
    const auto fill = [&](const Stats& row, const Sums& sums, float fromTraits) {
        const float equipped = sums.Equipped + fromTraits;
        SetShort(row.Evovle, evolve);
        SetShort(row.Equiped, equipped);
        SetShort(row.Items, sums.Inventory);
        SetShort(row.Pets, pets);
        SetShort(row.Heroes, heroes);
        SetShort(row.Total, sums.Inventory + (evolve + equipped) + pets + heroes);
    };
    fill(Attack, attack, traits->Attack);
    fill(HP, health, traits->Health);
    fill(Deffence, defence, traits->Defence);
    const HeroStatsFromMeta& stats = *Profile().Equip().Stats();
    SetPercent(DamageAdditional.Melee, stats.DamageMelee);
    SetPercent(DamageAdditional.Range, stats.DamageRange);
    SetPercent(DamageAdditional.Boss, stats.DamageBoss);
    SetPercent(DamageAdditional.Burn, stats.DamageBurn);
    SetPercent(DamageAdditional.Frozen, stats.DamageFreeze);
    SetPercent(DefenceAdditional.Melee, stats.DefenceMelee);
    SetPercent(DefenceAdditional.Range, stats.DefenceRange);
    // TODO(feature): evade, crit damage and crit chance read the evolve damage bonuses, once the hero can evolve.
    SetPercent(Evade, 0.0f);
    SetPercent(CritDamage, 0.0f);
    SetPercent(CritChance, 0.0f);
}

}
