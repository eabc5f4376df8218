#include "app/start_up/AndroidDefaultBackButtonAction.h"

#include "engine/application/Application.h"
#include "engine/object/Log.h"
#include "engine/scene/Loop.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "platform/application/ApplicationTask.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

void AndroidDefaultBackButtonAction::Init() {
    AndroidBackButton::DefaultBackButtonAction = DefaultBackButtonAction;
}

// Also for the scenes that a test or a gallery opens without the loading scene.
START_UP_STEP(70, AndroidDefaultBackButtonAction::Init);

/// The caption and the message cross: the message reads from the caption's key and the other way round.
void AndroidDefaultBackButtonAction::DefaultBackButtonAction() {
    SystemMessageUI::Show({
        .MainText = Localized("exit_game.caption"),
        .Caption = Localized("exit_game.description"),
        .OkButtonText = Localized("OK_Button_Text"),
        .NoButtonText = Localized("Cancel_Button_Text"),
        .YesAction = MoveToBackOrQuit,
        .NoCloseAction = [] {},
        .UseMaxSortingOrder = true,
        .CloseAfterYesAction = true,
    });
}

void AndroidDefaultBackButtonAction::MoveToBackOrQuit() {
    bool moved = false;
    const bool called = Guard([&] { moved = ApplicationTask::MoveTaskToBack(); });
    if (called && moved) {
        return;
    }
    PlayerProfileSaver::Save(nullptr, true);
    Loop::RequestQuit();
}

}
