/*
 * Holds the player's evolve progress and derives bonus levels, rewards, offers and hero stats from
 * it. Load builds the cache of bonuses and schedules that the level queries read. Levels of
 * regular bonuses are saved as they are rolled, those of periodic bonuses are computed from the
 * evolve level, and levels from offers are saved apart and added to either kind. UpgradeLevel and
 * BuyOffer change this state and then have the equipment component recalculate the stats. For
 * battle, AddBonusesToStats fills in raw figures, GetDamageAndDefenceBonuses scales them, and
 * ApplyToHero runs the bonuses' own actions.
 */
#include "meta/evolve/EvolveComponent.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/CollectionAchievements.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/WalletPrices.h"

#include <algorithm>

namespace game {

DESCRIBE(EvolveComponent::Model, ProfileComponentWithData::IData) {
    FIELD(UpgradedLevel);
    FIELD(BoughtOffersCount);
    FIELD(ActiveOfferIndex);
    FIELD(ActiveOfferRfm);
    FIELD(RegularBonusLevelsKeys);
    FIELD(RegularBonusLevelsValues);
    FIELD(BonusOfferLevelsKeys);
    FIELD(BonusOfferLevelsValues);
}

PROFILE_COMPONENT_WITH_MODEL(Evolve, EvolveComponent, "Evolve");

namespace {

constexpr const char* UpgradeSource = "EvolveUpgrade";
constexpr const char* NotEnoughGoldOfferKey = "NotEnoughGoldOffer";

// Writes the map as two parallel lists in which equal indexes belong together; a reader must keep
// that pairing.
void WriteMap(const engine::OrderedMap<int32_t, int32_t>& map, std::vector<int32_t>& keys,
              std::vector<int32_t>& values) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(value);
    }
}

void ReadMap(engine::OrderedMap<int32_t, int32_t>& map, const std::vector<int32_t>& keys,
             const std::vector<int32_t>& values) {
    map.clear();
    // When the lists differ in length, the entries without a partner are dropped.
    const size_t count = std::min(keys.size(), values.size());
    for (size_t index = 0; index < count; ++index) {
        map[keys[index]] = values[index];
    }
}

int32_t ValueOr0(const engine::OrderedMap<int32_t, int32_t>& map, int32_t key) {
    const int32_t* value = map.Find(key);
    return value ? *value : 0;
}

// Takes an evolve level, not a bonus level: the bonus's own level is worked out from it first. A
// bonus that is not configured counts as 0.
float ValueOf(const EvolveComponent& evolve, const Ref<EvolveBonusConfig>& bonus, int32_t level) {
    return bonus ? evolve.GetBonusValue(bonus->Id, evolve.GetBonusLevel(bonus->Id, level)) : 0.0F;
}

}

// The maps are not among the described fields, so they must be copied into the key and value lists
// before a save and rebuilt from them after a read.
void EvolveComponent::Model::BeforeWrite() {
    WriteMap(RegularBonusLevels, RegularBonusLevelsKeys, RegularBonusLevelsValues);
    WriteMap(BonusOfferLevels, BonusOfferLevelsKeys, BonusOfferLevelsValues);
}

void EvolveComponent::Model::AfterRead() {
    ReadMap(RegularBonusLevels, RegularBonusLevelsKeys, RegularBonusLevelsValues);
    ReadMap(BonusOfferLevels, BonusOfferLevelsKeys, BonusOfferLevelsValues);
}

EvolveComponent::EvolveComponent() : _levelUpPrice(New<GoldPrice>()) {}

void EvolveComponent::Load() {
    if (Config()) {
        _cache.Initialize(*Config());
    }
    // Has to follow the cache's initialization, because it looks the saved ids up there.
    RemoveDeletedBonuses();
}

// Lists the offers of all selectors whatever their conditions say, so products that are not on
// show now are included too.
std::vector<Ref<IPurchaseProduct>> EvolveComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    if (!Config()) {
        return products;
    }
    for (const EvolveConfig::OfferSelector& selector : Config()->Offers) {
        for (const EvolveConfig::OfferByCondition& offer : selector.Offers) {
            if (offer.Offer) {
                products.push_back(offer.Offer);
            }
        }
    }
    return products;
}

// At least 1, because the result is used as a divisor and as a period.
int32_t EvolveComponent::Segment() const {
    return Config() ? std::max(1, Config()->LevelsInSegment) : 1;
}

// Counts the level-ups reached so far, the first one included. With first 3 and period 5, level 2
// gives 0, level 3 gives 1 and level 12 gives (12 - 3) / 5 + 1 = 2, for levels 3 and 8.
int32_t EvolveComponent::GetPeriodicLevelFor(int32_t level, int32_t first, int32_t period) {
    if (level < first) {
        return 0;
    }
    return (level - first) / std::max(1, period) + 1;
}

