#include "modes/tower_defence/menu/TurrholdButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

namespace game {

DESCRIBE(TurrholdButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void TurrholdButtonDelegate::RefreshEvent() {
    if (TurrholdComponent* event = TurrholdComponent::Current()) {
        event->RefreshEventActivity();
    }
}

bool TurrholdButtonDelegate::IsButtonVisible() {
    TurrholdComponent* event = TurrholdComponent::Current();
    return event && event->IsActiveInTime();
}

void TurrholdButtonDelegate::OpenEvent() {
    Game::StartTurrhold();
}

std::string TurrholdButtonDelegate::GetTimerText() {
    TurrholdComponent* event = TurrholdComponent::Current();
    const int remain = event ? event->RemainTime() : 0;
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(remain);
}

}
