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
    item->Name = config ? config->Id() : std::string();
    item->_config = config;
    return item;
}

const Ref<HeroConfig>& HeroItem::Config(const HeroesConfig& heroes) {
    if (_config) {
        return _config;
    }
    for (const Ref<HeroConfig>& hero : heroes.Heroes) {
        if (hero && hero->Id() == Name) {
            _config = hero;
            return _config;
        }
    }
    if (!heroes.Heroes.empty() && heroes.Heroes.front()) {
        _config = heroes.Heroes.front();
        Name = _config->Id();
    }
    return _config;
}

Ref<Sprite> HeroItem::IconUI() const {
    return _config ? _config->Icon : nullptr;
}

game::Rarity HeroItem::RarityUI() const {
    return _config ? _config->Rarity : game::Rarity::Common;
}

std::string HeroItem::CaptionUI() const {
    return LocalizationExtensions::Localized(_config ? _config->Id() : Name);
}

std::string HeroItem::AmountUI() const {
    return LocalizationExtensions::Localized("common.level_short", Rank);
}

bool HeroItem::IsMaxLevel(const HeroesConfig& heroes) const {
    return Rank >= heroes.MaxStars;
}

std::vector<Trait> HeroItem::GetTraits() const {
    return _config ? _config->GetTraits(Rank) : std::vector<Trait>{};
}

std::vector<Trait> HeroItem::GetFavoriteWeaponTraits() const {
    return _config ? _config->GetTraitsFavoriteWeapon(Rank) : std::vector<Trait>{};
}

std::vector<Ref<IWeaponConfigModificator>>
HeroItem::GetFavoriteWeaponModificators(const EquipmentItemConfig* item) const {
    if (!_config || !item || _config->FavoriteWeapon.Get() != item) {
        return {};
    }
    return _config->GetFavoriteWeaponModificators(Rank);
}

void HeroItem::ApplyToHero(Hero& hero, Unit* pet) const {
    if (!Battle::Active || !Battle::Active->IsRealBattle() || !_config) {
        return;
    }
    for (const Trait& trait : GetTraits()) {
        trait.Apply(hero, pet);
    }
    if (_config->UnitAction) {
        _config->UnitAction->Apply(hero, UnitActionContext{.Owner = Handle<Unit>(&hero)});
    }
}

}
