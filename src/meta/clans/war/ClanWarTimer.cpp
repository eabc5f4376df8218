#include "meta/clans/war/ClanWarTimer.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanWarTimer, Component) {
    FIELD(TimerText);
}

void ClanWarTimer::EachFrame() {
    if (!HasProfile()) {
        return;
    }
    const int remain = Profile().ClanWar().RemainTime();
    TimerText->SetText(remain < 1 ? Localized("common.finished")
                                  : ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

}
