/*
 * Compares the number of open popups with Count whenever one is shown or closed, and switches the
 * target to match.
 */
#include "meta/menu/ShowIfPopupCount.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(ShowIfPopupCount, Component) {
    FIELD(Count);
    FIELD(Target);
}

void ShowIfPopupCount::Refresh() {
    Target->SetActive(UI::PopupsCount() == Count);
}

void ShowIfPopupCount::WhenCreated() {
    UI::OnPopupShown.Add(this, &ShowIfPopupCount::Refresh);
    UI::OnPopupClosed.Add(this, &ShowIfPopupCount::Refresh);
    // The events report only changes, so the starting state is set here.
    Refresh();
}

void ShowIfPopupCount::WhenDestroyed() {
    UI::OnPopupShown.Remove(this, &ShowIfPopupCount::Refresh);
    UI::OnPopupClosed.Remove(this, &ShowIfPopupCount::Refresh);
}

}
