#pragma once

#include "meta/battlepass/IBattlePassConfig.h"

namespace game {

class IPurchaseProduct;
class ReceivedRewards;

/// A pass as the pass screens show and drive it: the season pass of the profile, or a pass of a timed event.
class IBattlePass : public virtual Object {
public:
    virtual const IBattlePassConfig& Config() const = 0;
    virtual int32_t Level() const = 0;
    virtual int32_t Points() const = 0;
    virtual int32_t Season() const = 0;
    virtual bool HasPass() const = 0;
    virtual bool HasPass2() const = 0;
    /// Whether the player may take the rewards of a track: the free one always, a paid one once bought.
    bool OwnsTrack(BattlePassRewardType type) const;
    /// May open the sale of the season.
    virtual bool HasSale() = 0;
    virtual bool HasReward() const = 0;
    virtual int32_t RemainSeconds() const = 0;
    /// The first level with a reward to collect; the level count for the extra reward; -1 for none.
    virtual int32_t GetRewardIndex() const = 0;
    /// Throws for a type outside the tracks.
    virtual bool IsRewardCollected(int32_t id, BattlePassRewardType type) const = 0;
    /// None when nothing was granted.
    virtual Ref<ReceivedRewards> CollectReward(int32_t index, BattlePassRewardType type) = 0;
    virtual Ref<ReceivedRewards> CollectAllReward() = 0;
    virtual bool IsExtraRewardUnlocked() const = 0;
    virtual bool IsExtraRewardAvailable() const = 0;
    virtual bool IsExtraRewardCollected() const = 0;
    virtual int32_t GetExtraRewardAmountPerPoint() const = 0;
    virtual int32_t GetExtraRewardProgress() const = 0;
    virtual int32_t GetExtraRewardCost() const = 0;
    /// Catches up the levels owed after large point grants.
    virtual void Check() = 0;
    virtual void MarkPointsSeen() = 0;
    /// The entry in force for the type; none without one.
    virtual const PurchasePassConfig* GetPurchaseConfig(BattlePassRewardType type) = 0;
    virtual Ref<IPurchaseProduct> PurchaseProduct() const = 0;
    /// A purchase of the track succeeded.
    virtual void SetOwned(BattlePassRewardType type) = 0;
};

}
