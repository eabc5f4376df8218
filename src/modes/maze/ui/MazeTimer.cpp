#include "modes/maze/ui/MazeTimer.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(MazeTimer, Component) {
    FIELD(TimerText);
}

void MazeTimer::EachFrame() {
    MazeComponent* maze = MazeComponent::Current();
    const int remain = std::max(maze ? maze->RemainTime() : 0, 0);
    const SystemLanguage language = Localization::Language();
    if (_shownRemain == remain && _shownLanguage == language) {
        return;
    }
    _shownRemain = remain;
    _shownLanguage = language;
    Show(remain);
}

void MazeTimer::Show(int remain) {
    if (remain < 1) {
        TimerText->SetText(Localized("common.finished"));
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

}
