#pragma once

#include "core/services/SpreadsheetGrids.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "meta/payments/ConfigAssetWithInApp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class FeatureConfig;
class IDamageBonusCondition;
class IQuestCondition;
class EvolveOfferUI;
class IReward;

/// A real-money pack of extra evolve bonus levels.
class EvolveOfferConfig final : public ConfigAssetWithInApp {
public:
    /// A bonus of the pack and the levels it adds.
    struct BonusAndLevels {
        Ref<EvolveBonusConfig> Bonus;
        int32_t Levels = 1;
    };

    int32_t PriceTier = 0;
    int32_t OfferValue = 0;  ///< The advertised value in the offer popup.
    std::vector<BonusAndLevels> Bonuses;
    std::string Title;
    std::string Description;  ///< "{0}" is the number of bonuses.
    std::string ConfirmDescription;

    /// A purchase that completed while nothing waited for it: the current player gets the pack.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
};

/// The evolve track: the gold price of each upgrade, the status tiers with their attack, health and defence, the
/// regular bonuses drawn on every upgrade, the periodic bonuses given once a segment, the damage and defence factors
/// that the bonuses take in battle, and the real-money offers.
class EvolveConfig final : public Asset {
public:
    /// The damage bonuses that reach the hero's stats.
    struct DamageStatsEvolveBonus {
        Ref<EvolveBonusConfig> Melee;
        Ref<EvolveBonusConfig> Range;
        Ref<EvolveBonusConfig> MeleeExtra;
        Ref<EvolveBonusConfig> RangeExtra;
        Ref<EvolveBonusConfig> Burn;
        Ref<EvolveBonusConfig> Freeze;
        Ref<EvolveBonusConfig> Boss;
        Ref<EvolveBonusConfig> Evade;
        Ref<EvolveBonusConfig> CritDamage;
        Ref<EvolveBonusConfig> CritChance;
    };

    /// The defence bonuses that reach the hero's stats.
    struct DefenceStatsEvolveBonus {
        Ref<EvolveBonusConfig> MeleeAndRange;
        Ref<EvolveBonusConfig> Melee;
        Ref<EvolveBonusConfig> Range;
    };

    /// A status tier: its name with "{0}" for the rank inside it, and how many ranks it holds.
    struct StatusName {
        std::string Name;
        int32_t MaxLevel = 0;
    };

    /// An offer shown while its condition holds.
    struct OfferByCondition {
        Ref<IQuestCondition> Condition;
        Ref<EvolveOfferConfig> Offer;
    };

    /// One step of the offer sequence.
    struct OfferSelector {
        Ref<IQuestCondition> ActivateCondition;
        std::vector<OfferByCondition> Offers;
    };

    Ref<FeatureConfig> Feature;
    std::vector<Ref<EvolveBonusConfig>> RegularBonuses;
    int32_t FirstStatusLevelUp = 0;
    int32_t FirstGoldReward = 0;
    int32_t FirstPeriodicBonusLevelUp = 0;
    int32_t LevelsInSegment = 1;
    int32_t LevelWhenStartWeightEnds = 0;
    float BossAttack = 0;
    Ref<IDamageBonusCondition> DamageBossBonusCondition;
    float DamageToFreeze = 0;
    Ref<IDamageBonusCondition> DamageFreezeBonusCondition;
    float DamageToBurned = 0;
    Ref<IDamageBonusCondition> DamageBurnBonusCondition;
    float TypeOfDMG = 0;
    float DefMelee = 0;
    float DefRange = 0;
    float DefAcid = 0;
    float CritChance = 0;
    float PetDMG = 0;
    std::vector<Ref<EvolveBonusConfig>> OtherBonuses;
    std::vector<Ref<EvolveBonusConfig>> SpecialBonuses;
    Ref<IReward> GoldReward;
    std::vector<StatusName> StatusNames;
    Ref<EvolveBonusConfig> AttackBonusConfig;
    Ref<EvolveBonusConfig> HealthBonusConfig;
    Ref<EvolveBonusConfig> DefenceBonusConfig;
    Ref<EvolveBonusConfig> PetAttackBonusConfig;
    Ref<EvolveBonusConfig> CritChanceBonusConfig;
    DamageStatsEvolveBonus DamageBonus;
    DefenceStatsEvolveBonus DefenceBonus;
    std::vector<Ref<EvolveBonusConfig>> RegularPresets;
    std::vector<int32_t> MaxRarityBonusesLevelDiff;
    std::vector<OfferSelector> Offers;
    Handle<EvolveOfferUI> OfferUI;  ///< Optional: the popup that sells the active offer.
    std::vector<Ref<EvolveBonusConfig>> AllBonuses;
    int32_t Ids = 0;
    std::string UpgradePricesRange;
    std::string StatusesRange;
    GridInt UpgradePrices;     ///< Column 0 the evolve level, column 1 its gold.
    GridFloat StatusesValues;  ///< Column 0 the status level, then attack, health and defence.

    /// The gold of the upgrade to that level.
    int32_t GetUpgradePrice(int32_t level) const;
    /// Attack, health and defence of a status level.
    std::vector<float> GetStatusValues(int32_t statusLevel) const;
    /// The tier's name with the rank inside the tier; the last tier has no cap.
    std::string GetStatusName(int32_t statusLevel) const;
    /// The fixed bonus of that upgrade; none for a random one.
    Ref<EvolveBonusConfig> GetRegularBonusPreset(int32_t upgradedLevel) const;
    /// The level spread allowed inside a rarity group.
    int32_t GetMaxRarityBonusesLevelDiff(EvolveBonusRarity rarity) const;

    void CheckContent() const;
};

}
