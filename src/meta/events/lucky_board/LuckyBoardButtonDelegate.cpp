#include "meta/events/lucky_board/LuckyBoardButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/events/lucky_board/LuckyBoardUI.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(LuckyBoardButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void LuckyBoardButtonDelegate::RefreshEvent() {
    if (LuckyBoardComponent* event = LuckyBoardComponent::Current()) {
        event->RefreshEventActivity();
    }
}

bool LuckyBoardButtonDelegate::IsButtonVisible() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    return event && event->IsActiveInTime();
}

void LuckyBoardButtonDelegate::OpenEvent() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    if (!event || !event->Config()) {
        return;
    }
    UI::ShowPopup(event->Config()->LuckyBoardUI);
}

std::string LuckyBoardButtonDelegate::GetTimerText() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    const int remain = event ? event->RemainTime() : 0;
    if (remain < 1) {
        return Localized("common.finished");
    }
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain);
}

}
