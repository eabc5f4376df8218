#pragma once

#include "meta/battlepass/BattlePassRewardType.h"
#include "meta/battlepass/IBattlePassConfig.h"
#include "meta/events/EventPassTracks.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <vector>

namespace game {

class FrontierBattlePassConfig;
class FrontierComponent;
class ReceivedRewards;

/// The frontier pass: row n opens with frontier level n won, on the free track and on each paid track the player
/// bought; past the last row an extra reward comes every few levels. Near the end the passes go on sale, unless the
/// player owned one in the launch just before.
class FrontierPartBattlePass final : public virtual Object {
public:
    /// What the end of the launch found owed and not taken: levels by track, and extra rewards.
    using Drain = EventPassTracks::Drain;

    explicit FrontierPartBattlePass(FrontierComponent& frontier) : _frontier(frontier) {}

    /// None without a configured pass.
    const FrontierBattlePassConfig* Config() const;
    bool IsUnlocked() const;
    std::int32_t RowCount() const;
    bool PassOwned(BattlePassRewardType type) const;
    bool IsPassOwned(BattlePassRewardType type) const { return PassOwned(type); }
    const std::vector<std::int32_t>& CollectedLevels(BattlePassRewardType type) const;
    bool IsCollected(std::int32_t level, BattlePassRewardType type) const;
    bool CanCollect(std::int32_t level, BattlePassRewardType type) const;
    Ref<IReward> Reward(std::int32_t level, BattlePassRewardType type) const;
    Ref<ReceivedRewards> Collect(std::int32_t level, BattlePassRewardType type);
    Ref<ReceivedRewards> CollectExtra();
    Ref<ReceivedRewards> CollectAll();
    /// Marks the level taken when it may be; grants nothing.
    bool TryCollect(std::int32_t level, BattlePassRewardType type);

    /// Opens the sale once its window is reached, unless it was barred.
    bool HasSale();
    bool HasUnseenSale();
    void MarkSaleViewed();
    void ResetSaleViewed();
    void SetPass(BattlePassRewardType type);
    const PurchasePassConfig* PurchasePass(BattlePassRewardType type);

    bool ExtraUnlocked() const;
    std::int32_t ExtraEarnedCount() const;
    std::int32_t MaxExtraCount() const;
    std::int32_t ExtraAvailableCount() const;
    bool ExtraAvailable() const { return ExtraAvailableCount() > 0; }
    bool ExtraCollected() const;
    std::int32_t ExtraProgress() const;

    bool HasToCollect() const;
    /// Marks taken whatever is owed, and returns it for the end mail.
    Drain DrainUncollected();

private:
    FrontierComponent& _frontier;

    std::vector<std::int32_t>& TrackList(BattlePassRewardType type) const;
    std::int32_t ExtraStep() const;
    Ref<ReceivedRewards> Grant(const RewardList& rewards);
};

}
