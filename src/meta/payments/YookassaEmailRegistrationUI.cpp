/*
 * Runs the e-mail popup: Init stores the two callbacks, OnConfirm passes the typed text to the
 * first, and Finish destroys the popup and reports through the second.
 */
#include "meta/payments/YookassaEmailRegistrationUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/TextInput.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(YookassaEmailRegistrationUI, Component) {
    FIELD(EmailInput);
    FIELD(ConfirmButton);
    METHOD(OnConfirm);
    METHOD(OnClose);
}

void YookassaEmailRegistrationUI::WhenCreated() {
    ConfirmButton->onClick().Add(this, &YookassaEmailRegistrationUI::OnConfirm);
}

void YookassaEmailRegistrationUI::Init(Register registerAction, std::function<void(bool)> onCompleted) {
    RegisterAction = std::move(registerAction);
    OnCompleted = std::move(onCompleted);
}

void YookassaEmailRegistrationUI::OnConfirm() {
    if (!RegisterAction) {
        return;
    }
    // Stays disabled until the answer comes, so one address is not sent twice; a refusal enables
    // it again.
    ConfirmButton->SetInteractable(false);
    // The popup may be destroyed before the answer arrives, so the handle is tested first.
    const Handle<YookassaEmailRegistrationUI> self = this;
    RegisterAction(EmailInput->GetText(), [self](bool registered) {
        if (!self) {
            return;
        }
        if (registered) {
            self->Finish(true);
            return;
        }
        self->ConfirmButton->SetInteractable(true);
    });
}

void YookassaEmailRegistrationUI::OnClose() {
    Finish(false);
}

void YookassaEmailRegistrationUI::Finish(bool registered) {
    // Moved out before the popup is destroyed; a second Finish finds it empty and reports nothing.
    const std::function<void(bool)> completed = std::move(OnCompleted);
    OnCompleted = {};
    RegisterAction = {};
    Destroy(GetSceneObject());
    if (completed) {
        completed(registered);
    }
}

}
