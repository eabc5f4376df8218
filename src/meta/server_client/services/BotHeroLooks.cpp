/*
 * Picks a bot hero's parts by filtering each configuration list by rarity and drawing one entry
 * from what passes. The hero, the items and the pet go straight into the given record, and all of
 * them draw from the caller's random source. A missing configuration or an empty selection uses up
 * no draw, so the draws that follow depend on which lists had something to offer.
 */
#include "meta/server_client/services/BotHeroLooks.h"

#include "core/random/IRandom.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"
#include "meta/server_client/services/PublicHeroInfo.h"

#include <functional>

namespace game {

namespace {

/// A random entry among those that pass, or none when none does; draws only when there is a choice to make.
template <class Config>
Ref<Config> DrawAmong(const std::vector<Ref<Config>>& configs, const std::function<bool(const Config&)>& passes,
                      IRandom& random) {
    std::vector<Ref<Config>> passing;
    for (const Ref<Config>& config : configs) {
        // Null entries are dropped here, so the drawn reference can be used unchecked.
        if (config && passes(*config)) {
            passing.push_back(config);
        }
    }
    if (passing.empty()) {
        return {};
    }
    // A single passing entry still uses up a draw. The index counts passing entries only, so
    // adding or reordering configurations changes what a seed yields.
    return passing[static_cast<size_t>(random.NextInt(static_cast<int>(passing.size())))];
}

}

void BotHeroLooks::DrawHero(PublicHeroInfo& hero, Rarity highest, IRandom& random) const {
    if (Heroes == nullptr) {
        return;
    }
    // Relies on the Rarity values rising with rarity.
    const auto atMost = [highest](const HeroConfig& config) { return config.Rarity <= highest; };
    if (const Ref<HeroConfig> drawn = DrawAmong<HeroConfig>(Heroes->Heroes, atMost, random)) {
        hero.Id = drawn->Id();
    }
}

void BotHeroLooks::DrawItems(PublicHeroInfo& hero, Rarity rarity, IRandom& random) const {
    if (Equipment == nullptr) {
        return;
    }
    const auto ofRarity = [rarity](const EquipmentItemConfig& config) { return config.Rarity == rarity; };
    // The order of these lists is the order of the draws; changing it gives existing seeds other
    // items.
    for (const auto* list : {&Equipment->Helmets, &Equipment->Armors, &Equipment->Boots, &Equipment->Gloves,
                             &Equipment->MeleeWeapons, &Equipment->RangedWeapons}) {
        if (const Ref<EquipmentItemConfig> drawn = DrawAmong<EquipmentItemConfig>(*list, ofRarity, random)) {
            hero.Equip.push_back(EquipmentItem::Make(drawn));
        }
    }
}

void BotHeroLooks::DrawPet(PublicHeroInfo& hero, Rarity rarity, IRandom& random) const {
    if (Pets == nullptr) {
        return;
    }
    const auto ofRarity = [rarity](const PetConfig& config) { return config.Rarity == rarity; };
    if (const Ref<PetConfig> drawn = DrawAmong<PetConfig>(Pets->Pets, ofRarity, random)) {
        hero.Pet = New<PetItem>(drawn, 0);
    }
}

int BotHeroLooks::LevelCount() const {
    // With 6 slots this is 7; without an equipment configuration it is 0.
    return Equipment != nullptr ? Equipment->Slots + 1 : 0;
}

void BotHeroLooks::WearAll(PublicHeroInfo& hero) {
    // Runs after the items are made and expects no null entry; an item without a configuration
    // keeps its slot.
    for (const Ref<EquipmentItem>& item : hero.Equip) {
        if (item->Config()) {
            item->Slot = static_cast<int32_t>(item->Config()->Class);
        }
    }
}

}
