/*
 * Describes the evolve configuration's fields for loading and answers level-based lookups on them.
 * Gold prices and status values come from grids whose column 0 holds the levels and whose other
 * columns hold the results, read through MathUtils::Lerp. Status names, preset bonuses and rarity
 * limits come from ordered lists, so the order of entries in the content decides the answer. An
 * offer can also grant itself to the current player when its purchase completes with nobody
 * waiting.
 */
#include "meta/evolve/EvolveConfig.h"

#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "core/math/MathUtils.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveOfferUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(EvolveOfferConfig::BonusAndLevels) {
    FIELD(Bonus);
    FIELD(Levels).Optional();
}

DESCRIBE(EvolveOfferConfig, ConfigAssetWithInApp) {
    FIELD(PriceTier).Optional();
    FIELD(OfferValue).Optional();
    FIELD(Bonuses);
    FIELD(Title).Optional();
    FIELD(Description).Optional();
    FIELD(ConfirmDescription).Optional();
}

DESCRIBE(EvolveConfig::DamageStatsEvolveBonus) {
    FIELD(Melee).Optional();
    FIELD(Range).Optional();
    FIELD(MeleeExtra).Optional();
    FIELD(RangeExtra).Optional();
    FIELD(Burn).Optional();
    FIELD(Freeze).Optional();
    FIELD(Boss).Optional();
    FIELD(Evade).Optional();
    FIELD(CritDamage).Optional();
    FIELD(CritChance).Optional();
}

DESCRIBE(EvolveConfig::DefenceStatsEvolveBonus) {
    FIELD(MeleeAndRange).Optional();
    FIELD(Melee).Optional();
    FIELD(Range).Optional();
}

DESCRIBE(EvolveConfig::StatusName) {
    FIELD(Name);
    FIELD(MaxLevel);
}

DESCRIBE(EvolveConfig::OfferByCondition) {
    FIELD(Condition).Optional();
    FIELD(Offer);
}

DESCRIBE(EvolveConfig::OfferSelector) {
    FIELD(ActivateCondition).Optional();
    FIELD(Offers);
}

DESCRIBE(EvolveConfig, Asset) {
    FIELD(Feature).Optional();
    FIELD(RegularBonuses);
    FIELD(FirstStatusLevelUp);
    FIELD(FirstGoldReward);
    FIELD(FirstPeriodicBonusLevelUp);
    FIELD(LevelsInSegment);
    FIELD(LevelWhenStartWeightEnds).Optional();
    FIELD(BossAttack).Optional();
    FIELD(DamageBossBonusCondition);
    FIELD(DamageToFreeze).Optional();
    FIELD(DamageFreezeBonusCondition);
    FIELD(DamageToBurned).Optional();
    FIELD(DamageBurnBonusCondition);
    FIELD(TypeOfDMG).Optional();
    FIELD(DefMelee).Optional();
    FIELD(DefRange).Optional();
    FIELD(DefAcid).Optional();
    FIELD(CritChance).Optional();
    FIELD(PetDMG).Optional();
    FIELD(OtherBonuses).Optional();
    FIELD(SpecialBonuses).Optional();
    FIELD(GoldReward).Optional();
    FIELD(StatusNames);
    FIELD(AttackBonusConfig).Optional();
    FIELD(HealthBonusConfig).Optional();
    FIELD(DefenceBonusConfig).Optional();
    FIELD(PetAttackBonusConfig).Optional();
    FIELD(CritChanceBonusConfig).Optional();
    FIELD(DamageBonus).Optional();
    FIELD(DefenceBonus).Optional();
    FIELD(RegularPresets).Optional();
    FIELD(MaxRarityBonusesLevelDiff).Optional();
    FIELD(Offers).Optional();
    FIELD(OfferUI).Optional();
    FIELD(AllBonuses);
    FIELD(Ids).Optional();
    FIELD(UpgradePricesRange).Optional();
    FIELD(StatusesRange).Optional();
    FIELD(UpgradePrices);
    FIELD(StatusesValues);
}

// Goes through the same EvolveComponent::BuyOffer as the popup. The purchase argument is not
// needed, since the offer itself holds the bonuses and levels to add.
void EvolveOfferConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        profile->Evolve().BuyOffer(*this);
    }
}

int32_t EvolveConfig::GetUpgradePrice(int32_t level) const {
    return MathUtils::Lerp(level, UpgradePrices.Column(0), UpgradePrices.Column(1));
}

// Looks the level up once per value column, always against the levels of column 0. The result has
// three entries, and callers tell them apart by position alone, so the order of the columns must
// stay attack, health, defence.
std::vector<float> EvolveConfig::GetStatusValues(int32_t statusLevel) const {
    const std::vector<float> levels = StatusesValues.Column(0);
    std::vector<float> values;
    for (int column = 1; column <= 3; ++column) {
        values.push_back(MathUtils::Lerp(statusLevel, levels, StatusesValues.Column(column)));
    }
    return values;
}

std::string EvolveConfig::GetStatusName(int32_t statusLevel) const {
    // Without this return, the StatusNames.back() below would be undefined behaviour on an empty
    // list.
    if (StatusNames.empty()) {
        return {};
    }
    // What is left of the level once the tiers already passed are taken off; it counts from zero,
    // so the shown rank is one more. With tiers of 3 and 5 ranks before the last, status level 4
    // fails 4 < 3, leaves 1, and gives the second tier at rank 2. Status level 8 passes both and
    // gives the last tier at rank 1.
    int32_t rest = statusLevel;
    // Stops before the last tier, whose MaxLevel is therefore never read here: it takes every rank
    // that remains.
    for (size_t index = 0; index + 1 < StatusNames.size(); ++index) {
        const StatusName& tier = StatusNames[index];
        if (rest < tier.MaxLevel) {
            return LocalizationExtensions::Localized(tier.Name, rest + 1);
        }
        rest -= tier.MaxLevel;
    }
    return LocalizationExtensions::Localized(StatusNames.back().Name, rest + 1);
}

Ref<EvolveBonusConfig> EvolveConfig::GetRegularBonusPreset(int32_t upgradedLevel) const {
    // Upgrades count from one and the list from zero, so upgrade 1 takes the first preset. Level 0
    // and levels past the end of the list have no preset.
    const int32_t index = upgradedLevel - 1;
    if (index < 0 || index >= static_cast<int32_t>(RegularPresets.size())) {
        return nullptr;
    }
    return RegularPresets[static_cast<size_t>(index)];
}

int32_t EvolveConfig::GetMaxRarityBonusesLevelDiff(EvolveBonusRarity rarity) const {
    if (MaxRarityBonusesLevelDiff.empty()) {
        return 0;
    }
    const int32_t last = static_cast<int32_t>(MaxRarityBonusesLevelDiff.size()) - 1;
    // A rarity beyond the list shares the last entry: with two limits, a rarity of value 3 reads
    // index 1. The list can thus be shorter than the set of rarities.
    const int32_t index = std::clamp(static_cast<int32_t>(rarity), 0, last);
    return MaxRarityBonusesLevelDiff[static_cast<size_t>(index)];
}

void EvolveConfig::CheckContent() const {
    if (LevelsInSegment < 1) {
        Throw("LevelsInSegment must be at least 1");
    }
    if (UpgradePrices.Column(0).empty() || StatusesValues.Column(0).empty()) {
        Throw("UpgradePrices and StatusesValues need a row each");
    }
}

}
