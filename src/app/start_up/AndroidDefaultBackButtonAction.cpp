#include "app/start_up/AndroidDefaultBackButtonAction.h"

#include "engine/application/Application.h"
#include "engine/scene/Loop.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

void AndroidDefaultBackButtonAction::Init() {
    AndroidBackButton::DefaultBackButtonAction = &AndroidDefaultBackButtonAction::DefaultBackButtonAction;
}

START_UP_STEP(70, AndroidDefaultBackButtonAction::Init);

void AndroidDefaultBackButtonAction::DefaultBackButtonAction() {
    SystemMessageUI::Show({
        .MainText = Localized("exit_game.caption"),
        .Caption = Localized("exit_game.description"),
        .OkButtonText = Localized("OK_Button_Text"),
        .NoButtonText = Localized("Cancel_Button_Text"),
        .YesAction = &AndroidDefaultBackButtonAction::MoveToBackOrQuit,
        .NoCloseAction = [] {},
    });
}

void AndroidDefaultBackButtonAction::MoveToBackOrQuit() {
    // TODO(feature): a phone moves the game to the background instead, once the platform can.
    PlayerProfileSaver::Save(nullptr, true);
    Loop::RequestQuit();
}

}
