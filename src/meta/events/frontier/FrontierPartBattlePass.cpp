/*
 * Works out which pass rewards are earned from the number of frontier levels completed, and pays
 * them out. Owned tracks, taken levels, the extra count and the sale flags live in the frontier's
 * State().BattlePass, which must exist before the methods that use it are called. Single and bulk
 * collecting both mark rewards as taken before Grant pays for them. DrainUncollected marks in the
 * same way but pays nothing and returns what it found.
 */
#include "meta/events/frontier/FrontierPartBattlePass.h"

#include "meta/events/EventPassTracks.h"
#include "meta/events/frontier/FrontierBattlePassConfig.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

const FrontierBattlePassConfig* FrontierPartBattlePass::Config() const {
    const Ref<FrontierConfig>& config = _frontier.Config();
    return config ? config->BattlePass.Get() : nullptr;
}

bool FrontierPartBattlePass::IsUnlocked() const {
    const Ref<FrontierConfig>& config = _frontier.Config();
    return config && _frontier.CompletedLevel() >= config->BattlePassUnlockLevel;
}

std::int32_t FrontierPartBattlePass::RowCount() const {
    return Config() ? Config()->LevelCount() : 0;
}

bool FrontierPartBattlePass::PassOwned(BattlePassRewardType type) const {
    return EventPassTracks::IsOwned(*_frontier.State().BattlePass, type);
}

// The reference is mutable although the method is const: TryCollect records a level by appending
// to this list.
std::vector<std::int32_t>& FrontierPartBattlePass::TrackList(BattlePassRewardType type) const {
    return EventPassTracks::Levels(*_frontier.State().BattlePass, type);
}

const std::vector<std::int32_t>& FrontierPartBattlePass::CollectedLevels(BattlePassRewardType type) const {
    return TrackList(type);
}

bool FrontierPartBattlePass::IsCollected(std::int32_t level, BattlePassRewardType type) const {
    return EventPassTracks::IsTaken(*_frontier.State().BattlePass, level, type);
}

bool FrontierPartBattlePass::CanCollect(std::int32_t level, BattlePassRewardType type) const {
    // Levels count from 1, and row n needs n completed levels: with 30 rows and 12 levels
    // completed, 12 passes and 13 is refused. Without a config RowCount is 0, so every level is
    // refused.
    if (level < 1 || level > RowCount() || level > _frontier.CompletedLevel()) {
        return false;
    }
    return !IsCollected(level, type) && PassOwned(type);
}

Ref<IReward> FrontierPartBattlePass::Reward(std::int32_t level, BattlePassRewardType type) const {
    if (level < 1 || level > RowCount()) {
        return nullptr;
    }
    // Passing the bounds check means Config() is set, since RowCount is 0 without one. Level 1
    // reads Rows[0].
    const Ref<FrontierBattlePassConfig::LevelRewardsData>& row = Config()->Rows[static_cast<std::size_t>(level - 1)];
    return row ? row->Reward(type) : nullptr;
}

bool FrontierPartBattlePass::TryCollect(std::int32_t level, BattlePassRewardType type) {
    if (!CanCollect(level, type)) {
        return false;
    }
    // CanCollect has just ruled out a level already in the list, so this append adds no duplicate.
    TrackList(type).push_back(level);
    return true;
}

Ref<ReceivedRewards> FrontierPartBattlePass::Grant(const RewardList& rewards) {
    const Ref<ReceivedRewards> received =
        _frontier.Player().Resources().CollectRewards(rewards, "FrontierBattlePass", true);
    // Single, extra and bulk payouts all come through Grant, which keeps this count in step with
    // what was received.
    _frontier.CountBoughtCoin(received.Get());
    return received;
}

Ref<ReceivedRewards> FrontierPartBattlePass::Collect(std::int32_t level, BattlePassRewardType type) {
    if (!TryCollect(level, type)) {
        return nullptr;
    }
    // The level is already marked here. A null result therefore means either that nothing could be
    // collected or that the row has no reward on this track.
    const Ref<IReward> reward = Reward(level, type);
    return reward ? Grant({reward}) : nullptr;
}

Ref<ReceivedRewards> FrontierPartBattlePass::CollectExtra() {
    // One available extra implies a config with an ExtraReward, because ExtraUnlocked requires
    // both; the lines below rely on that.
    if (ExtraAvailableCount() < 1) {
        return nullptr;
    }
    _frontier.State().BattlePass->ExtraCollectedCount += 1;
    return Grant({Config()->ExtraReward});
}

Ref<ReceivedRewards> FrontierPartBattlePass::CollectAll() {
    const auto tryCollect = [this](std::int32_t level, BattlePassRewardType type) { return TryCollect(level, type); };
    const auto reward = [this](std::int32_t level, BattlePassRewardType type) { return Reward(level, type); };
    RewardList rewards = EventPassTracks::TakeAllRows(RowCount(), tryCollect, reward);
    // The count is read once because each pass raises ExtraCollectedCount and so lowers
    // ExtraAvailableCount. Testing the live value against index would stop too soon: with 4 due,
    // after 2.
    const std::int32_t extra = ExtraAvailableCount();
    for (std::int32_t index = 0; index < extra; ++index) {
        _frontier.State().BattlePass->ExtraCollectedCount += 1;
        rewards.push_back(Config()->ExtraReward);
    }
    return rewards.empty() ? nullptr : Grant(rewards);
}