// True just on the levels where GetPeriodicLevelFor goes up: 3, 8, 13 and so on for first 3 and
// period 5. The first comparison keeps lower levels out, as -5 % 5 is also 0.
bool EvolveComponent::IsPeriodicReached(int32_t level, int32_t first, int32_t period) {
    return level >= first && (level - first) % std::max(1, period) == 0;
}

bool EvolveComponent::Hits(int32_t level, int32_t first) const {
    return IsPeriodicReached(level, first, Segment());
}

int32_t EvolveComponent::GetStatusLevelFor(int32_t level) const {
    return Config() ? GetPeriodicLevelFor(level, Config()->FirstStatusLevelUp, Segment()) : 0;
}

// A level on a boundary belongs to the segment it opens: with segments of 5, level 5 gives segment
// 1, whose rewards lie on levels 6 to 10.
int32_t EvolveComponent::GetSegmentNum(int32_t level) const {
    return level / Segment();
}

bool EvolveComponent::IsStatusLevelUpAtLevel(int32_t level) const {
    return Config() && Hits(level, Config()->FirstStatusLevelUp);
}

bool EvolveComponent::IsGoldRewardAtLevel(int32_t level) const {
    return Config() && Hits(level, Config()->FirstGoldReward);
}

bool EvolveComponent::IsPeriodicBonusLevelUpAtLevel(int32_t level) const {
    return Config() && Hits(level, Config()->FirstPeriodicBonusLevelUp);
}

// The first listing in schedule order that falls on this level wins, so the order of the cache's
// list decides any overlap. Null when none does.
Ref<EvolveBonusConfig> EvolveComponent::GetPeriodicBonusFor(int32_t level) const {
    for (const auto& [bonus, data] : _cache.PeriodicOrder) {
        if (IsPeriodicReached(level, data.FirstLevelUp, data.LevelUpPeriod)) {
            return bonus;
        }
    }
    return nullptr;
}

EvolveComponent::SegmentData EvolveComponent::GetSegmentData(int32_t segmentNum) const {
    SegmentData segment;
    segment.StartLevel = segmentNum * Segment();
    segment.EndLevel = segment.StartLevel + Segment();
    // The start level is left out and the end level is included, so neighbouring segments do not
    // repeat a reward. On one level the order is status, gold, then periodic bonus.
    for (int32_t level = segment.StartLevel + 1; level <= segment.EndLevel; ++level) {
        if (IsStatusLevelUpAtLevel(level)) {
            const Ref<StatusLevelUpReward> status = New<StatusLevelUpReward>();
            status->Level = level;
            status->NewStatusLevel = GetStatusLevelFor(level);
            segment.Rewards.push_back(status);
        }
        if (IsGoldRewardAtLevel(level) && Config()->GoldReward) {
            const Ref<GenericReward> gold = New<GenericReward>();
            gold->Level = level;
            // The entry gets a copy, so it does not hold the configuration's own reward object.
            gold->Reward = Config()->GoldReward->Copy();
            segment.Rewards.push_back(gold);
        }
        if (IsPeriodicBonusLevelUpAtLevel(level)) {
            if (const Ref<EvolveBonusConfig> bonus = GetPeriodicBonusFor(level)) {
                const Ref<PeriodicBonusLevelUpReward> periodic = New<PeriodicBonusLevelUpReward>();
                periodic->Level = level;
                periodic->BonusConfig = bonus;
                // The level the bonus has once this evolve level is reached, counting levels from
                // offers.
                periodic->NewBonusLevel = GetBonusLevel(bonus->Id, level);
                segment.Rewards.push_back(periodic);
            }
        }
    }
    return segment;
}

// Returns the price of the next level in one object that is reused. A later call overwrites its
// value, also for callers that kept the reference, so read or consume it before the level changes.
Ref<GoldPrice> EvolveComponent::GetUpgradePrice() const {
    _levelUpPrice->Value = Config() ? Config()->GetUpgradePrice(UpgradedLevel() + 1) : 0;
    return _levelUpPrice;
}

bool EvolveComponent::IsEnoughGoldForUpgrade() const {
    return Profile().Resources().Gold() >= GetUpgradePrice()->Value;
}

