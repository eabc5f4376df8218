// The commands of scripts that steer this build's ad mediation and read the advertising facade.

#include "engine/script/ScriptCommands.h"
#include "engine/storage/Preferences.h"
#include "meta/ads/Ads.h"
#include "meta/ads/BaseAds.h"
#include "meta/ads/mediation/StandInAdMediation.h"

namespace game {

/// How the stand-in ads behave from now on: "normal", "NoFill", "LoadError", "DisplayError" or "Interrupt".
SCRIPT_COMMAND("ads-mode", "MODE") {
    const std::string mode = arguments.TakeText();
    if (mode == "normal") {
        Preferences::DeleteKey(StandInAdMediation::ModeKey);
    } else {
        Preferences::SetString(StandInAdMediation::ModeKey, mode);
    }
    Preferences::Flush();
}

/// Whether a rewarded ad could be shown now.
SCRIPT_VALUE("ads-ready") {
    return Ads::CanShowAds(false);
}

/// The marker of the rewarded ad in progress, or "" when none is kept.
SCRIPT_VALUE("ads-marker") {
    return Preferences::GetString(Ads::StartedAdsKey, "");
}

/// Rewarded ads counted today.
SCRIPT_VALUE("ads-today") {
    return Ads::Agent() ? Ads::Agent()->CountForToday.Value() : 0;
}

}
