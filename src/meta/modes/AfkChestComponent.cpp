/*
 * Computes what the idle chest holds from one saved start time, with no running counter.
 * AccumulatedSeconds turns Timestamp into a capped time, and AmountForSeconds turns that time and
 * a daily rate into gold or blueprints. The rates come from the table by chest level, itself
 * derived from the campaign level, plus evolve and, for gold, VIP bonuses. OnPopupOpened starts
 * the clock, and CollectAccumulatedRewards pays out and restarts it.
 */
#include "meta/modes/AfkChestComponent.h"

#include "core/math/MathUtils.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ProgressAchievements.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/vip/VipComponent.h"

#include <cmath>

namespace game {

DESCRIBE(AfkChestComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Timestamp);
    FIELD(LastSeenLevel);
}

PROFILE_COMPONENT_WITH_MODEL(AfkChest, AfkChestComponent, "AfkChest");

namespace {

constexpr const char* AfkChestSource = "AfkChest";

}

int AfkChestComponent::Level() const {
    return GetChestLevelFor(Profile().MainChain().Level());
}

// A level-up counts once the campaign level is past it. With presets 5, 10 and 20 and a periodic
// entry from 30 with period 10, campaign level 45 passes three presets and adds (45 - 30 - 1) / 10
// + 1 = 2, gained at 31 and 41. The final 1 is the starting level, which makes chest level 6.
int AfkChestComponent::GetChestLevelFor(int mainChainLevel) const {
    const std::vector<int>& presets = Config()->PresetLevelUps;
    int level = 0;
    for (size_t index = 0; index < presets.size(); ++index) {
        if (presets[index] < mainChainLevel) {
            level = static_cast<int>(index) + 1;
        }
    }
    for (const AfkChestConfig::PeriodicLevelUpData& periodic : Config()->PeriodicLevelUps) {
        if (periodic.FirstLevelUp < mainChainLevel && periodic.Period > 0) {
            level += (mainChainLevel - periodic.FirstLevelUp - 1) / periodic.Period + 1;
        }
    }
    return level + 1;
}

int AfkChestComponent::GetFullCapacitySeconds() const {
    const float evolveMinutes = EvolveValue(Config()->EvolveTimeBonus.Get());
    const float vipHours = static_cast<float>(Vip().GetAfkChestHours());
    // Evolve adds minutes and VIP adds hours to a base in seconds: 28800 with 30 minutes and 2
    // hours gives 28800 + 1800 + 7200 = 37800.
    return static_cast<int>(std::floor(evolveMinutes * 60.0f + Config()->FullCapacitySeconds + vipHours * 3600.0f));
}

int AfkChestComponent::AccumulatedSeconds() const {
    const int timestamp = Data().Timestamp;
    if (timestamp == 0) {
        return Config()->StartSeconds;
    }
    // Widened so that the subtraction cannot overflow. The clamp below turns a clock that is
    // behind Timestamp into 0 and stops at the capacity.
    const int64_t elapsed = int64_t{TimeComponent::Timestamp()} - timestamp;
    return static_cast<int>(std::clamp<int64_t>(elapsed, 0, GetFullCapacitySeconds()));
}

bool AfkChestComponent::IsPartiallyFilled() const {
    return AccumulatedSeconds() >= Config()->NotificationSeconds;
}

bool AfkChestComponent::IsFullFilled() const {
    return AccumulatedSeconds() >= GetFullCapacitySeconds();
}

bool AfkChestComponent::CanCollectAccumulated() const {
    return AccumulatedSeconds() > Config()->LockCollectionSeconds;
}

void AfkChestComponent::OnPopupOpened() {
    if (Data().Timestamp == 0) {
        // Back-dating keeps the contents unchanged at the moment of opening: with StartSeconds
        // 600, the elapsed time begins at 600.
        Data().Timestamp = TimeComponent::Timestamp() - Config()->StartSeconds;
    }
}

