#pragma once

#include "meta/battlepass/BattlePassRewardType.h"
#include "meta/battlepass/IBattlePassConfig.h"
#include "meta/events/EventPassTracks.h"
#include "meta/rewards/IReward.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

#include <cstdint>
#include <vector>

namespace game {

class ReceivedRewards;
class VirusLabBattlePassConfig;

/// The logic of the lab's pass over one run's saved record: genes from marked kills raise the level, the free track
/// and the bought tracks pay each level once, extra rewards come past the last row, and a sale opens near the end.
class VirusLabPartBattlePass final : public virtual Object {
public:
    /// What the end of the run found owed and not taken: levels by track, and extra rewards.
    using Drain = EventPassTracks::Drain;

    /// The component makes one on first use and drops it at every activation.
    VirusLabPartBattlePass(VirusLabComponent& virusLab, VirusLabComponent::BattlePassModel& data);

    VirusLabComponent::BattlePassModel& Data() const { return _data; }
    const VirusLabBattlePassConfig& Config() const;

    bool IsUnlocked() const;
    std::int32_t Level() const;
    std::int32_t Genes() const;
    std::int32_t MarkedEnemies() const;
    std::int32_t RowCount() const;
    /// Unlocks once the condition is met; never locks again.
    void RefreshUnlocked();

    bool IsPassOwned(BattlePassRewardType type) const;
    std::vector<std::int32_t>& CollectedLevels(BattlePassRewardType type) const;
    bool IsCollected(std::int32_t level, BattlePassRewardType type) const;
    bool CanCollect(std::int32_t level, BattlePassRewardType type) const;
    Ref<IReward> Reward(std::int32_t level, BattlePassRewardType type) const;
    /// Marks the level taken when it may be; grants nothing.
    bool TryCollect(std::int32_t level, BattlePassRewardType type);
    /// None when nothing was granted.
    Ref<ReceivedRewards> Collect(std::int32_t level, BattlePassRewardType type);
    bool ExtraUnlocked() const;
    bool ExtraAvailable() const;
    std::int32_t ExtraProgress() const;
    Ref<ReceivedRewards> CollectExtra();
    Ref<ReceivedRewards> CollectAll();
    bool HasToCollect() const;

    void AddGenes(std::int32_t amount);
    void RefreshLevel();
    std::int32_t MarkSecondsLeft() const;
    /// Tops the marked enemies up to the target once an interval has passed; true when it did.
    bool RefreshMarkedEnemies();
    std::int32_t GetMarkedEnemiesTarget();
    /// Forgets the gene times older than the window.
    std::int32_t GetGenesInWindow();
    /// A marked enemy was killed: one gene.
    void ConsumeMarkedEnemy();

    /// Opens the sale once its window is reached, unless it was barred.
    bool HasSale();
    bool HasUnseenSale();
    void MarkSaleViewed();
    void ResetSaleViewed();
    const PurchasePassConfig* PurchasePass(BattlePassRewardType type);
    void SetPass(BattlePassRewardType type);

    /// Marks taken whatever is owed, and returns it for the end mail.
    Drain DrainUncollected();

private:
    VirusLabComponent& _virusLab;
    VirusLabComponent::BattlePassModel& _data;

    Ref<ReceivedRewards> CollectRewards(const RewardList& rewards);
    void NotifyChanged() const;
    std::int32_t Now() const;
};

}
