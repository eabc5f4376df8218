/*
 * Runs a popup with two faces: one starts the day's run, the other sells a continue while today's
 * run is locked. The face is picked on creation, and a timer then refreshes the countdown that
 * fits the state every second. Starting and continuing both end by closing this popup and opening
 * a stage's screen with its opening animation.
 */
#include "meta/events/lava_king/LavaKingStartUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/lava_king/LavaKingComponent.h"
#include "meta/events/lava_king/LavaKingUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <string>

namespace game {

DESCRIBE(LavaKingStartUI, Component) {
    FIELD(TimerText);
    FIELD(LoseTimerText);
    FIELD(GemsRewardText);
    FIELD(TimerPanel);
    FIELD(StartPanel);
    FIELD(LosePanel);
    FIELD(StartButton);
    FIELD(ContinuePrice);
    METHOD(BuyContinue);
    METHOD(Close);
}

void LavaKingStartUI::WhenCreated() {
    const LavaKingComponent& king = Profile().LavaKing();
    if (king.Config() && king.Config()->ContinuePrice) {
        ContinuePrice->Init(*king.Config()->ContinuePrice);
    }
    StartButton->onClick().Add(this, &LavaKingStartUI::ShowUI);
    const LavaKingConfig::StageData* first = king.Config() ? king.Config()->GetStage(0) : nullptr;
    GemsRewardText->SetText(first && !first->IsEquipmentStage() ? std::to_string(first->Gems) : std::string());
    StartPanel->SetActive(true);
    LosePanel->SetActive(false);
    // A lock left from an earlier day does not count, hence the test for today's run as well.
    if (king.IsActivated() && !king.IsAvailable()) {
        SwitchToLoseMode();
    }
    // Called once by hand, since the repeating call first fires after a second.
    UpdateTimer();
    CallRepeating(1.0f, 1.0f, &LavaKingStartUI::UpdateTimer);
}

void LavaKingStartUI::UpdateTimer() {
    const LavaKingComponent& king = Profile().LavaKing();
    const bool locked = king.IsActivated() && !king.IsAvailable();
    TimerPanel->SetActive(!locked);
    if (locked) {
        LoseTimerText->SetText(
            ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(king.LivesRestoreTimeLeft()));
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(LavaKingComponent::RemainTime()));
}

void LavaKingStartUI::SwitchToLoseMode() {
    StartPanel->SetActive(false);
    LosePanel->SetActive(true);
}

void LavaKingStartUI::ShowUI() {
    LavaKingComponent& king = Profile().LavaKing();
    // A repeated tap ends here, so this screen cannot restart a run already begun today.
    if (!king.CanActivate()) {
        return;
    }
    UI::ClosePopup(&GetSceneObject());
    // The run has to be started before its screen opens, because that screen reads the crowd and
    // the lives as it is set up.
    king.Activate();
    LavaKingUI::ShowStage(0, true);
}

void LavaKingStartUI::BuyContinue() {
    // The payment answers through a callback, so it captures a handle that can be tested instead
    // of a bare this.
    LavaKingUI::PayForContinue([self = Handle<LavaKingStartUI>(this)] {
        if (self) {
            self->CompleteBuyContinue();
        }
    });
}

void LavaKingStartUI::CompleteBuyContinue() {
    LavaKingUI::ContinueInNewScreen(&GetSceneObject());
}

void LavaKingStartUI::Close() {
    UI::ClosePopup(&GetSceneObject());
}

}
