/*
 * Answers questions about configured heroes: which traits and weapon modificators a rank unlocks,
 * what leaving a rank costs in copies, and which hero a season gives away. Unlock levels are not
 * stored with the hero but read from the shared HeroesConfig through HeroConfig::Config, so trait
 * results depend on the game configuration being loaded. Season rewards take their number from the
 * current player's profile. Missing configuration, profile or lists lead to neutral results such
 * as 0, null or an empty list.
 */
#include "meta/heroes/HeroConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/math/MathUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/HeroInfoDetailedUI.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/heroes/WeaponConfigModificators.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/CopyPrices.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(HeroConfig::HeroWearSource) {
    FIELD(Wear);
}

DESCRIBE(HeroConfig, AbstractConfig) {
    FIELD(Icon);
    FIELD(Rarity);
    FIELD(FavoriteWeapon).Optional();
    FIELD(FavoriteWeaponIndex).Optional();
    FIELD(DefaultItems).Optional();
    FIELD(FavoriteWeaponCaption).Optional();
    FIELD(FavoriteWeaponDescription).Optional();
    FIELD(HasEquip).Optional();
    FIELD(HasUIMoveAnimation).Optional();
    FIELD(ViewUI).Optional();
    FIELD(Price).Optional();
    FIELD(Attack).Optional();
    FIELD(FireRate).Optional();
    FIELD(TraitsForWeapon).Optional();
    FIELD(TraitsByStars).Optional();
    FIELD(UnitAction).Optional();
    FIELD(UnitActionFavoriteWeapon).Optional();
    FIELD(Wears).Optional();
}

DESCRIBE(HeroesConfig, SpreadsheetConfigAsset) {
    FIELD(Feature).Optional();
    FIELD(Heroes);
    FIELD(MaxStars).Optional();
    FIELD(TraitsUnlockLevels).Optional();
    FIELD(TraitsFavoriteWeaponUnlockLevels).Optional();
    FIELD(HeroRewardBySeason).Optional();
    FIELD(PricesForLevel).Optional();
    FIELD(HeroInfoDetailedUI).Optional();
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
int CurrentSeason(int type) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    // The profile is tested together with the type, so without a player both season types fall
    // through to 0.
    if (type == static_cast<int>(HeroRewardBySeasonConfig::SeasonType::BattlePass) && profile) {
        return profile->Battlepass().Season();
    }
    if (type == static_cast<int>(HeroRewardBySeasonConfig::SeasonType::CascadeSeason) && profile) {
        return profile->CascadeSeason().ActivatedNum();
    }
    return 0;
}

/// The unlock level of position index, the last entry serving those beyond; 0 for an empty list.
int32_t UnlockLevel(const std::vector<int32_t>& levels, size_t index) {
    if (levels.empty()) {
        return 0;
    }
    // With levels {1, 3}, index 0 gives 1 and index 4 is clamped to 1, which gives 3.
    return levels[std::min(index, levels.size() - 1)];
}

// Returns a reference, so the missing-configuration case needs a list that outlives the call,
// hence the static empty one. Otherwise the reference points into the HeroesConfig and must not be
// kept beyond that object's life.
const std::vector<int32_t>& TraitsLevels(bool favourite) {
    static const std::vector<int32_t> none;
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    if (!heroes) {
        return none;
    }
    return favourite ? heroes->TraitsFavoriteWeaponUnlockLevels : heroes->TraitsUnlockLevels;
}

// Builds one Trait for each non-null preset, whether unlocked or not, so that callers can show
// locked ones too. With an empty level list each unlock level is 0: traits are active from rank 0,
// and a locked hero's rank of -1 leaves them inactive.
template <class Preset>
std::vector<Trait> TraitsOf(const std::vector<Ref<Preset>>& presets, const std::vector<int32_t>& levels, int32_t level,
                            bool withTexts) {
    std::vector<Trait> traits;
    for (size_t index = 0; index < presets.size(); ++index) {
        // Skipping a null preset does not shift the index, so later presets keep their own unlock
        // levels. With presets {A, null, C} and levels {1, 3, 5}, C still unlocks at 5.
        if (!presets[index]) {
            continue;
        }
        const int32_t unlock = UnlockLevel(levels, index);
        // Stars carries the unlock level, while Level carries the position in the preset list.
        traits.push_back(Trait{.IsActive = level >= unlock,
                               .NeedShowStars = false,
                               .UnlockCondition = withTexts ? Localized("common.level_short", unlock) : std::string(),
                               .Config = presets[index],
                               .Rarity = game::Rarity::Common,
                               .Stars = static_cast<float>(unlock),
                               .Level = static_cast<int32_t>(index)});
    }
    return traits;
}

}

// Null while there is no game configuration, so callers have to check the result, as TraitsLevels
// does.
Ref<HeroesConfig> HeroConfig::Config() {
    const Ref<GameConfig>& config = Game::Config();
    return config ? config->Heroes : nullptr;
}

