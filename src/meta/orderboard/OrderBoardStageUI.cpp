/*
 * Shows progress on the current daily stage and pays its reward on a tap. Refresh redraws the
 * whole panel and hides it when the board has no stage; it runs on creation, when popups close,
 * after a collection and when the one-second timer finds that the day has changed.
 */
#include "meta/orderboard/OrderBoardStageUI.h"

#include "core/services/HapticService.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ProgressBar.h"

namespace game {

DESCRIBE(OrderBoardStageUI, Component) {
    FIELD(Reward);
    FIELD(Progress);
    FIELD(ProgressText);
    FIELD(TimerText);
    FIELD(CompletedObjects).Optional();
}

void OrderBoardStageUI::WhenCreated() {
    Refresh();
    // Subscribed from creation to destruction rather than while enabled, so a panel that Refresh
    // has deactivated stays registered and can be shown again.
    UI::OnPopupsClosed.Add(this, &OrderBoardStageUI::Refresh);
    RefreshTimer();
    CallRepeating(1.0f, 1.0f, &OrderBoardStageUI::RefreshTimer);
}

void OrderBoardStageUI::WhenDestroyed() {
    UI::OnPopupsClosed.Remove(this, &OrderBoardStageUI::Refresh);
}

void OrderBoardStageUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const OrderBoardComponent& board = Profile().OrderBoard();
    const OrderBoardConfig::StageRewards* stage = board.CurrentStage();
    if (!stage) {
        GetSceneObject().SetActive(false);
        return;
    }
    GetSceneObject().SetActive(true);
    Reward->Init(stage->Reward);
    Progress->SetMaxValue(static_cast<float>(stage->TasksToComplete));
    Progress->SetValueWithoutNotify(static_cast<float>(board.CompletedTasks()));
    // The count is not capped here: 7 completed orders against 5 needed would read "7/5".
    ProgressText->SetText(Format("{0}/{1}", board.CompletedTasks(), static_cast<int>(Progress->MaxValue())));
    const bool ready = board.CompletedTasks() >= stage->TasksToComplete;
    if (ready) {
        // The icon holds a handle, not the bare pointer, and the tap does nothing once the view is
        // gone.
        Reward->SetOnTapAction([view = Handle<OrderBoardStageUI>(this)] {
            if (view) {
                view->OnTap();
            }
        });
    } else {
        // The same icon serves successive stages, so the action of a finished one has to be
        // cleared.
        Reward->SetOnTapAction({});
    }
    for (const Handle<SceneObject>& object : CompletedObjects) {
        object->SetActive(ready);
    }
}

void OrderBoardStageUI::RefreshTimer() {
    if (!HasProfile()) {
        return;
    }
    if (Profile().Time().UpdateActiveDay()) {
        Refresh();
    }
    // Today's midnight plus the 86400 seconds of a day gives the next one; at 23:00 UTC 3600
    // seconds remain.
    const int midnight = TimeComponent::ToHourInDay(0, true) + 86400;
    const int remain = midnight - TimeComponent::Timestamp();
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

void OrderBoardStageUI::OnTap() {
    // Null means nothing was collected, and the panel stays as it is.
    const Ref<ReceivedRewards> received = Profile().OrderBoard().CollectStageReward();
    if (!received) {
        return;
    }
    HapticService::Haptic(UI::Config().Haptic.CollectOrderTask);
    // Started before Refresh, which may move on to another reward or deactivate the panel.
    UI::ShowSimpleFlyEffects(received->GetList(), Reward->GetTransform().Position());
    Refresh();
}

}
