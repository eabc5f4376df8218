/*
 * Answers the shared pass window's calls from the frontier component and its pass part. The main
 * work is translating positions: the window counts rows from 0, the part counts levels from 1, and
 * the index just past the last row stands for the extra reward.
 */
#include "meta/events/frontier/FrontierBattlePass.h"

#include "meta/events/frontier/FrontierBattlePassConfig.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartBattlePass.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

FrontierPartBattlePass& FrontierBattlePass::Part() const {
    return _frontier.BattlePass();
}

const IBattlePassConfig& FrontierBattlePass::Config() const {
    // Precondition: the event has a config and that config has a BattlePass.
    return *_frontier.Config()->BattlePass;
}

int32_t FrontierBattlePass::Level() const {
    // The pass has no points of its own; its level is the highest frontier level won.
    return _frontier.CompletedLevel();
}

bool FrontierBattlePass::HasPass() const {
    return Part().PassOwned(BattlePassRewardType::Premium);
}

bool FrontierBattlePass::HasPass2() const {
    return Part().PassOwned(BattlePassRewardType::Premium2);
}

bool FrontierBattlePass::HasSale() {
    return Part().HasSale();
}

int32_t FrontierBattlePass::RemainSeconds() const {
    return _frontier.RemainTime();
}

int32_t FrontierBattlePass::GetRewardIndex() const {
    const FrontierPartBattlePass& part = Part();
    // Finds the first row with something to collect on one of the three tracks. With 10 rows, a
    // due reward of level 4 gives 3, only an extra reward gives 10, and nothing at all gives -1.
    for (int32_t index = 0; index < part.RowCount(); ++index) {
        if (part.CanCollect(index + 1, BattlePassRewardType::Free) ||
            part.CanCollect(index + 1, BattlePassRewardType::Premium) ||
            part.CanCollect(index + 1, BattlePassRewardType::Premium2)) {
            return index;
        }
    }
    return part.ExtraAvailable() ? part.RowCount() : -1;
}

bool FrontierBattlePass::IsRewardCollected(int32_t id, BattlePassRewardType type) const {
    return Part().IsCollected(id + 1, type);
}

Ref<ReceivedRewards> FrontierBattlePass::CollectReward(int32_t index, BattlePassRewardType type) {
    // An index at or past the row count means the extra reward, and the type is then ignored. This
    // matches what GetRewardIndex returns for it.
    if (index < Part().RowCount()) {
        return Part().Collect(index + 1, type);
    }
    return Part().CollectExtra();
}

Ref<ReceivedRewards> FrontierBattlePass::CollectAllReward() {
    return Part().CollectAll();
}

bool FrontierBattlePass::IsExtraRewardUnlocked() const {
    return Part().ExtraUnlocked();
}

bool FrontierBattlePass::IsExtraRewardAvailable() const {
    return Part().ExtraAvailableCount() > 0;
}

bool FrontierBattlePass::IsExtraRewardCollected() const {
    return Part().ExtraCollected();
}

int32_t FrontierBattlePass::GetExtraRewardAmountPerPoint() const {
    const FrontierBattlePassConfig* config = Part().Config();
    // Shows 0 when the pass has no config or no extra reward.
    return config && config->ExtraReward ? config->ExtraReward->Amount() : 0;
}

int32_t FrontierBattlePass::GetExtraRewardProgress() const {
    return Part().ExtraProgress();
}

int32_t FrontierBattlePass::GetExtraRewardCost() const {
    const FrontierBattlePassConfig* config = Part().Config();
    // The price of one extra reward is a number of levels, not a currency.
    return config ? config->ExtraStepLevels : 0;
}

const PurchasePassConfig* FrontierBattlePass::GetPurchaseConfig(BattlePassRewardType type) {
    return Part().PurchasePass(type);
}

Ref<IPurchaseProduct> FrontierBattlePass::PurchaseProduct() const {
    return _frontier.Config()->BattlePassInApp;
}

void FrontierBattlePass::SetOwned(BattlePassRewardType type) {
    Part().SetPass(type);
}

}
