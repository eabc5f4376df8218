#pragma once

#include "engine/scene/Component.h"
#include "meta/payments/Purchaser.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {

class Label;

}

namespace game {

class Button;
class ModalWindow;

/// Tells the player that a purchase failed, with the error's name.
class PurchasingErrorPopup final : public Component, public CloseButton::IHandler {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<game::Button> OkButton;
    Handle<Label> ErrorCodeText;  ///< May be missing.

    void Init(PurchaseErrorCode code);
    void Close() override;

    static std::string CodeName(PurchaseErrorCode code);

protected:
    void WhenCreated() override;
};

}
