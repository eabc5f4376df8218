/*
 * Asks the player for a text and reports the outcome through one callback: the text on confirming,
 * nullopt on closing. Show creates the popup and Init fills it and wires the confirm button.
 */
#include "meta/menu/InputPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(InputPopup, Component) {
    FIELD(Input);
    FIELD(Title).Optional();
    FIELD(Description).Optional();
    FIELD(ConfirmButton);
    METHOD(OnConfirm);
    METHOD(Close);
}

Handle<InputPopup> InputPopup::Show(const std::string& title, const std::string& defaultValue, Confirmed onConfirmed,
                                    const std::string& description) {
    const Handle<InputPopup> popup = UI::ShowPopup(UI::Config().UI.InputPopup);
    popup->Init(title, defaultValue, std::move(onConfirmed), description);
    return popup;
}

InputPopup& InputPopup::Init(const std::string& title, const std::string& defaultValue, Confirmed onConfirmed,
                             const std::string& description) {
    if (Title) {
        Title->SetText(title);
    }
    if (Description) {
        // An empty description hides its label.
        Description->SetActive(!description.empty());
        Description->SetText(description);
    }
    Input->SetText(defaultValue);
    OnConfirmed = std::move(onConfirmed);
    ConfirmButton->SetInteractable(true);
    // Clearing first keeps a repeated Init from adding a second handler, which would confirm twice
    // on one press.
    ConfirmButton->onClick().Clear();
    ConfirmButton->onClick().Add(this, &InputPopup::OnConfirm);
    return *this;
}

/// The popup goes before the action runs.
void InputPopup::OnConfirm() {
    // The text is copied while the input field still exists, before the popup is destroyed.
    const std::string text = Input->GetText();
    Destroy(GetSceneObject());
    if (OnConfirmed) {
        OnConfirmed(text);
    }
}

void InputPopup::Close() {
    Destroy(GetSceneObject());
    if (OnConfirmed) {
        // Nullopt lets the receiver tell a dismissal from a confirmed empty text, which arrives as
        // an empty string.
        OnConfirmed(std::nullopt);
    }
}

}
