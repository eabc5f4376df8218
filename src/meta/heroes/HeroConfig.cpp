#include "meta/heroes/HeroConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(HeroConfig, AbstractConfig) {
    FIELD(Icon);
    FIELD(Rarity);
    FIELD(FavoriteWeapon).Optional();
}

DESCRIBE(HeroesConfig, Asset) {
    FIELD(Heroes);
    FIELD(HeroRewardBySeason).Optional();
}

DESCRIBE(HeroRewardBySeasonConfig, Asset) {
    FIELD(RareHeroes);
    FIELD(EpicHeroes);
    FIELD(LegendaryHeroes);
    FIELD(MythicHeroes);
    FIELD(SupremeHeroes);
    FIELD(AbsoluteHeroes);
}

namespace {

/// The number of the current season of a type.
int CurrentSeason(int) {
    // TODO(feature): the battle pass's current season, or the cascade season's activation number.
    return 0;
}

}

Ref<HeroesConfig> HeroConfig::Config() {
    const Ref<GameConfig>& config = Game::Config();
    return config ? config->Heroes : nullptr;
}

std::string HeroConfig::Caption() const {
    return Localized(Id());
}

std::string HeroConfig::Description() const {
    return Localized(Id() + "Description");
}

const std::vector<Ref<HeroConfig>>& HeroRewardBySeasonConfig::GetHeroesByRarity(game::Rarity rarity) const {
    switch (rarity) {
    case game::Rarity::Epic:
        return EpicHeroes;
    case game::Rarity::Legendary:
        return LegendaryHeroes;
    case game::Rarity::Mythic:
        return MythicHeroes;
    case game::Rarity::Supreme:
        return SupremeHeroes;
    case game::Rarity::Absolute:
        return AbsoluteHeroes;
    default:
        return RareHeroes;
    }
}

Ref<HeroConfig> HeroRewardBySeasonConfig::GetHeroForSeason(game::Rarity rarity, int season) const {
    const std::vector<Ref<HeroConfig>>& heroes = GetHeroesByRarity(rarity);
    if (heroes.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(heroes.size());
    const int index = ((CurrentSeason(season) % count) + count) % count;
    return heroes[static_cast<size_t>(index)];
}

Ref<EquipmentItemConfig> HeroRewardBySeasonConfig::GetHeroFavoriteWeaponForSeason(game::Rarity rarity,
                                                                                  int season) const {
    const Ref<HeroConfig> hero = GetHeroForSeason(rarity, season);
    return hero ? hero->FavoriteWeapon : nullptr;
}

}
