/*
 * Keeps the settings and frame rate of the current run and brings that run up and down. Start
 * opens the data folder first, then seeds the random numbers, runs the registered steps and loads
 * the scene last. Stop quits the loop before it closes the preferences.
 */
#include "engine/application/Application.h"

#include "engine/math/Random.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"

#include <filesystem>
#include <map>

#include <unistd.h>

namespace engine::Application {

namespace {

LaunchSettings current;
int targetFrameRate = 0;

std::multimap<std::pair<int, std::string_view>, void (*)()>& StartUpSteps() {
    // Made on first use, so it exists when static initialisers of other files add steps.
    static std::multimap<std::pair<int, std::string_view>, void (*)()> steps;
    return steps;
}

void OpenDataFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const bool writable = std::filesystem::is_directory(folder, ignored) && access(folder.c_str(), W_OK) == 0;
    if (!writable || !Preferences::Open(folder + "/preferences.db")) {
        Throw("cannot write to the data folder " + folder);
    }
}

}

ON_RESET {
    current = {};
    targetFrameRate = 0;
}

void Start(const LaunchSettings& settings) {
    // Runs before the settings are stored, so a folder that cannot be used leaves DataFolder as it
    // was.
    OpenDataFolder(settings.DataFolder);
    current = settings;
    Random::SeedRun(settings.Seed);
    for (const auto& [order, step] : StartUpSteps()) {
        Guard(step);
    }
    if (!settings.StartScene.empty()) {
        Scenes::Load(settings.StartScene);
    }
}

void Stop() {
    Loop::Quit();
    Preferences::Close();
}

const std::string& DataFolder() {
    return current.DataFolder;
}

Event<>& OnLowMemory() {
    static Event<> lowMemory;
    return lowMemory;
}

void ReportLowMemory() {
    OnLowMemory().Raise();
}

const std::vector<std::string>& Arguments() {
    return current.Arguments;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

bool AddStartUpStep(int order, const char* name, void (*run)()) {
    // The key holds a view of the name, which must outlive the map, as the macro's literal does.
    StartUpSteps().insert({{order, name}, run});
    return true;
}

}
