/*
 * Answers the modes list about the arena from the current player's profile, and opens the arena
 * screen as a popup.
 */
#include "meta/pvp/PvpAlternativeMode.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/pvp/PvpUI.h"

namespace game {

DESCRIBE(PvpAlternativeMode, IAlternativeModeInfo) {
    FIELD(PvpScreen);
}

namespace {

// Gives null when there is no profile or the arena has no config, so Feature can read Config()
// unchecked and NeedShowNotification then answers false.
PvpComponent* CurrentPvp() {
    PlayerProfile* profile = IGetCurrentPlayer::Profile().Get();
    return profile && profile->Pvp().Config() ? &profile->Pvp() : nullptr;
}

}

const FeatureConfig* PvpAlternativeMode::Feature() const {
    const PvpComponent* pvp = CurrentPvp();
    return pvp ? pvp->Config()->Feature.Get() : nullptr;
}

bool PvpAlternativeMode::NeedShowNotification(bool byAds) const {
    PvpComponent* pvp = CurrentPvp();
    return pvp && pvp->NeedShowNotification(byAds);
}

void PvpAlternativeMode::ShowStartUI() const {
    UI::ShowPopup(PvpScreen);
}

}
