// The commands of scripts that set what the device says about where the player is, and read what analytics heard.

#include "engine/script/ScriptCommands.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/server_client/services/FirebaseInit.h"
#include "platform/agreements/ConsentFlow.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace game {

/// The two-letter country that the device reports from the next start on. The agreements are forgotten, so that
/// the next start asks as on a new device there.
SCRIPT_COMMAND("country", "CODE") {
    Preferences::SetString(ConsentFlow::DeviceCountryKey, arguments.TakeText());
    for (const PlayerPrefsBool* flag :
         {&CheckAgreements::COPPA, &CheckAgreements::GDPR, &CheckAgreements::CoppaControl}) {
        Preferences::DeleteKey(flag->Key);
    }
    Preferences::DeleteKey(CheckAgreements::ReportedState.Key);
    Preferences::Flush();
}

SCRIPT_VALUE("entered-age") {
    return CheckAgreements::CoppaAge;
}

/// Whether the push service gave this run its registration token.
SCRIPT_VALUE("push-token-ready") {
    return !FirebaseInit::Token().empty();
}

/// The names of the events that the analytics services recorded lately, one a line.
SCRIPT_VALUE("analytics-events") {
    std::string names;
    for (const AnalyticsRecorder::Entry& entry : AnalyticsRecorder::Recent()) {
        const Json* name = entry.Data.Find("Name");
        if (entry.Call == "Event" && name) {
            names += entry.Service + " " + name->AsText() + "\n";
        }
    }
    return names;
}

}
