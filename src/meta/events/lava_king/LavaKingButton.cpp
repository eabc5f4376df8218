/*
 * Keeps the menu button in step with the day's run and opens the screen that fits its state. Two
 * facts steer both methods: whether a run was started today and whether it is available now.
 * UpdateTimer turns them into icon, badge and text once a second and removes the button when
 * nothing is left to do; ShowUI turns them into the stage's screen, the start screen or nothing.
 */
#include "meta/events/lava_king/LavaKingButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/events/lava_king/LavaKingComponent.h"
#include "meta/events/lava_king/LavaKingStartUI.h"
#include "meta/events/lava_king/LavaKingUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(LavaKingButton, Component) {
    FIELD(LavaKingStartUI);
    FIELD(Budge);
    FIELD(TimerText);
    FIELD(Icon);
    METHOD(ShowUI);
}

void LavaKingButton::WhenCreated() {
    // Called at once, as the first repeat comes a second later.
    UpdateTimer();
    CallRepeating(1.0f, 1.0f, &LavaKingButton::UpdateTimer);
}

void LavaKingButton::UpdateTimer() {
    if (!HasProfile()) {
        return;
    }
    const LavaKingComponent& king = Profile().LavaKing();
    if (!king.Config() || king.Config()->Stages.empty()) {
        GetSceneObject().SetActive(false);
        return;
    }
    const bool started = king.IsActivated();
    const bool open = king.IsAvailable();
    // The button goes when today's run is fully won, or when it is shut and its lives can't be
    // restored.
    if (started && (king.FullyCompleted() || (!open && !king.IsLivesResetAvailable()))) {
        Destroy(&GetSceneObject());
        return;
    }
    // Outside an open run, which includes the continue offer, the first stage's icon is shown.
    const LavaKingConfig::StageData* stage = started && open ? king.ActiveStageData() : king.Config()->GetStage(0);
    if (stage && stage->Icon) {
        Icon->SetSprite(stage->Icon);
    }
    Budge->SetActive(started && !open ? king.IsLivesResetAvailable() : king.CanActivate());
    if (!started) {
        TimerText->SetText(Localized("lava_king.start"));
    } else if (king.ActiveStageCompleted()) {
        // Tested before the lock, so a cleared stage reads as finished instead of showing a
        // countdown.
        TimerText->SetText(Localized("lava_king.finished"));
    } else if (!open) {
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(king.LivesRestoreTimeLeft()));
    } else {
        TimerText->SetText(
            ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(LavaKingComponent::RemainTime()));
    }
}

void LavaKingButton::ShowUI() {
    const LavaKingComponent& king = Profile().LavaKing();
    if (king.IsActivated() && king.IsAvailable()) {
        const LavaKingConfig::StageData* stage = king.ActiveStageData();
        // The template comes from the stage's config. A missing stage, template or view simply
        // ends the tap.
        const Handle<SceneObject> screenTemplate = stage ? stage->UI : nullptr;
        const Handle<SceneObject> screen = screenTemplate ? UI::ShowPopup(screenTemplate) : nullptr;
        const Handle<LavaKingUI> view = screen ? screen->GetComponent<LavaKingUI>() : nullptr;
        if (view) {
            view->ShowWithoutActivation();
            view->OpenInMenu();
        }
        return;
    }
    // One start screen serves two cases, a new run and a run out of lives that can be continued.
    const bool continueOnOffer = king.IsActivated() && !king.IsAvailable() && king.IsLivesResetAvailable();
    if (continueOnOffer || (!king.IsActivated() && king.CanActivate())) {
        UI::ShowPopup(LavaKingStartUI);
    }
}

}
