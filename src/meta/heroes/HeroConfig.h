#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/rewards/resources/AbstractConfig.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class EquipmentItemConfig;
class HeroesConfig;
class HeroRewardBySeasonConfig;

/// A hero that the player can collect, as the rewards and the collection show it.
class HeroConfig : public AbstractConfig {
public:
    Ref<Sprite> Icon;
    game::Rarity Rarity = game::Rarity::Common;
    Ref<EquipmentItemConfig> FavoriteWeapon;  ///< Optional.

    /// The heroes configuration of the game; none before the game configuration has one.
    static Ref<HeroesConfig> Config();

    /// The text of the key that is its asset name.
    std::string Caption() const;
    /// The text of the key asset name + "Description".
    std::string Description() const;
};

/// Every hero of the game, and the heroes that seasons give away.
class HeroesConfig final : public Asset {
public:
    std::vector<Ref<HeroConfig>> Heroes;
    Ref<HeroRewardBySeasonConfig> HeroRewardBySeason;  ///< Optional.
};

/// The hero, and the hero's favourite weapon, that each season gives away for each rarity.
class HeroRewardBySeasonConfig final : public Asset {
public:
    /// Whose season picks the hero: 0 the battle pass, 1 the cascade season.
    enum class SeasonType { BattlePass = 0, CascadeSeason = 1 };

    std::vector<Ref<HeroConfig>> RareHeroes;
    std::vector<Ref<HeroConfig>> EpicHeroes;
    std::vector<Ref<HeroConfig>> LegendaryHeroes;
    std::vector<Ref<HeroConfig>> MythicHeroes;
    std::vector<Ref<HeroConfig>> SupremeHeroes;
    std::vector<Ref<HeroConfig>> AbsoluteHeroes;

    /// The list of a rarity; any rarity below epic takes the rare list.
    const std::vector<Ref<HeroConfig>>& GetHeroesByRarity(game::Rarity rarity) const;
    /// The hero of the rarity for the current season of that type, wrapping round the list; none for an empty list.
    Ref<HeroConfig> GetHeroForSeason(game::Rarity rarity, int season) const;
    Ref<EquipmentItemConfig> GetHeroFavoriteWeaponForSeason(game::Rarity rarity, int season) const;
};

}
