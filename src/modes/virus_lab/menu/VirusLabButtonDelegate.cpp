#include "modes/virus_lab/menu/VirusLabButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

namespace game {

DESCRIBE(VirusLabButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void VirusLabButtonDelegate::RefreshEvent() {
    if (VirusLabComponent* event = VirusLabComponent::Current()) {
        event->RefreshEventActivity();
    }
}

bool VirusLabButtonDelegate::IsButtonVisible() {
    VirusLabComponent* event = VirusLabComponent::Current();
    return event && event->IsActiveInTime();
}

void VirusLabButtonDelegate::OpenEvent() {
    UI::OpenVirusLab();
}

std::string VirusLabButtonDelegate::GetTimerText() {
    VirusLabComponent* event = VirusLabComponent::Current();
    const int remain = event ? event->RemainTime() : 0;
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(remain);
}

}
