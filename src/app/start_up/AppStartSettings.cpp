/*
 * Reads the optional settings.json into Settings and hands out its parts. Load parses the file
 * into a local object and publishes it in one move, so the accessors see either a complete set or
 * none. They do not call Load themselves: before it has run they return an empty optional, just as
 * they do for a missing file or part.
 */
#include "app/start_up/AppStartSettings.h"

#include "engine/application/Application.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

DESCRIBE(AppStartSettings::LoggingSettings) {
    FIELD(LogToFile).Optional();
    FIELD(NoRotation).Optional();
}

DESCRIBE(AppStartSettings::ServerSettings) {
    FIELD(MainUrl).Optional();
    FIELD(SaveUrl).Optional();
    FIELD(Offline).Optional();
}

DESCRIBE(AppStartSettings::AutoTestSettings) {
    FIELD(Enabled).Optional();
    FIELD(ShowTapVisual).Optional();
    FIELD(Host).Optional();
    FIELD(Port).Optional();
}

DESCRIBE(AppStartSettings::AgreementsSettings) {
    FIELD(Auto).Optional();
    FIELD(SkipApplovin).Optional();
}

DESCRIBE(AppStartSettings::SpeedSettings) {
    FIELD(CaptureFps).Optional();
    FIELD(Uncapped).Optional();
}

DESCRIBE(AppStartSettings::SettingsData) {
    FIELD(Logging).Optional();
    FIELD(Server).Optional();
    FIELD(AutoTest).Optional();
    FIELD(Agreements).Optional();
    FIELD(Speed).Optional();
}

bool AppStartSettings::IsLoaded = false;
std::optional<AppStartSettings::SettingsData> AppStartSettings::Settings;

// Clearing the flag together with the data lets the next Load read the file again.
ON_RESET {
    AppStartSettings::IsLoaded = false;
    AppStartSettings::Settings.reset();
}

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an exception.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}

void AppStartSettings::Load() {
    // The flag goes up before the reading, so a missing or broken file is not tried again either.
    if (std::exchange(IsLoaded, true)) {
        return;
    }
    Log::Info("[AppStartSettings] Load");
    const std::filesystem::path path = std::filesystem::path(Application::DataFolder()) / FileName;
    try {
        if (!std::filesystem::exists(path)) {
            Log::Info("[AppStartSettings] No settings.json at " + path.string());
            return;
        }
        const std::string text = ReadWhole(path);
        // Filled aside, so that an exception from the parsing leaves Settings empty and not half
        // read.
        SettingsData data;
        Serializer::Read(data, Json::Parse(text));
        Settings = std::move(data);
        Log::Info("[AppStartSettings] Loaded from " + path.string() + ": " + text);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[AppStartSettings] Failed to load: ") + error.what());
    }
}

namespace {

template <class Part>
const std::optional<Part>& PartOf(std::optional<Part> AppStartSettings::SettingsData::* member) {
    // The result is a reference, so the empty answer has to outlive the call; there is one for
    // each type of part.
    static const std::optional<Part> none;
    return AppStartSettings::Settings ? (*AppStartSettings::Settings).*member : none;
}

}

const std::optional<AppStartSettings::LoggingSettings>& AppStartSettings::Logging() {
    return PartOf(&SettingsData::Logging);
}

const std::optional<AppStartSettings::ServerSettings>& AppStartSettings::Server() {
    return PartOf(&SettingsData::Server);
}

const std::optional<AppStartSettings::AutoTestSettings>& AppStartSettings::AutoTest() {
    return PartOf(&SettingsData::AutoTest);
}

const std::optional<AppStartSettings::AgreementsSettings>& AppStartSettings::Agreements() {
    return PartOf(&SettingsData::Agreements);
}

const std::optional<AppStartSettings::SpeedSettings>& AppStartSettings::Speed() {
    return PartOf(&SettingsData::Speed);
}

}
