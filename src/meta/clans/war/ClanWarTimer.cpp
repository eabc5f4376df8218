/*
 * Every frame hands the war's remaining time to a countdown that writes the text, and skips the
 * frame while no profile exists.
 */
#include "meta/clans/war/ClanWarTimer.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanWarTimer, Component) {
    FIELD(TimerText);
}

void ClanWarTimer::EachFrame() {
    if (!HasProfile()) {
        return;
    }
    _countdown.Show(*TimerText, Profile().ClanWar().RemainTime());
}

}
