/*
 * Swaps bought weapons into the hero's weapon list and turns their damage per second into attack.
 * A purchase step passes through the null checks, then the swap, then its bonuses. The swap itself
 * leaves building the weapon and applying its traits to the weapon entry. The damage figures are
 * separate: GetWeaponDps rates one entry, and AddHeroAttack takes a sum that the caller has
 * already made.
 */
#include "modes/tower_defence/state/TurrholdHeroEquipment.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/Weapon.h"
#include "core/values/IValueGetter.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/state/TurrholdEquipStep.h"
#include "modes/tower_defence/state/TurrholdEquipmentConfig.h"
#include "modes/tower_defence/state/TurrholdWeaponEntry.h"

namespace game {

namespace {

/// Whether a held weapon is of the kind that an item of this class replaces: melee for melee items, ranged for the
/// rest.
bool IsSameKind(const Weapon& weapon, EquipmentClass itemClass) {
    // The kind is read from the class of the weapon's config, so a config that is neither melee
    // nor ranged matches no item and is never replaced.
    const WeaponConfig* config = weapon.Config.Get();
    if (itemClass == EquipmentClass::MeleeWeapon) {
        return Cast<MeleeWeaponConfig>(config) != nullptr;
    }
    return Cast<RangedWeaponConfig>(config) != nullptr;
}

void ApplyBonuses(Hero& hero, const TurrholdEquipStep& step) {
    const UnitActionContext context{.Owner = Handle<Unit>(&hero)};
    for (const Ref<IWeaponBonusAction>& bonus : step.Bonuses) {
        if (bonus) {
            bonus->Apply(hero, context);
        }
    }
}

}

void TurrholdHeroEquipment::ApplyEquipStep(Hero* hero, const TurrholdEquipStep* step, bool withTraitsAndBonuses) {
    if (!hero || !step || !step->Weapon || !step->Weapon->Equipment) {
        return;
    }
    ReplaceWeaponByType(*hero, *step->Weapon, withTraitsAndBonuses);
    // Bonuses come after the swap, so they act on a hero who already holds the new weapon.
    if (withTraitsAndBonuses) {
        ApplyBonuses(*hero, *step);
    }
}

void TurrholdHeroEquipment::ReplaceWeaponByType(Hero& hero, const TurrholdWeaponEntry& entry, bool withTraits) {
    if (!entry.Equipment) {
        return;
    }
    // Stays -1 when the hero has no weapon of this kind, which adds the new one after the others.
    int insertIndex = -1;
    // A local copy of the list, so the indexes found here are those from before the removal.
    const std::vector<Ref<Weapon>> weapons = hero.GetWeapons();
    for (size_t index = 0; index < weapons.size(); ++index) {
        const Ref<Weapon>& weapon = weapons[index];
        if (weapon && weapon->Config && IsSameKind(*weapon, entry.Equipment->Class)) {
            hero.RemoveWeapon(*weapon->Config);
            // The new weapon takes the removed one's position: in a melee, ranged list, a bought
            // ranged weapon goes back to index 1. Only the first match is replaced.
            insertIndex = static_cast<int>(index);
            break;
        }
    }
    if (withTraits) {
        entry.ApplyToHero(hero, insertIndex);
    } else {
        entry.ApplyWeaponOnly(hero, insertIndex);
    }
}

float TurrholdHeroEquipment::GetWeaponDps(const TurrholdWeaponEntry* entry) {
    if (!entry) {
        return 0.0f;
    }
    const Ref<WeaponConfig> config = entry->BuildWeaponConfig();
    if (!config) {
        return 0.0f;
    }
    // The rate divides the attack, so it acts as seconds per attack: 50 attack at 0.5 gives 100. A
    // missing or zero rate yields 0 instead of a division by zero.
    const float firerate = config->Firerate ? config->Firerate->Get() : 0.0f;
    return firerate > 0.0f ? entry->Attack / firerate : 0.0f;
}

void TurrholdHeroEquipment::AddHeroAttack(Hero& hero, const TurrholdConfig& config, float dpsSum) {
    const float scale = config.Equipment ? config.Equipment->HeroAttackDpsScale : 1.0f;
    const float bonus = dpsSum * scale;
    // Each call adds to the stat again, so a repeated call on the same stats stacks the bonus. A
    // sum of 200 at scale 0.5 adds 100 attack.
    if (bonus > 0.0f && hero.Stats) {
        hero.Stats->AddValue(HeroStatType::Attack, bonus);
    }
}

}