std::vector<Ref<IReward>> AfkChestComponent::GetAccumulatedRewards() const {
    return RewardsForSeconds(Level(), AccumulatedSeconds());
}

std::vector<Ref<IReward>> AfkChestComponent::RewardsForSeconds(int level, int seconds) const {
    std::vector<Ref<IReward>> rewards;
    const int gold = GoldForSeconds(level, seconds);
    // Amounts that round down to zero are left out, so a short time can give an empty list.
    if (gold > 0) {
        rewards.push_back(New<GoldReward>(gold));
    }
    const int blueprints = BlueprintsForSeconds(level, seconds);
    if (blueprints > 0 && Config()->BlueprintRewardTemplate) {
        rewards.push_back(Config()->BlueprintRewardTemplate->WithAmount(blueprints));
    }
    return rewards;
}

Ref<ReceivedRewards> AfkChestComponent::CollectAccumulatedRewards() {
    if (!CanCollectAccumulated()) {
        return nullptr;
    }
    Ref<ReceivedRewards> received = Resources().CollectRewards(GetAccumulatedRewards(), AfkChestSource, true);
    if (received) {
        Achievements().ProcessData(Achievements::CollectAfkChestData(), 1);
    }
    // Restarted after the payout, because the rewards are computed from the old Timestamp. Time
    // lost to rounding down is not carried over.
    Data().Timestamp = TimeComponent::Timestamp();
    return received;
}

int AfkChestComponent::GoldForSeconds(int seconds) const {
    return GoldForSeconds(Level(), seconds);
}

int AfkChestComponent::GoldForSeconds(int level, int seconds) const {
    return AmountForSeconds(seconds, GoldPerDay(level));
}

int AfkChestComponent::BlueprintsForSeconds(int seconds) const {
    return BlueprintsForSeconds(Level(), seconds);
}

int AfkChestComponent::BlueprintsForSeconds(int level, int seconds) const {
    return AmountForSeconds(seconds, BlueprintsPerDay(level));
}

int AfkChestComponent::GetGoldVipBonus() const {
    return static_cast<int>(std::floor(GetGoldVipBonus(Level())));
}

float AfkChestComponent::GetGoldVipBonus(int level) const {
    const float vipPercent = Vip().GetAfkChestGoldBonus();
    // The percentage applies to the table's gold alone: 1000 a day at 20 percent adds 200,
    // whatever the evolve bonus.
    return TableValue(1, level) * vipPercent / 100.0f;
}

bool AfkChestComponent::NeedShowLevelUpMessage() const {
    const int level = Level();
    // Chest levels start at 1, so reaching 2 is the first level-up. MarkLevelSeen silences the
    // message until the level rises again.
    return level >= 2 && Data().LastSeenLevel < level;
}

void AfkChestComponent::MarkLevelSeen() {
    Data().LastSeenLevel = Level();
}

float AfkChestComponent::GoldPerDay(int level) const {
    return TableValue(1, level) + EvolveValue(Config()->EvolveGoldBonus.Get()) + GetGoldVipBonus(level);
}

float AfkChestComponent::BlueprintsPerDay(int level) const {
    return TableValue(2, level) + EvolveValue(Config()->EvolveBlueprintsBonus.Get());
}

float AfkChestComponent::TableValue(int column, int level) const {
    return MathUtils::Lerp(level, Config()->Table.Column(0), Config()->Table.Column(column));
}

float AfkChestComponent::EvolveValue(const EvolveBonusConfig* bonus) const {
    // The evolve bonuses are optional in the configuration; a missing one adds nothing.
    if (!bonus) {
        return 0.0f;
    }
    return Evolve().GetBonusValue(bonus->Id);
}

int AfkChestComponent::AmountForSeconds(int seconds, float perDay) {
    // An hour at 1000 a day is 3600 / 86400 * 1000 = 41.67, floored to 41.
    const float share = static_cast<float>(seconds) / static_cast<float>(SecondsInDay);
    return static_cast<int>(std::floor(share * perDay));
}

}
