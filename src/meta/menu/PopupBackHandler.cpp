/*
 * Ties a popup to the Android back button from its creation to its destruction.
 */
#include "meta/menu/PopupBackHandler.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "presentation/widgets/AndroidBackButton.h"

namespace game {

DESCRIBE(PopupBackHandler, Component) {}

void PopupBackHandler::CloseByBack() {
    UI::ClosePopup(&GetSceneObject());
}

void PopupBackHandler::WhenCreated() {
    AndroidBackButton::Register({this, &PopupBackHandler::CloseByBack});
}

void PopupBackHandler::WhenDestroyed() {
    // Names the same object and method as the registration, so that no handler outlives the
    // component.
    AndroidBackButton::Unregister({this, &PopupBackHandler::CloseByBack});
}

}
