/*
 * Keeps the player's progress through the power funds and pays their gems and the daily gift.
 * ActiveNum picks the fund, and its tasks are judged afresh against the hero's current power; only
 * the collected ones are saved. Collecting the last task moves ActiveNum on and clears that list,
 * so the indices in it belong to the active fund alone. The collecting methods do not check
 * whether payment is due: callers ask first.
 */
#include "meta/powerfund/PowerFundComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <limits>

namespace game {

DESCRIBE(PowerFundComponent::Model, ProfileComponentWithData::IData) {
    FIELD(PurchasedCount);
    FIELD(ActiveNum);
    FIELD(CollectedTasks);
    FIELD(DailyGiftDay);
}

PROFILE_COMPONENT_WITH_MODEL(PowerFund, PowerFundComponent, "PowerFund");

namespace {

constexpr const char* TaskSource = "PowerFundCollectTask";

}

const PowerFundConfig::FundSettings* PowerFundComponent::GetSettings() const {
    if (!Config() || Config()->Funds.empty()) {
        return nullptr;
    }
    const int32_t last = static_cast<int32_t>(Config()->Funds.size()) - 1;
    // ActiveNum keeps growing past the configured funds, so it is clamped to the last: with 3
    // funds, 5 gives index 2. The pointer leads into the config and is not owned by the caller.
    return &Config()->Funds[std::clamp(Data().ActiveNum, 0, last)];
}

const PowerFundConfig::FundTaskSettings* PowerFundComponent::GetTaskSettings(int32_t taskIndex) const {
    const PowerFundConfig::FundSettings* fund = GetSettings();
    if (!fund || taskIndex < 0 || taskIndex >= static_cast<int32_t>(fund->Tasks.size())) {
        return nullptr;
    }
    return &fund->Tasks[taskIndex];
}

int32_t PowerFundComponent::TaskCount() const {
    const PowerFundConfig::FundSettings* fund = GetSettings();
    return fund ? static_cast<int32_t>(fund->Tasks.size()) : 0;
}

int32_t PowerFundComponent::GetTaskTargetPower(int32_t taskIndex) const {
    const PowerFundConfig::FundTaskSettings* task = GetTaskSettings(taskIndex);
    if (!task) {
        // An unknown task gets a target no power can exceed.
        return std::numeric_limits<int32_t>::max();
    }
    // Counts how often the last fund has been repeated. With 3 funds, ActiveNum 2 gives 0 and
    // ActiveNum 4 gives 2; with 1000 added per repetition, a task of 5000 then needs more than
    // 7000.
    const int64_t repetitions = std::max<int64_t>(0, int64_t{Data().ActiveNum} - int64_t(Config()->Funds.size()) + 1);
    const int64_t target = task->Power + Config()->LastFundAddPower * repetitions;
    // The sum is made in 64 bits and capped before narrowing, so many repetitions cannot wrap into
    // a negative target.
    return static_cast<int32_t>(std::min<int64_t>(target, std::numeric_limits<int32_t>::max()));
}

int32_t PowerFundComponent::HeroPower() const {
    const Ref<HeroStatsFromMeta>& stats = Equip().Stats();
    return stats ? stats->Power : 0;
}

bool PowerFundComponent::IsTaskCompleted(int32_t taskIndex) const {
    // Strictly above: a power equal to the target does not complete the task.
    return GetTaskSettings(taskIndex) && GetTaskTargetPower(taskIndex) < HeroPower();
}

bool PowerFundComponent::IsTaskCollected(int32_t taskIndex) const {
    return std::ranges::find(Data().CollectedTasks, taskIndex) != Data().CollectedTasks.end();
}

bool PowerFundComponent::IsPurchased() const {
    // Both numbers count funds. After the first purchase 0 < 1 holds; once that fund is completed
    // 1 < 1 fails, and the next one has to be bought.
    return Data().ActiveNum < Data().PurchasedCount;
}

// Adds up what CollectAllCompletedTasks would pay now, by the same test, whether or not the fund
// is bought.
int32_t PowerFundComponent::GetAccumulatedGemsAmount() const {
    int32_t sum = 0;
    for (int32_t task = 0; task < TaskCount(); ++task) {
        if (IsTaskCompleted(task) && !IsTaskCollected(task)) {
            sum += GetTaskSettings(task)->GemsReward;
        }
    }
    return sum;
}

Ref<ReceivedRewards> PowerFundComponent::PurchaseFund() {
    Data().PurchasedCount += 1;
    return CollectAllCompletedTasks();
}

Ref<ReceivedRewards> PowerFundComponent::CollectAllCompletedTasks() {
    RewardList rewards;
    for (int32_t task = 0; task < TaskCount(); ++task) {
        if (IsTaskCompleted(task) && !IsTaskCollected(task)) {
            Data().CollectedTasks.push_back(task);
            rewards.push_back(New<GemsReward>(GetTaskSettings(task)->GemsReward));
        }
    }
    // Must follow the loop: completing the fund changes which tasks the indices mean and clears
    // the collected list.
    CompleteFundIfAllCollected();
    if (rewards.empty()) {
        return nullptr;
    }
    return Resources().CollectRewards(rewards, TaskSource, true);
}

Ref<ReceivedRewards> PowerFundComponent::CollectTask(int32_t taskIndex) {
    Data().CollectedTasks.push_back(taskIndex);
    // The reward is read before the completion check, which may move on to the next fund, where
    // the same index is another task.
    const PowerFundConfig::FundTaskSettings* task = GetTaskSettings(taskIndex);
    const int32_t gems = task ? task->GemsReward : 0;
    CompleteFundIfAllCollected();
    return Resources().CollectRewards(RewardList{New<GemsReward>(gems)}, TaskSource, true);
}

// A fund without tasks passes the loop at once and counts as complete.
void PowerFundComponent::CompleteFundIfAllCollected() {
    for (int32_t task = 0; task < TaskCount(); ++task) {
        if (!IsTaskCollected(task)) {
            return;
        }
    }
    CompleteFund();
}

void PowerFundComponent::CompleteFund() {
    Data().ActiveNum += 1;
    Data().CollectedTasks.clear();
}

bool PowerFundComponent::CanCollectDailyGift() const {
    return Data().DailyGiftDay < TimeComponent::DayOfYear();
}

Ref<ReceivedRewards> PowerFundComponent::CollectDailyGift() {
    Data().DailyGiftDay = TimeComponent::DayOfYear();
    if (!Config()) {
        return nullptr;
    }
    return Resources().CollectRewards(Config()->DailyGiftReward, "PowerFundDailyGift");
}

bool PowerFundComponent::ShowNotification() const {
    // The gift is free, so it raises the badge even while the fund is not bought.
    if (CanCollectDailyGift()) {
        return true;
    }
    if (!IsPurchased()) {
        return false;
    }
    for (int32_t task = 0; task < TaskCount(); ++task) {
        if (IsTaskCompleted(task) && !IsTaskCollected(task)) {
            return true;
        }
    }
    return false;
}

std::vector<Ref<IPurchaseProduct>> PowerFundComponent::GetPurchaseProducts() {
    if (!Config()) {
        return {};
    }
    return {Config()};
}

}
