#include "modes/maze/menu/MazeButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/maze/state/MazeComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

namespace game {

DESCRIBE(MazeButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void MazeButtonDelegate::RefreshEvent() {
    if (MazeComponent* event = MazeComponent::Current()) {
        event->RefreshEventActivity();
    }
}

bool MazeButtonDelegate::IsButtonVisible() {
    MazeComponent* event = MazeComponent::Current();
    return event && event->IsActiveInTime();
}

void MazeButtonDelegate::OpenEvent() {
    Game::StartMaze();
}

std::string MazeButtonDelegate::GetTimerText() {
    MazeComponent* event = MazeComponent::Current();
    const int remain = event ? event->RemainTime() : 0;
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(remain);
}

}
