/*
 * Opens the archer event's screen as a popup, taking it from the current player's event
 * configuration; without a profile, a configuration or a screen in it, nothing happens.
 */
#include "meta/events/archer/ArcherButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(ArcherButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void ArcherButtonDelegate::OpenEvent() {
    ArcherComponent* event = ArcherComponent::Current();
    if (event && event->Config() && event->Config()->UI) {
        UI::ShowPopup(event->Config()->UI);
    }
}

}
