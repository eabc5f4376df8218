/*
 * Opens the survival event's screen from the current component's config, and does nothing when
 * there is no component or no config.
 */
#include "meta/events/survival/SurvivalButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/events/survival/SurvivalUI.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(SurvivalButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void SurvivalButtonDelegate::OpenEvent() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (event && event->Config()) {
        UI::ShowPopup(event->Config()->UI);
    }
}

}
