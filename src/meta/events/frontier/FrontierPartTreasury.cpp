/*
 * Works out from the completed level how many treasury rewards are open and hands them over in
 * list order. The saved TreasuryCollectedCount is the only progress kept: rewards below it are
 * taken, those from it up to CalcUnlocked are waiting. Collect grants a run of them, while
 * DrainUncollected marks the rest taken and returns just their indices.
 */
#include "meta/events/frontier/FrontierPartTreasury.h"

#include "meta/events/frontier/FrontierComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

std::int32_t FrontierPartTreasury::UnlockLevel() const {
    return _frontier.Config() ? _frontier.Config()->TreasuryUnlockLevel : 0;
}

std::int32_t FrontierPartTreasury::StepLevels() const {
    return _frontier.Config() ? _frontier.Config()->TreasuryStepLevels : 0;
}

std::int32_t FrontierPartTreasury::RewardCount() const {
    return _frontier.Config() ? static_cast<std::int32_t>(_frontier.Config()->TreasuryRewards.size()) : 0;
}

bool FrontierPartTreasury::IsUnlocked() const {
    return _frontier.CompletedLevel() >= UnlockLevel();
}

std::int32_t FrontierPartTreasury::CalcUnlocked() const {
    if (!IsUnlocked()) {
        return 0;
    }
    const std::int32_t step = StepLevels();
    // The first reward opens at the unlock level itself, hence the + 1 below. With unlock level 10
    // and step 5, completed level 22 gives 12 / 5 = 2, so 3 rewards are open. A step of 0 leaves
    // one.
    const std::int32_t reached = step == 0 ? 0 : std::max(0, _frontier.CompletedLevel() - UnlockLevel()) / step;
    return std::min(RewardCount(), reached + 1);
}

std::int32_t FrontierPartTreasury::RewardLevel(std::int32_t index) const {
    return UnlockLevel() + index * StepLevels();
}

std::int32_t FrontierPartTreasury::CollectedCount() const {
    return _frontier.State().TreasuryCollectedCount;
}

float FrontierPartTreasury::Progress() const {
    const std::int32_t count = RewardCount();
    if (count == 0) {
        return 0.0f;
    }
    if (StepLevels() == 0) {
        // Without steps the one reward opens with the treasury; the bar must not divide by the zero.
        return IsUnlocked() ? 1.0f : 0.0f;
    }
    const float levels = static_cast<float>(_frontier.CompletedLevel() - UnlockLevel());
    // The half step puts each reward's level mid-segment: with 4 rewards, unlock level 10 and step
    // 5, level 20 gives 2.5 / 4 = 0.625.
    const float steps = levels / static_cast<float>(StepLevels()) + 0.5f;
    return std::clamp(steps / static_cast<float>(count), 0.0f, 1.0f);
}

Ref<ReceivedRewards> FrontierPartTreasury::Collect(std::int32_t upTo) {
    const std::int32_t unlocked = CalcUnlocked();
    const std::int32_t collected = CollectedCount();
    if (collected >= unlocked || collected >= upTo) {
        return nullptr;
    }
    const std::int32_t end = std::min(unlocked, upTo);
    RewardList rewards;
    for (std::int32_t index = collected; index < end; ++index) {
        // Without a configuration RewardCount is 0, so the early return above comes before this
        // read.
        const Ref<RewardsList>& entry = _frontier.Config()->TreasuryRewards[static_cast<std::size_t>(index)];
        if (entry) {
            rewards.insert(rewards.end(), entry->Rewards.begin(), entry->Rewards.end());
        }
    }
    // Null entries grant nothing but still count as taken.
    _frontier.State().TreasuryCollectedCount = end;
    return _frontier.Player().Resources().CollectRewards(rewards, "FrontierTreasury", true);
}

std::vector<std::int32_t> FrontierPartTreasury::DrainUncollected() {
    std::vector<std::int32_t> indices;
    const std::int32_t unlocked = CalcUnlocked();
    for (std::int32_t index = CollectedCount(); index < unlocked; ++index) {
        indices.push_back(index);
    }
    // The max keeps the count from dropping when fewer rewards are open than were already taken.
    _frontier.State().TreasuryCollectedCount = std::max(CollectedCount(), unlocked);
    return indices;
}

}
