/*
 * Builds a weapon from an equipment item at a given rank and puts it on the hero. The item's
 * archetype is cloned and given this entry's attack and fire rate; the clone is registered with
 * the battle, added to the hero, and then the item's traits are applied. Each stage can be used
 * alone: building without registering serves calculations, and adding without traits serves a
 * plain swap. Without an item or a loaded catalogue nothing is built.
 */
#include "modes/tower_defence/state/TurrholdWeaponEntry.h"

#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponContext.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"

namespace game {

DESCRIBE(TurrholdWeaponEntry) {
    FIELD(Equipment).Optional();
    FIELD(Rank);
    FIELD(Attack);
    FIELD(Firerate);
}

namespace {

/// The game's equipment catalogue; none before the game has loaded its configuration.
const EquipmentsConfig* Catalogue() {
    const Ref<GameConfig>& config = Game::Config();
    return config ? config->Equipments.Get() : nullptr;
}

}

Ref<WeaponConfig> TurrholdWeaponEntry::BuildWeaponConfig() const {
    const EquipmentsConfig* catalogue = Catalogue();
    if (!Equipment || !catalogue) {
        return nullptr;
    }
    const Ref<WeaponConfig> archetype = Equipment->GetWeaponArchetype(*catalogue, Rank, nullptr);
    if (!archetype) {
        return nullptr;
    }
    // The overrides go on a clone, since writing them to the archetype would change it for its
    // other users.
    Ref<WeaponConfig> copy = Clone(*archetype);
    copy->CustomDamage = New<ValueGetters::Value>(Attack);
    // A negative rate keeps the archetype's own; 0 counts as a value and is written.
    if (Firerate >= 0.0f) {
        copy->Firerate = New<ValueGetters::Value>(Firerate);
    }
    return copy;
}

Ref<WeaponConfig> TurrholdWeaponEntry::CreateWeaponConfig() const {
    Ref<WeaponConfig> copy = BuildWeaponConfig();
    if (copy) {
        // Only clones meant for the hero are registered, so a caller that just needs the numbers
        // uses BuildWeaponConfig.
        TurrholdBattle::RegisterHeroWeaponClone(copy);
    }
    return copy;
}

Ref<Weapon> TurrholdWeaponEntry::ApplyWeaponOnly(Hero& hero, int insertIndex) const {
    const Ref<WeaponConfig> config = CreateWeaponConfig();
    if (!config) {
        return nullptr;
    }
    return hero.AddWeapon(*config, insertIndex, true);
}

Ref<Weapon> TurrholdWeaponEntry::ApplyToHero(Hero& hero, int insertIndex) const {
    Ref<Weapon> weapon = ApplyWeaponOnly(hero, insertIndex);
    if (weapon) {
        ApplyTraits(hero, *weapon);
    }
    return weapon;
}

void TurrholdWeaponEntry::ApplyTraits(Hero& hero, Weapon& weapon) const {
    const EquipmentsConfig* catalogue = Catalogue();
    if (!Equipment || !catalogue) {
        return;
    }
    // The trait calls below are not handed the weapon; it is published through this static
    // context, which must be filled before the first Apply.
    WeaponContext::Weapon = Handle<Weapon>(&weapon);
    WeaponContext::WeaponConfig = weapon.Config;
    WeaponContext::WeaponStars = static_cast<Rarity>(catalogue->RankToRarity(Rank));
    if (Equipment->DefaultTrait && IsTraitAllowed(*Equipment->DefaultTrait)) {
        // The default trait is applied with 0 stars and has no rank condition, unlike the listed
        // traits.
        Equipment->DefaultTrait->Apply(hero, nullptr, 0.0f);
    }
    for (const EquipmentItemConfig::TraitConfigEquip& trait : Equipment->Traits) {
        // A listed trait needs its rarity to be unlocked at this entry's rank, and its stars
        // follow from the same pair.
        if (!trait.Bonus || !catalogue->IsTraitAvailable(trait.Rarity, Rank)) {
            continue;
        }
        if (IsTraitAllowed(*trait.Bonus)) {
            trait.Bonus->Apply(hero, nullptr, catalogue->RankToTraitStars(trait.Rarity, Rank));
        }
    }
    // Clears the static pointers so that later code does not pick up this weapon; an early return
    // added above would have to do the same.
    WeaponContext::Weapon = nullptr;
    WeaponContext::WeaponConfig = nullptr;
}

bool TurrholdWeaponEntry::IsTraitAllowed(const TraitPreset& trait) {
    // The preset itself decides whether it works in this mode, for the default trait and the
    // listed ones alike.
    return trait.ApplyTraitInTurrhold;
}

}
