/*
 * Loads the settings asset at start-up and makes its enabled module configurations current. Init
 * stores each one in its module's static slot, where the logger finds it, so later messages do not
 * pass through this class. The other calls switch the Debug entries on or off and add modules that
 * the list lacks.
 */
#include "core/logging/LogSettings.h"

#include "engine/application/Application.h"
#include "engine/assets/Assets.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Logs::LogSettings, Asset) {
    FIELD(Debug);
    FIELD(Release);
}

namespace Logs {

/// The log file and the remote sink want to know where any failure arose, and no more: plain messages and warnings go
/// without a stack trace.
static void TraceFailures() {
    engine::Log::SetStackTraceCapture(LogKind::Error, true);
    engine::Log::SetStackTraceCapture(LogKind::Assert, true);
    engine::Log::SetStackTraceCapture(LogKind::Exception, true);
    LogStackTrace::DisableForLogsAndWarnings();
}

START_UP_STEP(-110, TraceFailures);
START_UP_STEP(-90, LogSettings::OnRuntimeMethodLoad);

ON_RESET {
    LogSettings::Settings = {};
}

void LogSettings::OnRuntimeMethodLoad() {
    Settings = Assets::Load<LogSettings>("LogSettings");
    if (!Settings) {
        return;
    }
    // Init overwrites the module's slot, so of two enabled entries for one module the later wins.
    for (const Ref<LogConfig>& config : BuildInfo::IsDebug() ? Settings->Debug : Settings->Release) {
        if (config && config->Enabled) {
            config->Init();
        }
    }
}

void LogSettings::Refresh() {
    OnRuntimeMethodLoad();
}

void LogSettings::EnableAll() {
    SetAllEnabled(true);
}

void LogSettings::DisableAll() {
    SetAllEnabled(false);
}

bool LogSettings::Lists(const std::type_info& type) const {
    return std::ranges::any_of(Debug, [&type](const Ref<LogConfig>& listed) {
        const LogConfig* config = listed.Get();
        return config && typeid(*config) == type;
    });
}

// Enabled must be set before Init, which ignores a disabled configuration. Joining the Debug list
// lets Lists find the type, so a second Register for it returns null.
void LogSettings::Enrol(LogConfig& config) {
    config.Name = TypeInfo::Of(config).ShortName();
    config.AddName = true;
    config.Enabled = true;
    config.LogLevel = LogKind::Log;
    config.Init();
    Debug.push_back(config);
}

// A current configuration obeys from the next message on, as Admits reads the flag each time.
void LogSettings::SetAllEnabled(bool enabled) {
    for (const Ref<LogConfig>& config : Debug) {
        if (config) {
            config->Enabled = enabled;
        }
    }
}

void LogStackTrace::DisableForLogsAndWarnings() {
    engine::Log::SetStackTraceCapture(LogKind::Log, false);
    engine::Log::SetStackTraceCapture(LogKind::Warning, false);
}

}

}
