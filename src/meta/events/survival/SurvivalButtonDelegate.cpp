#include "meta/events/survival/SurvivalButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/events/survival/SurvivalUI.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(SurvivalButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void SurvivalButtonDelegate::RefreshEvent() {
    if (SurvivalComponent* event = SurvivalComponent::Current()) {
        event->RefreshEventActivity();
    }
}

bool SurvivalButtonDelegate::IsButtonVisible() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event && event->IsActiveInTime();
}

void SurvivalButtonDelegate::OpenEvent() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (event && event->Config()) {
        UI::ShowPopup(event->Config()->UI);
    }
}

std::string SurvivalButtonDelegate::GetTimerText() {
    SurvivalComponent* event = SurvivalComponent::Current();
    const int remain = event ? event->RemainTime() : 0;
    if (remain < 1) {
        return Localized("common.finished");
    }
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain);
}

}
