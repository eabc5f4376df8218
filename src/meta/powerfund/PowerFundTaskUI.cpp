/*
 * Draws one task of the active fund and passes a tap on its button to the owner. The screen calls
 * SetTo on every redraw, giving the task's index and a callback; OnCollect only hands that index
 * back. Whether the task may be paid is decided by the owner, not here.
 */
#include "meta/powerfund/PowerFundTaskUI.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/powerfund/PowerFundComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(PowerFundTaskUI, Component) {
    FIELD(ProgressText);
    FIELD(GemsIcon).Optional();
    FIELD(GemsAmount);
    FIELD(NotCompleted);
    FIELD(Completed);
    FIELD(Collected);
    FIELD(Notification).Optional();
    FIELD(CollectButton);
}

void PowerFundTaskUI::WhenCreated() {
    CollectButton->onClick().Add(this, &PowerFundTaskUI::OnCollect);
}

void PowerFundTaskUI::OnCollect() {
    if (OnCollectAction) {
        OnCollectAction(TaskIndex);
    }
}

void PowerFundTaskUI::SetTo(int32_t taskIndex, std::function<void(int32_t)> onCollect) {
    // Index and callback are stored before the early returns, so a tap always reports the task set
    // last.
    TaskIndex = taskIndex;
    OnCollectAction = std::move(onCollect);
    if (!HasProfile()) {
        return;
    }
    const PowerFundComponent& fund = Profile().PowerFund();
    const PowerFundConfig::FundTaskSettings* task = fund.GetTaskSettings(taskIndex);
    if (!task) {
        return;
    }
    const std::string power = HeorStatsStringExtensions::ToPowerString(fund.HeroPower());
    const std::string target = HeorStatsStringExtensions::ToPowerString(fund.GetTaskTargetPower(taskIndex));
    ProgressText->SetText(power + "/" + target);
    // A task without an icon leaves the sprite that is already there.
    if (GemsIcon && task->RewardIcon) {
        GemsIcon->SetSprite(task->RewardIcon);
    }
    GemsAmount->SetText(std::to_string(task->GemsReward));
    for (const Handle<SceneObject>& object : NotCompleted) {
        object->SetActive(false);
    }
    Completed->SetActive(false);
    Collected->SetActive(false);
    const bool collected = fund.IsTaskCollected(taskIndex);
    // Collected takes precedence, so exactly one of the three states is shown, even if the hero's
    // power has since dropped below the target.
    const bool completed = !collected && fund.IsTaskCompleted(taskIndex);
    Collected->SetActive(collected);
    Completed->SetActive(completed);
    if (Notification) {
        // A completed task of a fund not yet bought looks completed but gets no badge.
        Notification->SetActive(completed && fund.IsPurchased());
    }
    for (const Handle<SceneObject>& object : NotCompleted) {
        object->SetActive(!collected && !completed);
    }
}

}
