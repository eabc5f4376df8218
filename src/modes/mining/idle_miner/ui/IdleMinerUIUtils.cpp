/*
 * Rounds the seconds up before building the text, so a countdown with 0.2 seconds left is still
 * shown as 1 second and not as 0.
 */
#include "modes/mining/idle_miner/ui/IdleMinerUIUtils.h"

#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <cmath>

namespace game {

std::string IdleMinerUIUtils::FormatTime(float seconds, bool showDone) {
    if (seconds <= 0.0f && showDone) {
        return Localized("idleminer_ui.done");
    }
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(whole);
}

}
