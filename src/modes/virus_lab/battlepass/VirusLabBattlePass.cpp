/*
 * Adapts the shared pass interface to the virus lab's event pass. Calls that need the pass look up
 * the current player's component anew through Lab(), then go on to its pass state or its config,
 * so a change of player needs no rebinding. Rows count from 0 on the interface and from 1 in the
 * pass state, so the methods here shift by one.
 */
#include "modes/virus_lab/battlepass/VirusLabBattlePass.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassConfig.h"
#include "modes/virus_lab/battlepass/VirusLabBattlePassInAppConfig.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabBattlePass, IBattlePass) {}

namespace {

// The tracks tried on each row; their order does not change the result, since only the row's index
// is returned.
constexpr BattlePassRewardType Tracks[] = {BattlePassRewardType::Free, BattlePassRewardType::Premium,
                                           BattlePassRewardType::Premium2};

// Throws instead of returning null, so the callers below can use the reference unchecked.
VirusLabComponent& Lab() {
    VirusLabComponent* virusLab = VirusLabComponent::Current();
    if (!virusLab) {
        Throw("The current player has no virus lab");
    }
    return *virusLab;
}

}

VirusLabPartBattlePass& VirusLabBattlePass::Pass() {
    return Lab().BattlePass();
}

const IBattlePassConfig& VirusLabBattlePass::Config() const {
    return *Lab().Config()->BattlePass;
}

int32_t VirusLabBattlePass::Level() const {
    return Pass().Level();
}

int32_t VirusLabBattlePass::Points() const {
    return Pass().Genes();
}

bool VirusLabBattlePass::HasPass() const {
    return Pass().IsPassOwned(BattlePassRewardType::Premium);
}

bool VirusLabBattlePass::HasPass2() const {
    return Pass().IsPassOwned(BattlePassRewardType::Premium2);
}

bool VirusLabBattlePass::HasSale() {
    return Pass().HasSale();
}

// The time left in the lab's run, not in a sale.
int32_t VirusLabBattlePass::RemainSeconds() const {
    return Lab().RemainTime();
}

// Searches from the lowest row up and returns the first with anything to collect on any track.
// With 10 rows, an owed level 3 gives 2; when only an extra reward is owed the result is 10, one
// past the last row; with nothing owed it is -1.
int32_t VirusLabBattlePass::GetRewardIndex() const {
    const VirusLabPartBattlePass& pass = Pass();
    for (int32_t index = 0; index < pass.RowCount(); ++index) {
        for (const BattlePassRewardType type : Tracks) {
            if (pass.CanCollect(index + 1, type)) {
                return index;
            }
        }
    }
    return pass.ExtraAvailable() ? pass.RowCount() : -1;
}

bool VirusLabBattlePass::IsRewardCollected(int32_t id, BattlePassRewardType type) const {
    return Pass().IsCollected(id + 1, type);
}

// An index at or past the row count claims one extra reward, matching what GetRewardIndex returns.
// A negative index becomes a level below 1, which the pass refuses with null.
Ref<ReceivedRewards> VirusLabBattlePass::CollectReward(int32_t index, BattlePassRewardType type) {
    if (index < Pass().RowCount()) {
        return Pass().Collect(index + 1, type);
    }
    return Pass().CollectExtra();
}

Ref<ReceivedRewards> VirusLabBattlePass::CollectAllReward() {
    return Pass().CollectAll();
}

bool VirusLabBattlePass::IsExtraRewardUnlocked() const {
    return Pass().ExtraUnlocked();
}

bool VirusLabBattlePass::IsExtraRewardAvailable() const {
    return Pass().ExtraAvailable();
}

int32_t VirusLabBattlePass::GetExtraRewardAmountPerPoint() const {
    return Lab().Config()->BattlePass->ExtraRewardGenes;
}

int32_t VirusLabBattlePass::GetExtraRewardProgress() const {
    return Pass().ExtraProgress();
}

int32_t VirusLabBattlePass::GetExtraRewardCost() const {
    return Lab().Config()->BattlePass->ExtraRewardGenes;
}

// Brings the level up to the genes already held; it sends no change notice.
void VirusLabBattlePass::Check() {
    Pass().RefreshLevel();
}

const PurchasePassConfig* VirusLabBattlePass::GetPurchaseConfig(BattlePassRewardType type) {
    return Pass().PurchasePass(type);
}

Ref<IPurchaseProduct> VirusLabBattlePass::PurchaseProduct() const {
    return Lab().Config()->BattlePassInApp;
}

void VirusLabBattlePass::SetOwned(BattlePassRewardType type) {
    Pass().SetPass(type);
}

}
