/*
 * Shows the current diary goal and lets the player claim it. Refresh reads the goal from the
 * profile's diary, fills whichever widgets are present and arms the reward icon only for a reached
 * goal. A successful claim plays its effects and calls Refresh again, which brings up the next
 * goal or hides the panel at the end of the chain.
 */
#include "meta/diary/DiaryGoalProgressUI.h"

#include "core/services/HapticService.h"
#include "engine/reflect/Describe.h"
#include "meta/diary/DiaryComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ProgressBar.h"

namespace game {

DESCRIBE(DiaryGoalProgressUI, Component) {
    FIELD(ProgressSlider).Optional();
    FIELD(ProgressText).Optional();
    FIELD(GoalDescriptionText).Optional();
    FIELD(RewardIcon).Optional();
    FIELD(ClaimHighlight).Optional();
}

void DiaryGoalProgressUI::WhenStarted() {
    Refresh();
}

void DiaryGoalProgressUI::Refresh() {
    // Comes before the goal check because an earlier refresh may have hidden the panel, and
    // nothing else here would show it again.
    GetSceneObject().SetActive(true);
    if (!HasProfile()) {
        return;
    }
    DiaryComponent& diary = Profile().Diary();
    const OrderBoardConfig::DiaryGoal* goal = diary.GetCurrentGoal();
    if (!goal) {
        GetSceneObject().SetActive(false);
        return;
    }
    if (ProgressSlider) {
        ProgressSlider->SetValueWithoutNotify(diary.GetCurrentGoalProgress());
    }
    if (ProgressText) {
        ProgressText->SetText(diary.GetCurrentGoalProgressText());
    }
    if (GoalDescriptionText) {
        GoalDescriptionText->SetText(Localized(goal->TextId));
    }
    const bool completed = diary.IsGoalCompleted();
    if (RewardIcon && goal->Reward) {
        RewardIcon->Init(goal->Reward);
        if (completed) {
            // The action checks its handle, so a tap that outlives the panel does nothing.
            RewardIcon->SetOnTapAction([view = Handle<DiaryGoalProgressUI>(this)] {
                if (view) {
                    view->OnClaimTap();
                }
            });
        } else {
            // Drops the action armed by an earlier refresh; otherwise the icon would keep claiming
            // after the chain moved on to an unreached goal.
            RewardIcon->SetOnTapAction({});
        }
    }
    if (ClaimHighlight) {
        ClaimHighlight->SetActive(completed);
    }
}

void DiaryGoalProgressUI::OnClaimTap() {
    const Ref<ReceivedRewards> received = Profile().Diary().CollectGoalReward();
    if (!received) {
        return;
    }
    HapticService::Haptic(UI::Config().Haptic.CollectOrderTask);
    // Without an icon the rewards fly from the panel itself.
    const Vector3 from = RewardIcon ? RewardIcon->GetTransform().Position() : GetTransform().Position();
    UI::ShowSimpleFlyEffects(received->GetList(), from, false, false, false);
    Refresh();
}

}
