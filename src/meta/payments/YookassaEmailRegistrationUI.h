#pragma once

#include "engine/scene/Component.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>
#include <string>

namespace engine {

class TextInput;

}

namespace game {

class Button;

/// Asks for the e-mail that a card payment's receipt goes to. A valid address closes it; an invalid one keeps it
/// open for another try; closing it, by its button or the back key, gives up the purchase.
class YookassaEmailRegistrationUI final : public Component, public CloseButton::IHandler {
public:
    using Register = std::function<void(const std::string& email, std::function<void(bool)> result)>;

    Handle<engine::TextInput> EmailInput;
    Handle<game::Button> ConfirmButton;
    Register RegisterAction;
    std::function<void(bool)> OnCompleted;

    void Init(Register registerAction, std::function<void(bool)> onCompleted);
    void OnConfirm();
    void OnClose();
    /// The close button and the back key: the purchase is given up.
    void Close() override { OnClose(); }

private:
    void WhenCreated() override;
    void Finish(bool registered);
};

}
