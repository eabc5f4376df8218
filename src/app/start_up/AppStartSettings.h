#pragma once

#include <optional>
#include <string>

namespace game {

/// An optional "settings.json" in the data folder that a tester can drop beside the saves. It is read at most once a
/// process, on demand; start-up itself does not ask for it.
class AppStartSettings final {
public:
    struct LoggingSettings {
        bool LogToFile = false;
        bool NoRotation = false;
    };
    struct ServerSettings {
        std::string MainUrl;
        std::string SaveUrl;
        bool Offline = false;
    };
    struct AutoTestSettings {
        bool Enabled = false;
        bool ShowTapVisual = false;
        std::string Host;
        int Port = 0;
    };
    struct AgreementsSettings {
        bool Auto = false;
        bool SkipApplovin = false;
    };
    struct SpeedSettings {
        float CaptureFps = 0.0f;
        bool Uncapped = false;
    };
    /// Each part is there only when the file has it.
    struct SettingsData {
        std::optional<LoggingSettings> Logging;
        std::optional<ServerSettings> Server;
        std::optional<AutoTestSettings> AutoTest;
        std::optional<AgreementsSettings> Agreements;
        std::optional<SpeedSettings> Speed;
    };

    static constexpr const char* FileName = "settings.json";

    static bool IsLoaded;
    static std::optional<SettingsData> Settings;  ///< None while no file was read.

    static void Load();

    static const std::optional<LoggingSettings>& Logging();
    static const std::optional<ServerSettings>& Server();
    static const std::optional<AutoTestSettings>& AutoTest();
    static const std::optional<AgreementsSettings>& Agreements();
    static const std::optional<SpeedSettings>& Speed();
};

}
