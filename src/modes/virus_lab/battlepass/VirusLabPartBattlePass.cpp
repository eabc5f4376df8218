/*
 * Runs the lab's pass: unlocking, genes and levels, claims, marked enemies, the sale and the
 * closing drain. Progress is kept in the component's model, and NotifyChanged reports changes
 * through the component. Genes raise the level in RefreshLevel, the level opens rows in
 * CanCollect, and reaching the row count opens the extra rewards. Claims are recorded before their
 * rewards are handed out, so nothing can be claimed twice.
 */
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"

#include "meta/events/EventPassTracks.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassConfig.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

#include <algorithm>

namespace game {

// The model is worked on in place rather than copied, so it must outlive this object.
VirusLabPartBattlePass::VirusLabPartBattlePass(VirusLabComponent& virusLab, VirusLabComponent::BattlePassModel& data)
    : _virusLab(virusLab), _data(data) {}

const VirusLabBattlePassConfig& VirusLabPartBattlePass::Config() const {
    return *_virusLab.Config()->BattlePass;
}

std::int32_t VirusLabPartBattlePass::Now() const {
    return TimeComponent::Timestamp();
}

void VirusLabPartBattlePass::NotifyChanged() const {
    _virusLab.NotifyBattlePassChanged();
}

bool VirusLabPartBattlePass::IsUnlocked() const {
    return _data.Unlocked;
}

std::int32_t VirusLabPartBattlePass::Level() const {
    return _data.Level;
}

std::int32_t VirusLabPartBattlePass::Genes() const {
    return _data.Genes;
}

std::int32_t VirusLabPartBattlePass::MarkedEnemies() const {
    return _data.MarkedEnemies;
}

std::int32_t VirusLabPartBattlePass::RowCount() const {
    return Config().LevelCount();
}

// Unlocking is one-way: once set, the condition is not asked again, and listeners hear of it a
// single time.
void VirusLabPartBattlePass::RefreshUnlocked() {
    if (_data.Unlocked) {
        return;
    }
    const Ref<IVirusLabCondition>& condition = Config().UnlockCondition;
    _data.Unlocked = !condition || condition->IsMet();
    if (_data.Unlocked) {
        NotifyChanged();
    }
}

// --- Tracks and levels ----------------------------------------------------------------------------------------------

bool VirusLabPartBattlePass::IsPassOwned(BattlePassRewardType type) const {
    return EventPassTracks::IsOwned(_data, type);
}

// The list is writable even though the method is const, because it belongs to the component's
// model; TryCollect appends to it.
std::vector<std::int32_t>& VirusLabPartBattlePass::CollectedLevels(BattlePassRewardType type) const {
    return EventPassTracks::Levels(_data, type);
}

bool VirusLabPartBattlePass::IsCollected(std::int32_t level, BattlePassRewardType type) const {
    return EventPassTracks::IsTaken(_data, level, type);
}

bool VirusLabPartBattlePass::CanCollect(std::int32_t level, BattlePassRewardType type) const {
    // Both upper bounds are needed, since the level climbs past the rows. With 5 rows and level 7,
    // levels 1 to 5 can be collected but 6 cannot.
    if (level < 1 || level > RowCount() || level > _data.Level) {
        return false;
    }
    return !IsCollected(level, type) && IsPassOwned(type);
}

Ref<IReward> VirusLabPartBattlePass::Reward(std::int32_t level, BattlePassRewardType type) const {
    if (level < 1 || level > RowCount()) {
        return nullptr;
    }
    const Ref<VirusLabBattlePassConfig::LevelRewardsData>& row = Config().Rows[static_cast<std::size_t>(level - 1)];
    if (!row) {
        return nullptr;
    }
    switch (type) {
    case BattlePassRewardType::Free:
        return row->Free();
    case BattlePassRewardType::Premium:
        return row->Premium();
    default:
        return row->Premium2();
    }
}

// Only records the claim; handing out the reward and notifying are left to the caller.
bool VirusLabPartBattlePass::TryCollect(std::int32_t level, BattlePassRewardType type) {
    if (!CanCollect(level, type)) {
        return false;
    }
    CollectedLevels(type).push_back(level);
    return true;
}

Ref<ReceivedRewards> VirusLabPartBattlePass::Collect(std::int32_t level, BattlePassRewardType type) {
    if (!TryCollect(level, type)) {
        return nullptr;
    }
    const Ref<IReward> reward = Reward(level, type);
    if (!reward) {
        // The level stays marked as taken although its row gives nothing, so it stops counting as
        // owed. Null therefore means either a refused claim or an empty one.
        NotifyChanged();
        return nullptr;
    }
    // A copy is handed out, keeping the config's own reward apart from the grant.
    return CollectRewards({reward->Copy()});
}

Ref<ReceivedRewards> VirusLabPartBattlePass::CollectRewards(const RewardList& rewards) {
    const Ref<ReceivedRewards> received =
        IGetCurrentPlayer::Profile()->Resources().CollectRewards(rewards, "VirusLabBattlePass", true);
    // Sent after the grant, so listeners find both the claim and the resources in place.
    NotifyChanged();
    return received;
}

// --- The extra rewards ----------------------------------------------------------------------------------------------

bool VirusLabPartBattlePass::ExtraUnlocked() const {
    // Extra steps that cost no genes would pay out without end.
    return Config().ExtraReward && Config().ExtraRewardGenes >= 1 && _data.Level >= RowCount();
}

// Each claim moves the threshold up one step. With 3 rows, a last row of 50 and a step of 100, the
// first extra needs 150 genes and the second 250.
bool VirusLabPartBattlePass::ExtraAvailable() const {
    return ExtraUnlocked() && _data.Genes >= Config().GetLevelPoints(RowCount() + _data.ExtraCollectedCount);
}

std::int32_t VirusLabPartBattlePass::ExtraProgress() const {
    if (!ExtraUnlocked()) {
        return 0;
    }
    const VirusLabBattlePassConfig& config = Config();
    // Counts from the last row's total plus the steps already claimed. With a last row of 50 and a
    // step of 100, 270 genes show 220 before any claim and 120 after one, so unclaimed steps can
    // push progress beyond a single step.
    const std::int32_t start =
        config.GetLevelPoints(RowCount() - 1) + _data.ExtraCollectedCount * config.ExtraRewardGenes;
    return std::max(0, _data.Genes - start);
}

Ref<ReceivedRewards> VirusLabPartBattlePass::CollectExtra() {
    if (!ExtraAvailable()) {
        return nullptr;
    }
    _data.ExtraCollectedCount += 1;
    return CollectRewards({Config().ExtraReward->Copy()});
}

// Marks the rows first, then the extras, and grants everything in one call with one notice.
Ref<ReceivedRewards> VirusLabPartBattlePass::CollectAll() {
    const auto tryCollect = [this](std::int32_t level, BattlePassRewardType type) { return TryCollect(level, type); };
    const auto reward = [this](std::int32_t level, BattlePassRewardType type) -> Ref<IReward> {
        const Ref<IReward> given = Reward(level, type);
        return given ? given->Copy() : nullptr;
    };
    RewardList rewards = EventPassTracks::TakeAllRows(RowCount(), tryCollect, reward);
    // Ends because each claim raises the threshold by at least 1 gene, which ExtraUnlocked
    // ensures. With a last row of 50 and a step of 100, 270 genes add two extras, for 150 and 250.
    while (ExtraAvailable()) {
        _data.ExtraCollectedCount += 1;
        rewards.push_back(Config().ExtraReward->Copy());
    }
    if (rewards.empty()) {
        return nullptr;
    }
    return CollectRewards(rewards);
}

// Uses CanCollect rather than TryCollect, so asking claims nothing.
bool VirusLabPartBattlePass::HasToCollect() const {
    const auto canCollect = [this](std::int32_t level, BattlePassRewardType type) { return CanCollect(level, type); };
    return EventPassTracks::AnyRowOwed(RowCount(), canCollect) || ExtraAvailable();
}

// --- Genes and marked enemies ---------------------------------------------------------------------------------------

void VirusLabPartBattlePass::AddGenes(std::int32_t amount) {
    if (amount < 1) {
        return;
    }
    _data.Genes += amount;
    // The level is settled before the notice, so listeners never see new genes with an old level.
    RefreshLevel();
    NotifyChanged();
}

void VirusLabPartBattlePass::RefreshLevel() {
    const VirusLabBattlePassConfig& config = Config();
    if (config.Rows.empty() || config.ExtraRewardGenes < 1) {
        // An empty ladder, or extra steps that cost nothing, would never end the climb.
        return;
    }
    // The level is also the index of the next row to pass, and it climbs on beyond the rows. With
    // rows of 10, 30 and 50 and a step of 100, 160 genes pass 10, 30, 50 and 150, giving level 4.
    while (_data.Genes >= config.GetLevelPoints(_data.Level)) {
        _data.Level += 1;
    }
}

std::int32_t VirusLabPartBattlePass::MarkSecondsLeft() const {
    // Before the first marking no time is set, so a full interval is shown.
    if (_data.NextMarkTime < 1) {
        return Config().MarkIntervalSeconds();
    }
    return std::max(0, _data.NextMarkTime - Now());
}

// Returns true only when a refill was due and made. The pass must be unlocked first, so the
// schedule does not start earlier.
bool VirusLabPartBattlePass::RefreshMarkedEnemies() {
    if (!_data.Unlocked) {
        return false;
    }
    const std::int32_t now = Now();
    // Zero means no marking yet; starting from now makes the first one happen at once.
    if (_data.NextMarkTime == 0) {
        _data.NextMarkTime = now;
    } else if (now < _data.NextMarkTime) {
        return false;
    }
    // Tops up to the target instead of adding to it, and never takes marks away: 3 left with a
    // target of 10 gives 10, and 10 left with a target of 4 stays 10.
    _data.MarkedEnemies = std::max(_data.MarkedEnemies, GetMarkedEnemiesTarget());
    const std::int32_t interval = Config().MarkIntervalSeconds();
    // Whole steps keep the original rhythm, and missed refills are not made up. With an interval
    // of 14400, a mark due at 1000 and seen at 40000 moves to 44200.
    while (_data.NextMarkTime <= now) {
        _data.NextMarkTime += interval;
    }
    NotifyChanged();
    return true;
}

std::int32_t VirusLabPartBattlePass::GetMarkedEnemiesTarget() {
    const VirusLabBattlePassConfig& config = Config();
    // The window holds one entry per marked enemy consumed, so genes given through AddGenes alone
    // do not lower the target.
    if (GetGenesInWindow() < config.MarkedEnemiesCount) {
        return config.MarkedEnemiesCount;
    }
    return config.ReducedMarkedEnemiesCount;
}

std::int32_t VirusLabPartBattlePass::GetGenesInWindow() {
    const std::int32_t oldest = Now() - Config().FarmWindowSeconds();
    std::vector<std::int32_t>& times = _data.GeneTimes;
    // Entries are appended as time passes, so the oldest stand first and all before the first
    // recent one can go. One exactly as old as the window is kept.
    const auto firstKept = std::ranges::find_if(times, [oldest](std::int32_t time) { return time >= oldest; });
    times.erase(times.begin(), firstKept);
    return static_cast<std::int32_t>(times.size());
}

void VirusLabPartBattlePass::ConsumeMarkedEnemy() {
    _data.MarkedEnemies = std::max(0, _data.MarkedEnemies - 1);
    // Logged before AddGenes, whose notice then covers the count, the time and the gene together.
    _data.GeneTimes.push_back(Now());
    AddGenes(1);
}

// --- The sale and the tracks bought ---------------------------------------------------------------------------------

bool VirusLabPartBattlePass::HasSale() {
    // Worked out again on each call from the run time left, so the answer can change between
    // calls.
    return EventPassTracks::RefreshSale(_data, _virusLab.RemainTime(), Config().SaleDurationSeconds);
}

bool VirusLabPartBattlePass::HasUnseenSale() {
    return HasSale() && !_data.SaleViewed;
}

void VirusLabPartBattlePass::MarkSaleViewed() {
    _data.SaleViewed = true;
    NotifyChanged();
}

// Sends no notice, unlike MarkSaleViewed.
void VirusLabPartBattlePass::ResetSaleViewed() {
    _data.SaleViewed = false;
}

const PurchasePassConfig* VirusLabPartBattlePass::PurchasePass(BattlePassRewardType type) {
    // The sale is checked at the moment of asking, and that decides which list of purchases is
    // used.
    return Config().GetPurchaseConfig(type, HasSale());
}

void VirusLabPartBattlePass::SetPass(BattlePassRewardType type) {
    // Levels already reached become collectable on the new track at once, since CanCollect looks
    // only at level, ownership and past claims.
    EventPassTracks::SetOwned(_data, type);
    NotifyChanged();
}

// --- The end of the run ---------------------------------------------------------------------------------------------

VirusLabPartBattlePass::Drain VirusLabPartBattlePass::DrainUncollected() {
    // Marks everything owed as taken without granting it and returns the tally, so handing out the
    // rewards falls to the caller. A repeated call finds nothing more unless new progress was
    // made.
    const auto tryCollect = [this](std::int32_t level, BattlePassRewardType type) { return TryCollect(level, type); };
    Drain drain = EventPassTracks::DrainRows(RowCount(), tryCollect);
    // Extras are only counted here, one for each step reached and not yet claimed.
    while (ExtraAvailable()) {
        _data.ExtraCollectedCount += 1;
        drain.Extra += 1;
    }
    return drain;
}

}
