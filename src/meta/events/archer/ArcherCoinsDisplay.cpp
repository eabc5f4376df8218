/*
 * Writes the player's archer coins into a text field and opens the coin offer from an optional
 * button. Creation subscribes Refresh to the closing of popups, and destruction removes it.
 */
#include "meta/events/archer/ArcherCoinsDisplay.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <string>

namespace game {

DESCRIBE(ArcherCoinsDisplay, Component) {
    FIELD(BuyButton).Optional();
    FIELD(ValueField);
}

void ArcherCoinsDisplay::WhenCreated() {
    if (BuyButton) {
        BuyButton->onClick().Add([] { UI::OpenArcherDiscount(); });
    }
    UI::OnPopupClosed.Add(this, &ArcherCoinsDisplay::Refresh);
}

void ArcherCoinsDisplay::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    UI::OnPopupClosed.Remove(this, &ArcherCoinsDisplay::Refresh);
}

void ArcherCoinsDisplay::Refresh() {
    // Without a profile the text stays as it was.
    if (!HasProfile()) {
        return;
    }
    ValueField->SetText(std::to_string(Profile().Archer().Coins()));
}

}
