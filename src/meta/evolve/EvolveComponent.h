#pragma once

#include "engine/object/OrderedMap.h"
#include "meta/evolve/EvolveBonusesCache.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class DamageAndDefenceBonusesFromMeta;
class GoldPrice;
class Hero;
class HeroStatsFromMeta;
class IReward;
class ReceivedRewards;

/// The hero's gold-bought growth: each upgrade raises a random regular bonus; the status, a gold reward and one
/// periodic bonus come once a segment of upgrades; offers add bought levels. The values feed the hero's stats, the
/// battle hero and whatever reads a bonus by its id.
class EvolveComponent final : public ProfileComponentWithModel<EvolveComponent, EvolveConfig> {
public:
    /// Saved under "Evolve"; the two level maps travel as pairs of key and value lists.
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t UpgradedLevel = 0;
        int32_t BoughtOffersCount = 0;
        int32_t ActiveOfferIndex = -1;
        std::string ActiveOfferRfm;
        std::vector<int32_t> RegularBonusLevelsKeys;
        std::vector<int32_t> RegularBonusLevelsValues;
        std::vector<int32_t> BonusOfferLevelsKeys;
        std::vector<int32_t> BonusOfferLevelsValues;

        engine::OrderedMap<int32_t, int32_t> RegularBonusLevels;  ///< Levels gained by upgrades.
        engine::OrderedMap<int32_t, int32_t> BonusOfferLevels;    ///< Levels bought with offers.

        void BeforeWrite();
        void AfterRead();
    };

    /// A level of a segment with something to give.
    class SegmentReward : public virtual Object {
    public:
        int32_t Level = 0;
    };

    class StatusLevelUpReward final : public SegmentReward {
    public:
        int32_t NewStatusLevel = 0;
    };

    class GenericReward final : public SegmentReward {
    public:
        Ref<IReward> Reward;
    };

    class PeriodicBonusLevelUpReward final : public SegmentReward {
    public:
        int32_t NewBonusLevel = 0;
        Ref<EvolveBonusConfig> BonusConfig;
    };

    /// The levels after StartLevel up to EndLevel and what they give.
    struct SegmentData {
        int32_t StartLevel = 0;
        int32_t EndLevel = 0;
        std::vector<Ref<SegmentReward>> Rewards;
    };

    struct UpgradeLevelResult {
        int32_t UpgradedRegularBonusId = 0;
        Ref<ReceivedRewards> ReceivedRewards;  ///< The segment's gold; none at other levels.
    };

    EvolveComponent();

    void Load() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    int32_t UpgradedLevel() const { return Data().UpgradedLevel; }
    int32_t StatusLevel() const { return GetStatusLevelFor(UpgradedLevel()); }
    int32_t SegmentNum() const { return GetSegmentNum(UpgradedLevel()); }
    const EvolveBonusesCache& Cache() const { return _cache; }

    int32_t GetStatusLevelFor(int32_t level) const;
    int32_t GetSegmentNum(int32_t level) const;
    static int32_t GetPeriodicLevelFor(int32_t level, int32_t first, int32_t period);
    static bool IsPeriodicReached(int32_t level, int32_t first, int32_t period);
    bool IsStatusLevelUpAtLevel(int32_t level) const;
    bool IsGoldRewardAtLevel(int32_t level) const;
    bool IsPeriodicBonusLevelUpAtLevel(int32_t level) const;
    /// The first periodic bonus whose schedule hits the level; none when none does.
    Ref<EvolveBonusConfig> GetPeriodicBonusFor(int32_t level) const;
    SegmentData GetSegmentData(int32_t segmentNum) const;

    /// The price of the next upgrade, one object reused for every query.
    Ref<GoldPrice> GetUpgradePrice() const;
    bool IsEnoughGoldForUpgrade() const;

    int32_t GetBonusLevel(int32_t id) const { return GetBonusLevel(id, UpgradedLevel()); }
    int32_t GetBonusLevel(int32_t id, int32_t upgradedLevel) const;
    /// 0 for an id the configuration does not hold.
    float GetBonusValue(int32_t id) const { return GetBonusValue(id, GetBonusLevel(id)); }
    float GetBonusValue(int32_t id, int32_t level) const;
    Ref<EvolveBonusConfig> GetBonusConfig(int32_t id) const;
    int32_t GetBonusOfferLevels(int32_t id) const;

    /// Attack, health and defence.
    std::vector<float> GetStatusValues() const { return GetStatusValues(StatusLevel()); }
    std::vector<float> GetStatusValues(int32_t statusLevel) const;
    std::string GetStatusName() const { return GetStatusName(StatusLevel()); }
    std::string GetStatusName(int32_t statusLevel) const;

    Ref<EvolveOfferConfig> GetActiveOffer();

    /// Pays the price when one is given (none upgrades for free); none when the gold is short.
    std::optional<UpgradeLevelResult> UpgradeLevel(const Ref<GoldPrice>& price);
    void BuyOffer(const EvolveOfferConfig& offer);
    void CheckOffer();
    void ResetActiveOffer();
    void OnEvolveScreenOpen();
    void OnEvolveScreenClose();

    /// The damage and defence percents of the bonuses at that evolve level.
    void AddBonusesToStats(HeroStatsFromMeta& stats, int32_t level) const;
    /// Turns the record's percents into battle factors, in place, and wraps them with their conditions.
    Ref<DamageAndDefenceBonusesFromMeta> GetDamageAndDefenceBonuses(const Ref<HeroStatsFromMeta>& stats) const;
    void ApplyToHero(Hero& hero) const { ApplyToHero(hero, UpgradedLevel()); }
    /// Runs the add action of every bonus that has a level at that evolve level.
    void ApplyToHero(Hero& hero, int32_t evolveLevel) const;

private:
    int32_t Segment() const;
    bool Hits(int32_t level, int32_t first) const;
    int32_t LevelUpRandomRegularBonus();
    Ref<EvolveBonusConfig> PickWeightedRegularBonus() const;
    int32_t ApplyMaxRarityLevelDiffRule(int32_t selectedBonusId) const;
    void RemoveDeletedBonuses();

    EvolveBonusesCache _cache;
    Ref<GoldPrice> _levelUpPrice;
    int32_t _levelOnScreenOpen = 0;
};

}