std::string HeroConfig::Caption() const {
    return Localized(Id());
}

std::string HeroConfig::Id() const {
    // The base class is named explicitly because an unqualified call would come back to this
    // override and recurse.
    return AbstractConfig::Id();
}

std::string HeroConfig::ProductDescription() const {
    return Id();
}

// The hero itself is the product, so the purchase argument is not read. Without a profile nothing
// is granted or shown.
void HeroConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const Ref<HeroConfig> self = Ref<HeroConfig>(this);
    // The result of CompletePurchase is a temporary that lives until the end of this statement,
    // long enough for the ShowRewards call itself.
    UI::ShowRewards(profile->Heroes().CompletePurchase(self).Get());
}

std::string HeroConfig::Description() const {
    return Localized(Id() + "Description");
}

std::vector<Trait> HeroConfig::GetTraits(int32_t level, bool withTexts) const {
    return TraitsOf(TraitsByStars, TraitsLevels(false), level, withTexts);
}

std::vector<Trait> HeroConfig::GetTraitsFavoriteWeapon(int32_t level, bool withTexts) const {
    return TraitsOf(TraitsForWeapon, TraitsLevels(true), level, withTexts);
}

// Collects modificators in preset order, joining the lists of the unlocked presets into one.
std::vector<Ref<IWeaponConfigModificator>> HeroConfig::GetFavoriteWeaponModificators(int32_t rank) const {
    std::vector<Ref<IWeaponConfigModificator>> modificators;
    const std::vector<int32_t>& levels = TraitsLevels(true);
    for (size_t index = 0; index < TraitsForWeapon.size(); ++index) {
        const Ref<TraitPresetFavoriteWeapon>& preset = TraitsForWeapon[index];
        if (!preset) {
            continue;
        }
        if (rank < UnlockLevel(levels, index)) {
            // Stopping here relies on levels that never fall along the list. With levels {1, 3}
            // and rank 2, only the first preset counts. With {3, 1} the result would be empty,
            // although GetTraitsFavoriteWeapon tests each trait by itself and would mark the
            // second active.
            break;
        }
        modificators.insert(modificators.end(), preset->ConfigModificators.begin(), preset->ConfigModificators.end());
    }
    return modificators;
}

int32_t HeroesConfig::GetPriceAmount(int32_t rank) const {
    // Column gives one cell for each row, so this is empty exactly when the table has no rows, and
    // the two columns used below always have equal length.
    if (PricesForLevel.Column(0).empty()) {
        return 0;
    }
    return MathUtils::Lerp(rank, PricesForLevel.Column(0), PricesForLevel.Column(1));
}

// Creates a new price object on each call, so changing its amount does not affect the table or
// other callers.
Ref<HeroCopyPrice> HeroesConfig::GetPriceForLevel(const Ref<HeroConfig>& config, int32_t rank) const {
    const Ref<HeroCopyPrice> price = New<HeroCopyPrice>();
    price->Config = config;
    price->SetAmount(GetPriceAmount(rank));
    return price;
}

float HeroesConfig::GetStat(HeroStatType, game::Rarity, int32_t) const {
    return 0;
}

Ref<HeroConfig> HeroesConfig::GetHeroOrFirst(const std::string& name) const {
    for (const Ref<HeroConfig>& hero : Heroes) {
        // Null entries are passed over during the search, and the name must match exactly,
        // including case.
        if (hero && hero->Id() == name) {
            return hero;
        }
    }
    return Heroes.empty() ? nullptr : Heroes.front();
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
    // Common and any other rarity without a case of its own land here, so the function always has
    // a list to refer to.
    default:
        return RareHeroes;
    }
}

// The season argument is a SeasonType value, not a season number; CurrentSeason turns it into the
// number. An unknown type or a missing profile gives 0 and so picks the first hero.
Ref<HeroConfig> HeroRewardBySeasonConfig::GetHeroForSeason(game::Rarity rarity, int season) const {
    const std::vector<Ref<HeroConfig>>& heroes = GetHeroesByRarity(rarity);
    // This check must come before the remainder below, which would otherwise divide by zero.
    if (heroes.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(heroes.size());
    // In C++ the remainder keeps the sign of the dividend, so count is added and the remainder
    // taken again to stay within the list. With 3 heroes, season 7 gives index 1 and season -1
    // gives index 2.
    const int index = ((CurrentSeason(season) % count) + count) % count;
    return heroes[static_cast<size_t>(index)];
}

Ref<EquipmentItemConfig> HeroRewardBySeasonConfig::GetHeroFavoriteWeaponForSeason(game::Rarity rarity,
                                                                                  int season) const {
    const Ref<HeroConfig> hero = GetHeroForSeason(rarity, season);
    // Null either when the rarity has no hero or when the hero has no favourite weapon.
    return hero ? hero->FavoriteWeapon : nullptr;
}

}
