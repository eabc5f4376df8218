/*
 * Answers what a pet has at a given level: its traits and tags, and its stats, upgrade price and
 * power coefficient from the spreadsheet tables. The stat and power tables keep one column per
 * rarity, so a lookup first turns the rarity into a column and then the level into a row. Stats
 * and prices go through Lerp over the level column, while the power coefficient is picked from a
 * single row by threshold. Empty tables give zero.
 */
#include "meta/heroes/PetConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/math/MathUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/pets/PetInfoUI.h"
#include "meta/pets/PetItem.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/shop/CopyPrices.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(PetConfig, AbstractConfig) {
    FIELD(Icon);
    FIELD(Rarity);
    FIELD(Attack).Optional();
    FIELD(FireRate).Optional();
    FIELD(Traits).Optional();
    FIELD(Tags).Optional();
    FIELD(Unit).Optional();
    FIELD(UnitAction).Optional();
    FIELD(UIScale).Optional();
    FIELD(UIOffset).Optional();
}

DESCRIBE(PetsConfig, Asset) {
    FIELD(Feature).Optional();
    FIELD(Pets);
    FIELD(PetInfoUI).Optional();
    FIELD(TraitsUnlockLevels).Optional();
    FIELD(PetDamageBattleVariable).Optional();
    FIELD(SpawnDistanceFromHero).Optional();
    FIELD(Bones).Optional();
    FIELD(Levels).Optional();
    FIELD(PercentByRarity).Optional();
    FIELD(PricesForLevel).Optional();
    FIELD(PetLevelPowerCoeff).Optional();
}

namespace {

constexpr int HealthColumn = 8;
constexpr int DefenceColumn = 15;

// The offset is added to the rarity value to get the column: rarity 2 reads attack from 3, health
// from 10 and defence from 17. The blocks start seven columns apart, so rarity values must stay
// within 0 to 6 or attack would read health. A negative result marks a stat that pets don't have.
int StatColumnOffset(int32_t statType) {
    switch (static_cast<HeroStatType>(statType)) {
    case HeroStatType::Attack:
        return 1;
    case HeroStatType::Health:
        return HealthColumn;
    case HeroStatType::Defence:
        return DefenceColumn;
    default:
        return -1;
    }
}

// Indices past the end take the last level: with levels 1, 5, 10, index 4 gives 10. The empty case
// must leave first, as the unsigned size minus one would wrap around.
int32_t UnlockLevelAt(const std::vector<int32_t>& levels, size_t index) {
    if (levels.empty()) {
        return 0;
    }
    return levels[std::min(index, levels.size() - 1)];
}

}

std::string PetConfig::Caption() const {
    return Localized(Id());
}

std::string PetConfig::Description() const {
    return Localized(Id() + "Description");
}

std::vector<Trait> PetConfig::GetTraits(int32_t level) const {
    const Ref<PetsConfig>& pets = Config();
    // A named empty list lets the reference below bind to either list without a copy and stay
    // valid through the loop.
    const std::vector<int32_t> noLevels;
    const std::vector<int32_t>& unlockLevels = pets ? pets->TraitsUnlockLevels : noLevels;
    std::vector<Trait> traits;
    for (size_t i = 0; i < Traits.size(); ++i) {
        if (!Traits[i]) {
            continue;
        }
        // Uses the position in Traits, not in the result, so a skipped entry doesn't shift later
        // ones. With a gap at 1 and levels 1, 5, 10, the third trait still unlocks at 10.
        const int32_t unlock = UnlockLevelAt(unlockLevels, i);
        Trait trait;
        trait.IsActive = level >= unlock;
        trait.UnlockCondition = Localized("common.level_short", unlock);
        trait.Config = Traits[i];
        traits.push_back(trait);
    }
    return traits;
}

std::set<std::string> PetConfig::GetTags(int32_t level) const {
    std::set<std::string> tags(Tags.begin(), Tags.end());
    for (const Trait& trait : GetTraits(level)) {
        if (!trait.IsActive) {
            continue;
        }
        // The order of traits matters: an overriding trait drops the pet's own tags and those of
        // earlier traits, but not of later ones. Own tag a, then a trait with b, then an
        // overriding one with c leave only c.
        if (trait.Config->OverridePreviousTags) {
            tags.clear();
        }
        tags.insert(trait.Config->Tags.begin(), trait.Config->Tags.end());
    }
    return tags;
}

const Ref<PetsConfig>& PetConfig::Config() {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const Ref<PetsConfig> none;
    const Ref<GameConfig>& game = Game::Config();
    return game ? game->Pets : none;
}

float PetsConfig::GetStat(int32_t statType, game::Rarity rarity, int32_t level) const {
    const int offset = StatColumnOffset(statType);
    if (offset < 0 || Levels.Column(0).empty()) {
        return 0;
    }
    const std::vector<float>& column = PercentByRarity.Column(static_cast<int>(rarity) + offset);
    if (column.empty()) {
        return 0;
    }
    return MathUtils::Lerp(level, Levels.Column(0), column);
}

// Returns two prices in a fixed order, copies then bones, even when the table is empty or has
// fewer than three columns; both values are then 0.
std::vector<Ref<IPrice>> PetsConfig::GetPriceForLevel(const PetItem& pet) const {
    const std::vector<int32_t>& levels = PricesForLevel.Column(0);
    const bool priced = !levels.empty() && PricesForLevel.ColumnsCount() >= 3;
    const int32_t copies = priced ? MathUtils::Lerp(pet.Level, levels, PricesForLevel.Column(1)) : 0;
    const int32_t bones = priced ? MathUtils::Lerp(pet.Level, levels, PricesForLevel.Column(2)) : 0;
    const Ref<PetCopyPrice> copyPrice = New<PetCopyPrice>();
    copyPrice->Config = pet.GetConfig();
    copyPrice->Value = copies;
    const Ref<ResourcePrice> bonesPrice = New<ResourcePrice>();
    bonesPrice->Config = Bones;
    bonesPrice->Value = bones;
    return {copyPrice, bonesPrice};
}

float PetsConfig::GetPetLevelToPowerCoeff(const PetItem* pet) const {
    if (!pet || !pet->GetConfig()) {
        return 0;
    }
    const std::vector<float>& thresholds = PetLevelPowerCoeff.Column(0);
    if (thresholds.empty()) {
        return 0;
    }
    // Takes the first row whose threshold is above the level, or the last row if none is, so
    // thresholds must rise. With 10, 20, 30, level 9 reads row 0, level 10 reads row 1, and level
    // 30 stays on row 2.
    size_t row = thresholds.size() - 1;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] > static_cast<float>(pet->Level)) {
            row = i;
            break;
        }
    }
    const std::vector<float>& column = PetLevelPowerCoeff.Column(static_cast<int>(pet->GetConfig()->Rarity) + 1);
    if (column.empty()) {
        return 0;
    }
    // The limit covers a coefficient column shorter than the thresholds by using its last value.
    return column[std::min(row, column.size() - 1)];
}

// Missing entries are skipped, and the first match wins if two pets share a name.
Ref<PetConfig> PetsConfig::Find(const std::string& name) const {
    for (const Ref<PetConfig>& pet : Pets) {
        if (pet && pet->Id() == name) {
            return pet;
        }
    }
    return nullptr;
}

}
