/*
 * Joins the player's saved rank and copies with the hero's configuration to give icon data, traits
 * and battle effects. Apart from the overload that takes a HeroesConfig, the methods read only the
 * cached configuration. Make sets it at once; until it is set, they fall back to neutral values.
 */
#include "meta/heroes/HeroItem.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/WeaponConfigModificators.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(HeroItem) {
    FIELD(Name);
    FIELD(Rank);
    FIELD(Copy);
}

Ref<HeroItem> HeroItem::Make(const Ref<HeroConfig>& config) {
    Ref<HeroItem> item = New<HeroItem>();
    item->SetConfig(config);
    return item;
}

const Ref<HeroConfig>& HeroItem::Config(const HeroesConfig& heroes) {
    return ResolveConfig(heroes.Heroes);
}

Ref<Sprite> HeroItem::IconUI() const {
    return Config() ? Config()->Icon : nullptr;
}

game::Rarity HeroItem::RarityUI() const {
    return Config() ? Config()->Rarity : game::Rarity::Common;
}

std::string HeroItem::CaptionUI() const {
    // Without a configuration the saved name serves as the text key.
    return LocalizationExtensions::Localized(Config() ? Config()->Id() : Name);
}

std::string HeroItem::AmountUI() const {
    return LocalizationExtensions::Localized("common.level_short", Rank);
}

bool HeroItem::IsMaxLevel(const HeroesConfig& heroes) const {
    return Rank >= heroes.MaxStars;
}

std::vector<Trait> HeroItem::GetTraits() const {
    return Config() ? Config()->GetTraits(Rank) : std::vector<Trait>{};
}

std::vector<Trait> HeroItem::GetFavoriteWeaponTraits() const {
    return Config() ? Config()->GetTraitsFavoriteWeapon(Rank) : std::vector<Trait>{};
}

std::vector<Ref<IWeaponConfigModificator>>
HeroItem::GetFavoriteWeaponModificators(const EquipmentItemConfig* item) const {
    // Weapons are compared by pointer. The null test on item matters because a hero without a
    // favourite weapon would otherwise match a null item.
    if (!Config() || !item || Config()->FavoriteWeapon.Get() != item) {
        return {};
    }
    return Config()->GetFavoriteWeaponModificators(Rank);
}

void HeroItem::ApplyToHero(Hero& hero, Unit* pet) const {
    // Outside a real battle neither traits nor the hero's action take effect.
    if (!Battle::Active || !Battle::Active->IsRealBattle() || !Config()) {
        return;
    }
    // Each trait is passed on, locked ones included, with IsActive telling them apart.
    for (const Trait& trait : GetTraits()) {
        trait.Apply(hero, pet);
    }
    if (Config()->UnitAction) {
        Config()->UnitAction->Apply(hero, UnitActionContext{.Owner = Handle<Unit>(&hero)});
    }
}

}
