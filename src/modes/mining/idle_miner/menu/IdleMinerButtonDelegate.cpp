#include "modes/mining/idle_miner/menu/IdleMinerButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

namespace game {

DESCRIBE(IdleMinerButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void IdleMinerButtonDelegate::RefreshEvent() {
    if (IdleMinerComponent* event = IdleMinerComponent::Current()) {
        event->RefreshEventActivity();
    }
}

bool IdleMinerButtonDelegate::IsButtonVisible() {
    IdleMinerComponent* event = IdleMinerComponent::Current();
    return event && event->IsActiveInTime();
}

void IdleMinerButtonDelegate::OpenEvent() {
    Game::StartIdleMiner();
}

std::string IdleMinerButtonDelegate::GetTimerText() {
    IdleMinerComponent* event = IdleMinerComponent::Current();
    const int remain = event ? event->RemainTime() : 0;
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(remain);
}

}
