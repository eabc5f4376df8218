/*
 * Answers whether the event is available or active by asking the component that Current() gives at
 * each call; when there is none, both answers are false.
 */
#include "meta/events/lucky_board/LuckyBoardEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"

namespace game {

DESCRIBE(LuckyBoardEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}

bool LuckyBoardEventAvailableDelegate::IsAvailable() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event && event->IsAvailable();
}

bool LuckyBoardEventAvailableDelegate::IsActive() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event && event->IsActive();
}

}
