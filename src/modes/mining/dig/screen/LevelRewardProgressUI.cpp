/*
 * Shows the current depth reward and decides when it can be tapped. Initialize loads the reward
 * and its target, then Refresh, which also runs on each progress event, compares that target with
 * the field. Collecting runs Initialize again for the reward that is current by then.
 */
#include "modes/mining/dig/screen/LevelRewardProgressUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "modes/mining/dig/ILevelRewardsProgress.h"
#include "modes/mining/dig/ILevelUpdater.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(LevelRewardProgressUI, Component) {
    FIELD(DependenciesUI);
    FIELD(Reward);
    FIELD(TargetText);
    FIELD(ReadyToCollect);
    METHOD(CollectReward);
}

MiningGame& LevelRewardProgressUI::Mining() const {
    return DependenciesUI->Mining();
}

ILevelUpdater& LevelRewardProgressUI::LevelUpdater() const {
    return Mining().LevelUpdater();
}

ILevelRewardsProgress& LevelRewardProgressUI::LevelRewards() const {
    return Mining().GetLevelRewards();
}

void LevelRewardProgressUI::WhenStarted() {
    LevelUpdater().OnLevelProgressChanged().Add(this, &LevelRewardProgressUI::Refresh);
    Initialize();
}

void LevelRewardProgressUI::Initialize() {
    Reward->Init(LevelRewards().GetCurrentReward());
    _targetValue = LevelRewards().GetTargetValue();
    TargetText->SetText(Localized("mining_ui.level_meters", _targetValue));
    Refresh();
}

void LevelRewardProgressUI::Refresh() {
    // The marker follows LevelProgress and the tap follows TargetLevel: with a target of 20, a
    // TargetLevel of 20 and a progress of 19.4, the icon takes taps while the marker stays off.
    ReadyToCollect->SetActive(LevelUpdater().LevelProgress() >= static_cast<float>(_targetValue));
    if (LevelUpdater().TargetLevel() >= _targetValue) {
        // The icon keeps this action, so it captures a handle and checks it before use rather than
        // a bare this.
        Reward->SetOnTapAction([self = Handle<LevelRewardProgressUI>(this)] {
            if (self) {
                self->CollectReward();
            }
        });
        return;
    }
    // Drops the action set for an earlier reward whose target had been reached.
    Reward->SetOnTapAction({});
}

void LevelRewardProgressUI::CollectReward() {
    const Ref<ReceivedRewards> received = Mining().CollectLevelReward();
    UI::ShowRewards(received.Get(), {}, {}, false, &Reward->GetTransform(), true);
    Initialize();
}

}
