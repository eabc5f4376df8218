/*
 * Shows a text popup and passes its outcome to a callback at most once. Ask opens the popup and
 * stores the callback in it. Confirm, Cancel and destruction all go through Answer, which empties
 * the stored callback before calling it.
 */
#include "meta/server_client/social/EmulatedLoginPopupUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(EmulatedLoginPopupUI, Component) {
    FIELD(Title);
    FIELD(Input);
    METHOD(Confirm);
    METHOD(Cancel);
}

void EmulatedLoginPopupUI::Ask(const std::string& title, const std::string& defaultText,
                               std::function<void(std::optional<std::string>)> onAnswer) {
    Handle<SceneObject> popup = UI::ShowPopup(Templates::Require(TemplateName));
    Handle<EmulatedLoginPopupUI> view = popup ? popup->GetComponent<EmulatedLoginPopupUI>() : nullptr;
    if (!view) {
        // A popup that can't be shown counts as a cancel, so the caller still gets an answer.
        onAnswer(std::nullopt);
        return;
    }
    view->Title->SetText(title);
    view->Input->SetText(defaultText);
    view->_onAnswer = std::move(onAnswer);
}

void EmulatedLoginPopupUI::Confirm() {
    // Answered before closing, since the destruction that follows would otherwise answer none and
    // lose the text.
    Answer(Input->GetText());
    UI::ClosePopup(&GetSceneObject());
}

void EmulatedLoginPopupUI::Cancel() {
    Answer(std::nullopt);
    UI::ClosePopup(&GetSceneObject());
}

void EmulatedLoginPopupUI::Answer(std::optional<std::string> text) {
    if (auto onAnswer = std::exchange(_onAnswer, {})) {
        onAnswer(std::move(text));
    }
}

void EmulatedLoginPopupUI::WhenDestroyed() {
    Answer(std::nullopt);
}

}
