#pragma once

#include "battle/runtime/core/Rarity.h"
#include "battle/units/unit/HeroStatType.h"
#include "battle/units/unit/HeroWear.h"
#include "core/services/SpreadsheetConfigAsset.h"
#include "core/services/SpreadsheetGrids.h"
#include "meta/heroes/Trait.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/rewards/resources/AbstractConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class EquipmentItemConfig;
class FeatureConfig;
class HeroCopyPrice;
class HeroesConfig;
class HeroInfoDetailedUI;
class HeroRewardBySeasonConfig;
class IShopItemPrice;
class IUnitAction;
class IWeaponConfigModificator;
class TraitPreset;
class TraitPresetFavoriteWeapon;

/// A hero that the player can collect, as the rewards and the collection show it. It can be sold as a product of its
/// own, whose id is its asset name.
class HeroConfig : public AbstractConfig, public IPurchaseProduct {
public:
    /// Pieces of the hero's own figure, put on its view.
    class HeroWearSource final : public IHeroWearSource {
    public:
        std::vector<Handle<HeroWear>> Wear;

        std::vector<Handle<HeroWear>> GetWears() const override { return Wear; }
    };

    Ref<Sprite> Icon;
    game::Rarity Rarity = game::Rarity::Common;
    Ref<EquipmentItemConfig> FavoriteWeapon;             ///< Optional.
    int32_t FavoriteWeaponIndex = 1;                     ///< The favourite weapon's skin while the hero is selected.
    std::vector<Ref<EquipmentItemConfig>> DefaultItems;  ///< Worn on the preview when no equipment is given.
    std::string FavoriteWeaponCaption;
    std::string FavoriteWeaponDescription;
    bool HasEquip = true;  ///< The player's equipment is worn on the hero's figure.
    bool HasUIMoveAnimation = false;
    Handle<SceneObject> ViewUI;  ///< Optional: the hero's own model in the menus, placed on the menu figure.
    Ref<IShopItemPrice> Price;   ///< Optional: the hero is sold outright.
    float Attack = 0;
    float FireRate = 0;
    std::vector<Ref<TraitPresetFavoriteWeapon>> TraitsForWeapon;  ///< In unlock order.
    std::vector<Ref<TraitPreset>> TraitsByStars;                  ///< In unlock order.
    Ref<IUnitAction> UnitAction;                                  ///< Optional: run on the battle hero.
    Ref<IUnitAction> UnitActionFavoriteWeapon;                    ///< Optional.
    std::vector<Ref<HeroWearSource>> Wears;                       ///< The hero's own look.

    /// The heroes configuration of the game; none before the game configuration has one.
    static Ref<HeroesConfig> Config();

    /// The hero's traits at a rank: each active once the rank reaches its unlock level. The stats leave the unlock
    /// texts out, which they never show.
    std::vector<Trait> GetTraits(int32_t level, bool withTexts = true) const;
    std::vector<Trait> GetTraitsFavoriteWeapon(int32_t level, bool withTexts = true) const;
    /// The weapon modificators of the favourite-weapon traits unlocked at the rank, up to the first locked one.
    std::vector<Ref<IWeaponConfigModificator>> GetFavoriteWeaponModificators(int32_t rank) const;

    /// The text of the key that is its asset name.
    std::string Caption() const;
    /// The text of the key asset name + "Description".
    std::string Description() const;

    /// The asset name.
    std::string Id() const override;
    /// The asset name.
    std::string ProductDescription() const override;
    /// A purchase of the hero that the app lost before granting it: granted now, and its rewards shown.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
};

/// Every hero of the game, and the heroes that seasons give away.
class HeroesConfig final : public SpreadsheetConfigAsset {
public:
    Ref<FeatureConfig> Feature;           ///< Optional gate of the heroes tab.
    std::vector<Ref<HeroConfig>> Heroes;  ///< The first is the starting hero.
    int32_t MaxStars = 0;
    std::vector<int32_t> TraitsUnlockLevels;
    std::vector<int32_t> TraitsFavoriteWeaponUnlockLevels;
    Ref<HeroRewardBySeasonConfig> HeroRewardBySeason;  ///< Optional.
    GridInt PricesForLevel;  ///< Column 0 the rank from -1, column 1 the copies that leave it.
    Handle<game::HeroInfoDetailedUI> HeroInfoDetailedUI;  ///< Optional: the popup that a hero's icon opens on tap.

    /// The copies of that hero that leave the rank.
    Ref<HeroCopyPrice> GetPriceForLevel(const Ref<HeroConfig>& config, int32_t rank) const;
    int32_t GetPriceAmount(int32_t rank) const;
    /// The hero of that asset name, the first hero when none has it; none for an empty list.
    Ref<HeroConfig> GetHeroOrFirst(const std::string& name) const;
    /// Heroes add no stats of their own; their traits do.
    float GetStat(HeroStatType statType, game::Rarity rarity, int32_t level) const;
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