// The evolve level matters only for periodic bonuses, whose listings are summed; a regular bonus
// gives its saved level whatever level is passed. An id that is in both groups is treated as
// regular.
int32_t EvolveComponent::GetBonusLevel(int32_t id, int32_t upgradedLevel) const {
    int32_t level = 0;
    if (_cache.RegularBonusesById.Contains(id)) {
        level = ValueOr0(Data().RegularBonusLevels, id);
    } else if (const auto* records = _cache.PeriodicBonusesData.Find(id)) {
        for (const EvolveBonusesCache::PeriodicBonusData& record : *records) {
            level += GetPeriodicLevelFor(upgradedLevel, record.FirstLevelUp, record.LevelUpPeriod);
        }
    }
    return level + ValueOr0(Data().BonusOfferLevels, id);
}

float EvolveComponent::GetBonusValue(int32_t id, int32_t level) const {
    const Ref<EvolveBonusConfig> bonus = GetBonusConfig(id);
    return bonus ? bonus->GetBonusValue(level) : 0.0F;
}

Ref<EvolveBonusConfig> EvolveComponent::GetBonusConfig(int32_t id) const {
    const Ref<EvolveBonusConfig>* bonus = _cache.AllBonusesById.Find(id);
    return bonus ? *bonus : nullptr;
}

int32_t EvolveComponent::GetBonusOfferLevels(int32_t id) const {
    return ValueOr0(Data().BonusOfferLevels, id);
}

std::vector<float> EvolveComponent::GetStatusValues(int32_t statusLevel) const {
    // Without a configuration callers still get three values, all 0.
    return Config() ? Config()->GetStatusValues(statusLevel) : std::vector<float>(3, 0.0F);
}

std::string EvolveComponent::GetStatusName(int32_t statusLevel) const {
    return Config() ? Config()->GetStatusName(statusLevel) : std::string();
}

// Offers are activated strictly in list order, one at a time: with two bought, the candidate is
// the selector at index 2. Nothing new is activated while one is active.
void EvolveComponent::CheckOffer() {
    if (!Config()) {
        return;
    }
    Model& data = Data();
    const int32_t offers = static_cast<int32_t>(Config()->Offers.size());
    // A saved index can lie past the end when the configuration now has fewer offers; it is
    // cleared so that another can be chosen.
    if (data.ActiveOfferIndex >= 0 && data.ActiveOfferIndex >= offers) {
        ResetActiveOffer();
    }
    // The second test also protects the indexing below, since the bought count is the next index.
    if (data.ActiveOfferIndex >= 0 || data.BoughtOffersCount >= offers) {
        return;
    }
    const EvolveConfig::OfferSelector& next = Config()->Offers[static_cast<size_t>(data.BoughtOffersCount)];
    if (QuestConditionChecker::IsMetSafe(next.ActivateCondition.Get())) {
        data.ActiveOfferIndex = data.BoughtOffersCount;
        // The segment is saved with the index, because GetActiveOffer needs the value from this
        // moment.
        data.ActiveOfferRfm = Profile().Purchases().RFMSegment();
    }
}

// Activates a due offer first, so merely asking can change the saved data. Null when no offer is
// active or no condition inside the selector is met.
Ref<EvolveOfferConfig> EvolveComponent::GetActiveOffer() {
    CheckOffer();
    const int32_t index = Data().ActiveOfferIndex;
    if (!Config() || index < 0 || index >= static_cast<int32_t>(Config()->Offers.size())) {
        return nullptr;
    }
    // The offer inside the selector is chosen under the segment the player had when it became active.
    PurchaseComponent& purchases = Profile().Purchases();
    const std::string current = purchases.RFMSegment();
    purchases.SetRFMSegment(Data().ActiveOfferRfm);
    Ref<EvolveOfferConfig> shown;
    for (const EvolveConfig::OfferByCondition& offer : Config()->Offers[static_cast<size_t>(index)].Offers) {
        if (QuestConditionChecker::IsMetSafe(offer.Condition.Get())) {
            shown = offer.Offer;
            break;
        }
    }
    // The loop ends with break, not return, so the current segment is put back whether or not an
    // offer matched.
    purchases.SetRFMSegment(current);
    return shown;
}

void EvolveComponent::ResetActiveOffer() {
    Data().ActiveOfferRfm.clear();
    Data().ActiveOfferIndex = -1;
}

// Grants the offer's levels without taking any payment itself. Bonuses whose id the cache does not
// know are skipped, and the offer still counts as bought.
void EvolveComponent::BuyOffer(const EvolveOfferConfig& offer) {
    for (const EvolveOfferConfig::BonusAndLevels& bonus : offer.Bonuses) {
        if (bonus.Bonus && _cache.AllBonusesById.Contains(bonus.Bonus->Id)) {
            Data().BonusOfferLevels[bonus.Bonus->Id] += bonus.Levels;
        }
    }
    // Both steps are needed to move on: clearing the index lets CheckOffer look again, and the
    // raised count points it to the next selector.
    ResetActiveOffer();
    Data().BoughtOffersCount += 1;
    Equip().RecalculateStats(false);
}

