#include "modes/maze/ui/MazeTimer.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(MazeTimer, Component) {
    FIELD(TimerText);
}

void MazeTimer::EachFrame() {
    MazeComponent* maze = MazeComponent::Current();
    const int remain = maze ? maze->RemainTime() : 0;
    if (remain < 1) {
        TimerText->SetText(Localized("common.finished"));
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

}
