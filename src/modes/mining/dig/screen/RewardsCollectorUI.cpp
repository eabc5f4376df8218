/*
 * Listens for rewards from the mining game and handles each in two steps. First the reward joins
 * the open record, if a quick-mining run has one; then, if its cell is in the visible rows, a
 * fly-out starts there and the counting views refresh. StartCollecting and StopCollecting bracket
 * the record, and MiningQuickUI calls them around a run.
 */
#include "modes/mining/dig/screen/RewardsCollectorUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/RefreshableUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/mining/dig/ILevelUpdater.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/screen/FollowCellPosition.h"
#include "modes/mining/dig/screen/LevelScrollerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/MiningEffect.h"

namespace game {

DESCRIBE(RewardsCollectorUI, Component) {
    FIELD(Dependencies);
    FIELD(RefreshOnCollectedContainer);
}

MiningGame& RewardsCollectorUI::Mining() const {
    return Dependencies->Mining();
}

void RewardsCollectorUI::WhenCreated() {
    // Gathered once, so views added to the container later are not refreshed.
    _refreshOnCollectedItems = RefreshOnCollectedContainer->GetComponentsInChildren<RefreshableUI>();
}

void RewardsCollectorUI::WhenStarted() {
    Mining().SubscribeOnCollectRewards(
        [self = Handle<RewardsCollectorUI>(this)](std::int32_t x, std::int32_t y, Ref<ReceivedRewards> rewards) {
            // The subscription holds a handle, so a reward arriving after this component is gone
            // is ignored.
            if (self) {
                self->OnCollectRewards(x, y, rewards);
            }
        });
}

void RewardsCollectorUI::StartCollecting() {
    // Replaces any record still open, whose rewards are then no longer kept here.
    _collectedRewards = New<ReceivedRewards>();
}

Ref<ReceivedRewards> RewardsCollectorUI::StopCollecting() {
    return std::exchange(_collectedRewards, nullptr);
}

void RewardsCollectorUI::OnCollectRewards(std::int32_t x, std::int32_t y, const Ref<ReceivedRewards>& receivedRewards) {
    if (!receivedRewards) {
        return;
    }
    // Taken before the record absorbs the grant, which may move follow-ups out of it.
    const RewardList shown = receivedRewards->GetList();
    // Done before the visibility test below, so rewards from cells off the screen still count
    // towards the run's total.
    if (_collectedRewards) {
        _collectedRewards->Add(*receivedRewards);
    }
    const MiningHelper& helper = Mining().Helper();
    const std::int32_t level = Mining().LevelUpdater().RoundProgress();
    // Both row bounds are inclusive: with first row 4 and last row 9, a reward at 4 or 9 is shown,
    // while one at 3 or 10 returns without a fly-out or a refresh.
    if (!helper.IsHorizontalCellExists(x) || y < helper.LevelToFirstCellPosition(level) ||
        y > helper.LevelToLastCellPosition(level)) {
        return;
    }
    const Vector3 position = Dependencies->LevelScrollerUI->GetCellUIWorldPosition(x, y);
    const Handle<engine::SceneObject> flyOut = UI::ShowSimpleFlyEffects(shown, position, false, true, false);
    // The effect may yield no object; the views are refreshed all the same.
    if (flyOut) {
        flyOut->AddComponent<MiningEffect>()->Initialize({x, y}, Dependencies);
        flyOut->AddComponent<FollowCellPosition>();
    }
    for (const Handle<RefreshableUI>& view : _refreshOnCollectedItems) {
        if (view) {
            view->Refresh();
        }
    }
}

}
