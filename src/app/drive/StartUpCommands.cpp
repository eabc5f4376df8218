// The commands of scripts that set what the device says about where the player is, and read what analytics heard.

#include "core/services/StoreVerifier.h"
#include "engine/script/ScriptCommands.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/server_client/services/FirebaseInit.h"
#include "platform/agreements/ConsentFlow.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace game {

namespace {

/// " NAME=VALUE" for each parameter of an event, or each field of another call's data.
std::string AnalyticsParameters(const Json& data) {
    if (!data.IsObject()) {
        return " " + data.Dump();
    }
    const Json* parameters = data.Find("Properties");
    if (!parameters) {
        parameters = data.Find("Parameters");
    }
    const Json& fields = parameters ? *parameters : data;
    if (!fields.IsObject()) {
        return "";
    }
    std::string text;
    for (size_t index = 0; index < fields.Size(); ++index) {
        const std::string& key = fields.Keys()[index];
        const Json& value = fields.Items()[index];
        if (key != "Name") {
            text += " " + key + "=" + (value.IsText() ? value.AsText() : value.Dump());
        }
    }
    return text;
}

}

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

/// The installer that the device names from the next start on, by its package name: "ru.vk.store".
SCRIPT_COMMAND("install-source", "PACKAGE") {
    Preferences::SetString(StoreVerifier::InstallSourceKey, arguments.TakeText());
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

/// The calls that the analytics services recorded lately, one a line: the service, the call, then for an event its
/// name and its parameters as NAME=VALUE, so that a script can see what each event carried.
SCRIPT_VALUE("analytics-log") {
    std::string lines;
    for (const AnalyticsRecorder::Entry& entry : AnalyticsRecorder::Recent()) {
        lines += entry.Service + " " + entry.Call;
        const Json* name = entry.Data.IsObject() ? entry.Data.Find("Name") : nullptr;
        if (name) {
            lines += " " + name->AsText();
        }
        lines += AnalyticsParameters(entry.Data) + "\n";
    }
    return lines;
}

}