// An empty price makes the upgrade free. If the price can't be consumed, the result is empty and
// nothing here has changed.
std::optional<EvolveComponent::UpgradeLevelResult> EvolveComponent::UpgradeLevel(const Ref<GoldPrice>& price) {
    if (price && !price->Consume(UpgradeSource)) {
        return std::nullopt;
    }
    // Raised before the rest, because the preset bonus and the gold reward are looked up for the
    // level just reached.
    Data().UpgradedLevel += 1;
    UpgradeLevelResult result;
    result.UpgradedRegularBonusId = LevelUpRandomRegularBonus();
    if (IsGoldRewardAtLevel(UpgradedLevel()) && Config()->GoldReward) {
        result.ReceivedRewards = Profile().Resources().CollectRewards(Config()->GoldReward->Copy(), UpgradeSource);
    }
    Equip().RecalculateStats(false);
    Achievements().ProcessData(Achievements::EvolveUpgraded{}, 1);
    // The level is already raised, so this checks the price of the following upgrade. The flag is
    // set here but not cleared.
    if (!IsEnoughGoldForUpgrade()) {
        Profile().Prefs().SetInt(NotEnoughGoldOfferKey, 1);
    }
    return result;
}

// A preset for the level just reached is taken as it is and bypasses both the weights and the
// rarity rule. Returns the raised bonus's id, or 0 when there was nothing to pick.
int32_t EvolveComponent::LevelUpRandomRegularBonus() {
    int32_t chosen = 0;
    if (const Ref<EvolveBonusConfig> preset = Config() ? Config()->GetRegularBonusPreset(UpgradedLevel()) : nullptr) {
        chosen = preset->Id;
    } else if (const Ref<EvolveBonusConfig> picked = PickWeightedRegularBonus()) {
        chosen = ApplyMaxRarityLevelDiffRule(picked->Id);
    } else {
        return 0;
    }
    Data().RegularBonusLevels[chosen] += 1;
    return chosen;
}

Ref<EvolveBonusConfig> EvolveComponent::PickWeightedRegularBonus() const {
    if (!Config()) {
        return nullptr;
    }
    // The start weights apply while the main chain level is below the limit; at the limit itself
    // the normal weights take over.
    const bool start = MainChain().Level() < Config()->LevelWhenStartWeightEnds;
    ProbabilityByRange<Ref<EvolveBonusConfig>> table;
    for (const Ref<EvolveBonusConfig>& bonus : Config()->RegularBonuses) {
        if (bonus) {
            table.Add(bonus, start ? bonus->WeightStart : bonus->Weight);
        }
    }
    if (table.Count() == 0) {
        return nullptr;
    }
    return table.Get();
}

// Keeps bonuses of one rarity close together by giving the level to the lowest one when the pick
// would widen the gap too far. With a limit of 2 and the lowest bonus at 2, a pick at level 4
// would reach 5, and 5 - 2 = 3 passes the limit, so the lowest is raised instead. A pick at 3
// would reach 4, and a gap of exactly 2 is allowed.
int32_t EvolveComponent::ApplyMaxRarityLevelDiffRule(int32_t selectedBonusId) const {
    const Ref<EvolveBonusConfig> picked = GetBonusConfig(selectedBonusId);
    const Ref<EvolveBonusConfig>* regular = _cache.RegularBonusesById.Find(selectedBonusId);
    const Ref<EvolveBonusConfig> chosen = regular ? *regular : picked;
    if (!chosen) {
        return selectedBonusId;
    }
    // Levels from offers are part of this figure, so bought levels count towards the gap.
    const int32_t raised = GetBonusLevel(selectedBonusId) + 1;
    int32_t max = raised;
    int32_t min = raised;
    Ref<EvolveBonusConfig> lowest = chosen;
    for (const Ref<EvolveBonusConfig>& bonus : Config()->RegularBonuses) {
        if (!bonus || bonus->Rarity != chosen->Rarity) {
            continue;
        }
        const int32_t level = bonus->Id == selectedBonusId ? raised : GetBonusLevel(bonus->Id);
        max = std::max(max, level);
        // The strict comparison means that, among equally low bonuses, the first in configuration
        // order is chosen, and the pick itself wins a tie with its raised level.
        if (level < min) {
            min = level;
            lowest = bonus;
        }
    }
    if (max - min > Config()->GetMaxRarityBonusesLevelDiff(chosen->Rarity)) {
        return lowest->Id;
    }
    return selectedBonusId;
}

