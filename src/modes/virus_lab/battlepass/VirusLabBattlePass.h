/*
 * Declares the shared pass interface's implementation for the virus lab, with a few fixed answers
 * given inline and the rest looked up per call. Availability comes from one search: HasReward asks
 * GetRewardIndex and treats a negative result as nothing owed. The same index can be handed to
 * CollectReward, which also accepts the value just past the last row.
 */
#pragma once

#include "meta/battlepass/IBattlePass.h"

namespace game {

class VirusLabPartBattlePass;

/// The lab's pass as the shared pass window shows and drives it. Keeps nothing: every member acts on the pass of the
/// current player's event.
class VirusLabBattlePass final : public IBattlePass {
public:
    const IBattlePassConfig& Config() const override;
    int32_t Level() const override;
    int32_t Points() const override;
    int32_t Season() const override { return 0; }
    bool HasPass() const override;
    bool HasPass2() const override;
    bool HasSale() override;
    // Index 0 is a real row, so the test must include it.
    bool HasReward() const override { return GetRewardIndex() >= 0; }
    int32_t RemainSeconds() const override;
    int32_t GetRewardIndex() const override;
    bool IsRewardCollected(int32_t id, BattlePassRewardType type) const override;
    Ref<ReceivedRewards> CollectReward(int32_t index, BattlePassRewardType type) override;
    Ref<ReceivedRewards> CollectAllReward() override;
    bool IsExtraRewardUnlocked() const override;
    bool IsExtraRewardAvailable() const override;
    // The extra reward repeats with further genes, so it is never finished.
    bool IsExtraRewardCollected() const override { return false; }
    int32_t GetExtraRewardAmountPerPoint() const override;
    int32_t GetExtraRewardProgress() const override;
    int32_t GetExtraRewardCost() const override;
    void Check() override;
    void MarkPointsSeen() override {}
    const PurchasePassConfig* GetPurchaseConfig(BattlePassRewardType type) override;
    Ref<IPurchaseProduct> PurchaseProduct() const override;
    void SetOwned(BattlePassRewardType type) override;

private:
    static VirusLabPartBattlePass& Pass();
};

}
