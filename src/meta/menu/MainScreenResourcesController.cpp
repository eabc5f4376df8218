/*
 * Waits until nothing covers the main screen, then starts an effect for each receiver with a gain,
 * spaced in time. The fixed step polls the screen and runs a short countdown, after which WasShown
 * blocks a second run. A popup or disabling clears that flag along with the effects, and the
 * closing of popups or enabling sets the countdown again.
 */
#include "meta/menu/MainScreenResourcesController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/menu/IMainScreenResourceReceiver.h"
#include "meta/menu/MainScreenResourceFx.h"
#include "meta/menu/MainScreenResourcesComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/tutorials/TutorialsParent.h"

namespace game {

DESCRIBE(MainScreenResourcesController, BehaviourWithPlayerProfile) {
    FIELD(FxContainer);
    FIELD(DelayBetween);
}

bool MainScreenResourcesController::IsOnMainScreen() const {
    const bool free = !UI::ShowPopupsLocked() && UI::PopupsCount() == 0 && !TutorialsParent::IsTutorialActive();
    return IsActiveAndEnabled() && free;
}

void MainScreenResourcesController::EnterMainScreen() {
    StartTimer();
}

/// Effects not yet started are dropped; their receivers keep their gains for the next time.
void MainScreenResourcesController::LeftMainScreen() {
    // Before a run has started there is nothing to take off, so a further popup over the first one
    // changes nothing.
    if (!WasShown) {
        return;
    }
    WasShown = false;
    // Each effect completes its receiver as it is destroyed, which is how a started one counts as
    // seen.
    for (engine::Transform* effect : FxContainer->Children()) {
        Destroy(&effect->GetSceneObject());
    }
    StopAllRoutines();
}

void MainScreenResourcesController::TryShow() {
    if (WasShown) {
        return;
    }
    BeforeShowTimer -= Time::Delta();
    if (BeforeShowTimer > 0.0f) {
        return;
    }
    // Set before the routine starts, so the next fixed step cannot start another.
    WasShown = true;
    ShowEffects();
}

void MainScreenResourcesController::ShowEffects() {
    StartRoutine(ShowEffectsInTurn());
}

void MainScreenResourcesController::StartTimer() {
    // During a run the countdown is left alone; LeftMainScreen must have cleared the flag before a
    // new delay can begin.
    if (!WasShown) {
        BeforeShowTimer = DelayBeforeShow;
    }
}

Routine MainScreenResourcesController::ShowEffectsInTurn() {
    const std::vector<Handle<IMainScreenResourceReceiver>> receivers =
        Profile().MainScreenResources().GetActiveReceivers();
    for (size_t index = 0; index < receivers.size(); ++index) {
        // Only between effects: with the default delay, three of them start at 0, 0.3 and 0.6
        // seconds.
        if (index > 0) {
            co_yield WaitSeconds(DelayBetween);
        }
        const Handle<IMainScreenResourceReceiver>& receiver = receivers[index];
        // The list was taken before the waits, so a receiver may be gone by its turn.
        if (receiver) {
            Instantiate(receiver->FxTemplate(), FxContainer)->Init(receiver);
        }
    }
}

void MainScreenResourcesController::WhenEnabled() {
    UI::OnPopupShown.Add(this, &MainScreenResourcesController::LeftMainScreen);
    UI::OnPopupsClosed.Add(this, &MainScreenResourcesController::EnterMainScreen);
    StartTimer();
}

void MainScreenResourcesController::WhenDisabled() {
    UI::OnPopupShown.Remove(this, &MainScreenResourcesController::LeftMainScreen);
    UI::OnPopupsClosed.Remove(this, &MainScreenResourcesController::EnterMainScreen);
    LeftMainScreen();
}

void MainScreenResourcesController::EachFixedStep() {
    if (IsOnMainScreen() && HasProfile()) {
        TryShow();
    }
}

}
