/*
 * Opens the lucky board popup, taking its template from the current event's config; without an
 * event or a config the call does nothing.
 */
#include "meta/events/lucky_board/LuckyBoardButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/events/lucky_board/LuckyBoardUI.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(LuckyBoardButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void LuckyBoardButtonDelegate::OpenEvent() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    if (!event || !event->Config()) {
        return;
    }
    UI::ShowPopup(event->Config()->LuckyBoardUI);
}

}
