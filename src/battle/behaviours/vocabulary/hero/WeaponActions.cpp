/*
 * Adds, removes and merges weapons, or runs actions on those the hero holds. Single changes are
 * handed to the hero with a weapon config. The actions that cover several weapons work from a
 * separate list, so that the hero's own may change meanwhile. WeaponViewChangeAction also leaves a
 * mark on the view, which other actions of its type respect.
 */
#include "battle/behaviours/vocabulary/hero/WeaponActions.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/weapons/IWeaponAction.h"
#include "battle/units/weapons/IWeaponCondition.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HeroActions::AddWeapon, HeroAction) {
    FIELD(Weapon);
}

void HeroActions::AddWeapon::Apply(Hero& hero, const UnitActionContext& context) {
    hero.AddWeapon(*Weapon);
}

DESCRIBE(HeroActions::RemoveWeapon, HeroAction) {
    FIELD(Weapon);
}

void HeroActions::RemoveWeapon::Apply(Hero& hero, const UnitActionContext& context) {
    hero.RemoveWeapon(*Weapon);
}

DESCRIBE(HeroActions::RemoveAllWeapon, HeroAction) {}

void HeroActions::RemoveAllWeapon::Apply(Hero& hero, const UnitActionContext& context) {
    // Collected first, because removing weapons during a walk over the hero's list would disturb
    // it. A config shared by two weapons is entered for each, as RemoveWeapon takes one at a time.
    std::vector<Ref<WeaponConfig>> held;
    for (const Ref<Weapon>& weapon : hero.GetWeapons()) {
        CollectionExtensions::AddIfNotNull(held, weapon->Config);
    }
    for (const Ref<WeaponConfig>& config : held) {
        hero.RemoveWeapon(*config);
    }
}

DESCRIBE(HeroActions::MergeWeapon, HeroAction) {
    FIELD(Weapon);
    FIELD(MergeMode);
}

void HeroActions::MergeWeapon::Apply(Hero& hero, const UnitActionContext& context) {
    hero.MergeWeapon(*Weapon, MergeMode);
}

DESCRIBE(HeroActions::WeaponAction, HeroAction) {
    FIELD(Weapon).Optional();
    FIELD(Action).Optional();
}

void HeroActions::WeaponAction::Apply(Hero& hero, const UnitActionContext& context) {
    // Walks a copy, since the action may change the hero's weapons. The type needs its namespace
    // because the member Weapon hides it.
    for (const Ref<game::Weapon>& weapon : std::vector(hero.GetWeapons())) {
        if ((!Weapon || Weapon->IsMet(*weapon)) && Action) {
            Action->Apply(*weapon);
        }
    }
}

DESCRIBE(HeroActions::WeaponViewChangeAction, HeroAction) {
    FIELD(Weapon).Optional();
    FIELD(Action).Optional();
}

void HeroActions::WeaponViewChangeAction::Apply(Hero& hero, const UnitActionContext& context) {
    for (const Ref<game::Weapon>& weapon : std::vector(hero.GetWeapons())) {
        const Handle<WeaponView> view = weapon->View;
        // The first action to mark a view keeps it; a later one, or the same one applied again,
        // skips that weapon.
        if (!view || view->ChangeAction || (Weapon && !Weapon->IsMet(*weapon))) {
            continue;
        }
        // Marked before Action runs, and even when there is none, so a nested application finds
        // the view taken.
        view->ChangeAction = this;
        if (Action) {
            Action->Apply(*weapon);
        }
    }
}

}
