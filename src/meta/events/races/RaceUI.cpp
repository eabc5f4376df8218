/*
 * Runs the closing, claiming and ticking that race screens share, while derived screens supply the
 * reward check, the grant and the tick's work. A claim goes from the button through ClaimReward to
 * the rewards display and ends in OnRewardSeen. The delayed callbacks hold handles, so they do
 * nothing once the screen is gone.
 */
#include "meta/events/races/RaceUI.h"

#include "core/routines/MetaRoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(RaceUI, Component) {
    FIELD(TimerText);
    FIELD(DescriptionText);
    FIELD(TapToContinue);
    FIELD(CloseButton);
    FIELD(CloseBottomButton);
    FIELD(ClaimButton);
}

void RaceUI::Close() {
    if (const Handle<ModalWindow> window = GetSceneObject().GetComponent<ModalWindow>()) {
        window->Close();
        return;
    }
    Destroy(GetSceneObject());
}

void RaceUI::OnCloseOrClaim() {
    if (HasUnclaimedReward()) {
        OnClaimChest();
        return;
    }
    Close();
}

void RaceUI::OnClaimChest() {
    if (!HasUnclaimedReward() || ClaimPending) {
        return;
    }
    // Set before the grant so that a second tap is turned away; a claim that gave nothing releases
    // it for another try.
    ClaimPending = true;
    const Ref<ReceivedRewards> received = ClaimReward();
    if (!received) {
        ClaimPending = false;
        return;
    }
    UI::ShowRewards(received.Get(), {}, [self = Handle<RaceUI>(this)] {
        if (self) {
            self->OnRewardSeen();
        }
    });
}

// Each run schedules the next, so a second call would start a second chain. The first Tick comes
// after a second, not at once.
void RaceUI::TickEverySecond() {
    MetaRoutineHelper::InvokeWithDelay(
        [self = Handle<RaceUI>(this)] {
            if (self) {
                self->Tick();
                self->TickEverySecond();
            }
        },
        1.0f, Handle<Component>(this));
}

void RaceUI::ShowContinueState(bool canRaceAgain, bool unclaimed) {
    TapToContinue->SetActive(canRaceAgain);
    CloseButton->SetActive(!unclaimed);
    CloseBottomButton->SetActive(!unclaimed);
    ClaimButton->GetSceneObject().SetActive(unclaimed);
}

}
