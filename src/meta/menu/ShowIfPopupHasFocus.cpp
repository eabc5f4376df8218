/*
 * Switches the target by comparing the active popup with the watched one, each time a popup is
 * shown or closed.
 */
#include "meta/menu/ShowIfPopupHasFocus.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(ShowIfPopupHasFocus, Component) {
    FIELD(Popup);
    FIELD(Target);
}

void ShowIfPopupHasFocus::Refresh() {
    Target->SetActive(UI::ActivePopup() == Popup);
}

void ShowIfPopupHasFocus::WhenCreated() {
    UI::OnPopupShown.Add(this, &ShowIfPopupHasFocus::Refresh);
    UI::OnPopupClosed.Add(this, &ShowIfPopupHasFocus::Refresh);
    // Without this the target would keep its earlier state until the first event.
    Refresh();
}

void ShowIfPopupHasFocus::WhenDestroyed() {
    UI::OnPopupShown.Remove(this, &ShowIfPopupHasFocus::Refresh);
    UI::OnPopupClosed.Remove(this, &ShowIfPopupHasFocus::Refresh);
}

}