// --- The sale -------------------------------------------------------------------------------------------------------

bool FrontierPartBattlePass::HasSale() {
    const std::int32_t window = Config() ? Config()->SaleDurationSeconds : 0;
    // The sale state is refreshed on each question, so asking can change it. Without a config the
    // window passed is 0.
    return EventPassTracks::RefreshSale(*_frontier.State().BattlePass, _frontier.RemainTime(), window);
}

bool FrontierPartBattlePass::HasUnseenSale() {
    return HasSale() && !_frontier.State().BattlePass->SaleViewed;
}

void FrontierPartBattlePass::MarkSaleViewed() {
    _frontier.State().BattlePass->SaleViewed = true;
}

void FrontierPartBattlePass::ResetSaleViewed() {
    _frontier.State().BattlePass->SaleViewed = false;
}

void FrontierPartBattlePass::SetPass(BattlePassRewardType type) {
    EventPassTracks::SetOwned(*_frontier.State().BattlePass, type);
}

const PurchasePassConfig* FrontierPartBattlePass::PurchasePass(BattlePassRewardType type) {
    // Goes through HasSale, so the choice between configs follows the sale state as refreshed at
    // this call.
    return Config() ? Config()->GetPurchaseConfig(type, HasSale()) : nullptr;
}

// --- The extra rewards ----------------------------------------------------------------------------------------------

std::int32_t FrontierPartBattlePass::ExtraStep() const {
    return Config() ? Config()->ExtraStepLevels : 0;
}

bool FrontierPartBattlePass::ExtraUnlocked() const {
    return Config() && Config()->ExtraReward && _frontier.CompletedLevel() >= RowCount();
}

std::int32_t FrontierPartBattlePass::ExtraEarnedCount() const {
    const std::int32_t step = ExtraStep();
    // Whole steps past the last row: 30 rows, a step of 5 and 42 completed levels give 12 / 5 = 2.
    // Before the last row the difference is negative and becomes 0. A step of 0 means no extras
    // and must not reach the division.
    return step == 0 ? 0 : std::max(0, (_frontier.CompletedLevel() - RowCount()) / step);
}

std::int32_t FrontierPartBattlePass::MaxExtraCount() const {
    const std::int32_t step = ExtraStep();
    // The same sum over all the frontier's levels instead of the completed ones: 50 levels, 30
    // rows and a step of 5 allow 4 extras.
    return step == 0 ? 0 : std::max(0, (_frontier.LevelCount() - RowCount()) / step);
}

std::int32_t FrontierPartBattlePass::ExtraAvailableCount() const {
    if (!ExtraUnlocked()) {
        return 0;
    }
    return std::max(0, ExtraEarnedCount() - _frontier.State().BattlePass->ExtraCollectedCount);
}

bool FrontierPartBattlePass::ExtraCollected() const {
    // Without the first test a pass with no room for extras would read as fully collected, since 0
    // >= 0.
    return MaxExtraCount() >= 1 && _frontier.State().BattlePass->ExtraCollectedCount >= MaxExtraCount();
}

std::int32_t FrontierPartBattlePass::ExtraProgress() const {
    if (!ExtraUnlocked()) {
        return 0;
    }
    const std::int32_t step = ExtraStep();
    // Progress starts from the last extra taken, not the last one earned. With 30 rows, a step of
    // 5 and 42 levels, 1 taken starts at 35 and the 7 is clamped to 5; 2 taken start at 40 and
    // give 2.
    const std::int32_t start = RowCount() + _frontier.State().BattlePass->ExtraCollectedCount * step;
    return std::clamp(_frontier.CompletedLevel() - start, 0, step);
}

// --- Totals ---------------------------------------------------------------------------------------------------------

bool FrontierPartBattlePass::HasToCollect() const {
    const auto canCollect = [this](std::int32_t level, BattlePassRewardType type) { return CanCollect(level, type); };
    return EventPassTracks::AnyRowOwed(RowCount(), canCollect) || ExtraAvailable();
}

FrontierPartBattlePass::Drain FrontierPartBattlePass::DrainUncollected() {
    const auto tryCollect = [this](std::int32_t level, BattlePassRewardType type) { return TryCollect(level, type); };
    Drain drain = EventPassTracks::DrainRows(RowCount(), tryCollect);
    drain.Extra = ExtraAvailableCount();
    // Adding the whole available count brings it to zero, so neither a second drain nor
    // CollectExtra finds these extras again.
    _frontier.State().BattlePass->ExtraCollectedCount += drain.Extra;
    return drain;
}

}
