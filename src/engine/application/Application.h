#pragma once

#include "engine/object/Event.h"
#include "engine/object/Statics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// How one run of the game begins.
struct LaunchSettings {
    std::string DataFolder;
    std::uint64_t Seed = 0;
    std::string StartScene;              ///< Empty: none is loaded.
    std::vector<std::string> Arguments;  ///< The command line, without the program's name.
};

/// One run of the game, from its start to its end, with or without a window.
namespace Application {

/// Opens the preferences, runs the start-up steps and loads the start scene. The content folders must be set.
/// Throws when the data folder cannot be written or the scene does not exist.
void Start(const LaunchSettings& settings);

/// Tells every component that the game quits, writes the preferences, and leaves the engine clean for another start.
void Stop();

/// The folder for what outlives the run. Empty before Start, as in most tests.
const std::string& DataFolder();
const std::vector<std::string>& Arguments();

/// The most frames a second that the game wants; 0 follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Raised when the system warns that memory runs short.
Event<>& OnLowMemory();
void ReportLowMemory();

/// Steps run by rising order, then by name.
bool AddStartUpStep(int order, const char* name, void (*run)());

}

}

/// Runs a function at each start of the game, before the first scene loads: `START_UP_STEP(0, OpenLogFile);`.
#define START_UP_STEP(order, function)                                                                                 \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(startUp) =                                                        \
        ::engine::Application::AddStartUpStep(order, #function, function)
