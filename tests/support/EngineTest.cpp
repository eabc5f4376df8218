/*
 * Restarts the engine for each test, drives its loop in fixed steps and turns logged errors into
 * test failures. The constructor sets the content folders and restarts; from then on a log handler
 * collects messages and errors while the test runs frames. The destructor reports the errors that
 * TakeError has not removed, then deletes the temporary folders.
 */
#include "support/EngineTest.h"

#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "support/LoopbackListener.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A static inside a function is made on first use, so a step added while another file's statics
// are being initialised finds the list ready.
std::vector<void (*)()>& RestartSteps() {
    static std::vector<void (*)()> steps;
    return steps;
}

}

EngineTest::EngineTest() {
    const fs::path root = BuildInfo::SourceRoot();
    Content::SetFolders({root / "content", root / "tests/content"});
    // Setting the variable to any value, even an empty one, turns the console output on.
    Log::SetConsoleOutput(std::getenv("DUSTWARD_TEST_LOG") != nullptr);
    Restart();
}

EngineTest::~EngineTest() {
    Loop::Restart();
    constexpr size_t MostShown = 10;
    // Of 25 errors the first 10 are shown; one is enough to fail the test.
    for (size_t index = 0; index < std::min(_errors.size(), MostShown); ++index) {
        ADD_FAILURE() << "Logged error: " << _errors[index];
    }
    for (const std::string& folder : _folders) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Loop::Frame(Time::FixedStep);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds, because a float division can land just below a whole number and a plain cast would
    // then lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / Time::FixedStep)));
}

bool EngineTest::RunUntilAnswered(LoopbackListener& peer, const std::function<bool()>& done) {
    // Real time bounds the wait, since frames here can pass faster than a connection makes
    // progress. The steady clock is not moved when the system's time is set.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        RunFrames();
        peer.Poll();
    }
    return true;
}

Handle<SceneObject> EngineTest::Spawn(std::string_view json, Handle<Transform> parent) {
    return Instantiate(Templates::Parse(json), parent);
}

void EngineTest::AddContent(const std::string& path, std::string_view text) {
    // The folder is made and added to the content folders on the first call only; later calls
    // write into the same one.
    if (_ownContent.empty()) {
        _ownContent = TemporaryFolder();
        std::vector<std::string> folders = Content::Folders();
        folders.push_back(_ownContent);
        Content::SetFolders(std::move(folders));
    }
    const fs::path file = fs::path(_ownContent) / path;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // Content is told of the change.
    std::ofstream(file) << text;
    Content::Changed();
}

std::string EngineTest::TemporaryFolder() {
    std::string folder = fs::temp_directory_path() / "dustward-test-XXXXXX";
    if (!mkdtemp(folder.data())) {
        Throw("Cannot make the folder " + folder);
    }
    // Remembered here so that the destructor removes it.
    return _folders.emplace_back(folder);
}

// Steps run in the order they were added, after the engine's own restart. Errors collected before
// stay in the list, so a restart does not forgive them.
void EngineTest::Restart() {
    Loop::Restart();
    for (void (*step)() : RestartSteps()) {
        step();
    }
    WatchLog();
}

bool EngineTest::AddRestartStep(void (*step)()) {
    RestartSteps().push_back(step);
    // Always true, so that a file can add its step from the initialiser of a static variable.
    return true;
}

bool EngineTest::TakeError(std::string_view text) {
    // Removes every match, so one call forgives a repeated error. The text stays among the
    // messages, where WasLogged still finds it.
    return std::erase_if(_errors, [&](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(_messages,
                               [&](const std::string& message) { return message.find(text) != message.npos; });
}

void EngineTest::WatchLog() {
    // The handler holds a pointer to this test, so it must not be called once the test is gone.
    Log::OnMessage().Add([this](const LogMessage& message) {
        _messages.emplace_back(message.Text);
        if (message.IsFailure()) {
            _errors.emplace_back(message.Text);
        }
    });
}

}
