#include "meta/events/archer/ArcherButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ArcherButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void ArcherButtonDelegate::RefreshEvent() {
    if (ArcherComponent* event = ArcherComponent::Current()) {
        event->RefreshEventActivity();
    }
}

bool ArcherButtonDelegate::IsButtonVisible() {
    ArcherComponent* event = ArcherComponent::Current();
    return event && event->IsActiveInTime();
}

void ArcherButtonDelegate::OpenEvent() {
    ArcherComponent* event = ArcherComponent::Current();
    if (event && event->Config() && event->Config()->UI) {
        UI::ShowPopup(event->Config()->UI);
    }
}

std::string ArcherButtonDelegate::GetTimerText() {
    ArcherComponent* event = ArcherComponent::Current();
    const int remain = event ? event->RemainTime() : 0;
    if (remain < 1) {
        return Localized("common.finished");
    }
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain);
}

}