void EvolveComponent::RemoveDeletedBonuses() {
    Model& data = Data();
    // The ids are collected first, because removing entries inside the loop would change the map
    // being walked.
    std::vector<int32_t> unknown;
    for (const auto* map : {&data.RegularBonusLevels, &data.BonusOfferLevels}) {
        for (const auto& [id, level] : *map) {
            if (!_cache.AllBonusesById.Contains(id)) {
                unknown.push_back(id);
            }
        }
    }
    for (int32_t id : unknown) {
        data.RegularBonusLevels.Remove(id);
        data.BonusOfferLevels.Remove(id);
    }
}

// Must run before OnEvolveScreenClose, which reports the difference from this level as the
// upgrades made while the screen was open.
void EvolveComponent::OnEvolveScreenOpen() {
    _levelOnScreenOpen = UpgradedLevel();
}

void EvolveComponent::OnEvolveScreenClose() {
    const int32_t upgrades = UpgradedLevel() - _levelOnScreenOpen;
    if (upgrades > 0) {
        Profile().Analytic().AccumulateEarning("SkillUpgrade", upgrades, "Evolve");
    }
}

// Assigns these seven stats rather than adding to them, so whatever they held before is lost;
// other stats are left alone. The shared melee and range defence bonus counts in full towards both
// defences.
void EvolveComponent::AddBonusesToStats(HeroStatsFromMeta& stats, int32_t level) const {
    if (!Config()) {
        return;
    }
    const EvolveConfig::DamageStatsEvolveBonus& damage = Config()->DamageBonus;
    const EvolveConfig::DefenceStatsEvolveBonus& defence = Config()->DefenceBonus;
    stats.DamageMelee = ValueOf(*this, damage.Melee, level) + ValueOf(*this, damage.MeleeExtra, level);
    stats.DamageRange = ValueOf(*this, damage.Range, level) + ValueOf(*this, damage.RangeExtra, level);
    stats.DamageBoss = ValueOf(*this, damage.Boss, level);
    stats.DamageBurn = ValueOf(*this, damage.Burn, level);
    stats.DamageFreeze = ValueOf(*this, damage.Freeze, level);
    stats.DefenceMelee = ValueOf(*this, defence.Melee, level) + ValueOf(*this, defence.MeleeAndRange, level);
    stats.DefenceRange = ValueOf(*this, defence.Range, level) + ValueOf(*this, defence.MeleeAndRange, level);
}

Ref<DamageAndDefenceBonusesFromMeta>
EvolveComponent::GetDamageAndDefenceBonuses(const Ref<HeroStatsFromMeta>& stats) const {
    const Ref<DamageAndDefenceBonusesFromMeta> bonuses = New<DamageAndDefenceBonusesFromMeta>();
    bonuses->Stats = stats;
    if (!Config() || !stats) {
        return bonuses;
    }
    const EvolveConfig& config = *Config();
    // Turns percentages into scaled fractions in the caller's own object: 20 with a factor of 1.5
    // becomes 20 / 100 * 1.5 = 0.3. Call it once for each fill of the stats, as a second call
    // would scale them again.
    stats->DamageMelee = stats->DamageMelee / 100.0F * config.TypeOfDMG;
    stats->DamageRange = stats->DamageRange / 100.0F * config.TypeOfDMG;
    stats->DamageBoss = stats->DamageBoss / 100.0F * config.BossAttack;
    stats->DamageFreeze = stats->DamageFreeze / 100.0F * config.DamageToFreeze;
    stats->DamageBurn = stats->DamageBurn / 100.0F * config.DamageToBurned;
    stats->DefenceMelee = stats->DefenceMelee / 100.0F * config.DefMelee;
    stats->DefenceRange = stats->DefenceRange / 100.0F * config.DefRange;
    bonuses->BossCondition = config.DamageBossBonusCondition;
    bonuses->FreezeCondition = config.DamageFreezeBonusCondition;
    bonuses->BurnCondition = config.DamageBurnBonusCondition;
    return bonuses;
}

// Runs the action of each bonus that has one and is at level 1 or more at the given evolve level.
// It runs once a bonus, however high the level, and the hero is passed as both target and owner.
void EvolveComponent::ApplyToHero(Hero& hero, int32_t evolveLevel) const {
    for (const auto& [id, bonus] : _cache.AllBonusesById) {
        if (!bonus || !bonus->OnAddAction || GetBonusLevel(id, evolveLevel) < 1) {
            continue;
        }
        bonus->OnAddAction->Apply(hero, UnitActionContext{.Owner = Handle<Unit>(&hero)});
    }
}

}
