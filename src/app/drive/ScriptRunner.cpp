/*
 * Plays one script from its first line to the game's exit and turns whatever goes wrong into a
 * text; an empty text means success. RunScript reads the lines, checks their command names,
 * settles the data folder and the server address, and only then builds the Playthrough that Play
 * feeds line by line. Failures travel as exceptions: Play catches those thrown while the
 * playthrough still exists, so that a screenshot can be added, and RunScript catches the earlier
 * ones.
 */
#include "app/drive/ScriptRunner.h"

#include "app/drive/Screenshots.h"
#include "engine/format/Text.h"
#include "engine/net/UnansweredPort.h"
#include "engine/script/ScriptCommands.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace game {

using namespace engine;

namespace {

/// An empty folder that is removed with this.
class TemporaryFolder {
public:
    // The path starts as a pattern, and mkdtemp writes the real name over its X's in place.
    TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "dustward-XXXXXX") {
        if (!mkdtemp(_path.data())) {
            Throw("cannot make the folder " + _path);
        }
    }

    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// Set by RunScript before the Playthrough is built, as the frame pacing of the server commands
// reads it while frames run.
bool playsAgainstOutsideServer = false;

/// The folder that the options name, made when missing, or else a fresh one that goes with the run.
std::string DataFolderOf(const DriveOptions& options, std::optional<TemporaryFolder>& fresh) {
    // The caller owns the optional, so the fresh folder lasts as long as the caller keeps it.
    if (options.DataFolder.empty()) {
        return fresh.emplace().Path();
    }
    std::filesystem::create_directories(options.DataFolder);
    return options.DataFolder;
}

/// A misspelt command is reported before anything is played.
void CheckCommandNames(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        if (!ScriptCommands::Exists(line.Words.front().Text)) {
            Throw(line.Place + ": there is no command " + line.Words.front().Text + "; --help lists them");
        }
    }
}

// These commands run without starting the game, so a script can open with them; any other one
// starts it first.
bool NeedsRunningGame(const std::string& command) {
    constexpr std::string_view settings[] = {"timeout", "allow-error", "resize", "safe-area", "restart", "server"};
    return std::ranges::find(settings, command) == std::end(settings);
}

std::string DescribeFailure(const std::string& place, const std::exception& error, const Playthrough& play) {
    const std::string failure = place + "\n  " + error.what();
    // A failing screenshot is only noted, so that it never hides the failure itself.
    try {
        return failure + "\n  screenshot: " + Screenshots::Save(play.OutFolder, "failure");
    } catch (const std::exception& shotError) {
        return failure + "\n  no screenshot: " + shotError.what();
    }
}

std::string Play(const std::vector<ScriptLine>& lines, Playthrough& play) {
    std::string place;
    try {
        for (const ScriptLine& line : lines) {
            // Noted before the command runs, so that the handler below can name the line that
            // threw.
            place = line.Place + ": " + engine::Text::Trim(line.Source);
            const std::string& command = line.Words.front().Text;
            if (!play.IsRunning() && NeedsRunningGame(command)) {
                play.Start(command == "scene" ? "" : play.Settings().StartScene);
            }
            ScriptCommands::Execute(line.Words, play);
        }
        place = "while quitting after " + place;
        play.Stop();
        play.CheckLog();
        return {};
    } catch (const std::exception& error) {
        return DescribeFailure(place, error, play);
    }
}

}

bool PlaysAgainstOutsideServer() {
    return playsAgainstOutsideServer;
}

std::string RunScript(const DriveOptions& options) {
    std::string failure;
    try {
        const std::vector<ScriptLine> lines = ReadScript(options.Script);
        if (lines.empty()) {
            Throw(options.Script + " has no commands");
        }
        CheckCommandNames(lines);

        // Declared before the playthrough and so destroyed after it: the folder goes only once the
        // game has let go of it.
        std::optional<TemporaryFolder> fresh;
        const std::string data = DataFolderOf(options, fresh);
        // A run plays against a port of its own where no server listens, so that a server that happens to run on
        // this machine cannot change it; a script that wants one points the game at it.
        playsAgainstOutsideServer = !options.ServerUrl.empty();
        const std::string server =
            playsAgainstOutsideServer ? options.ServerUrl : UnansweredPort::OfThisProcess().Url();
        const std::vector<std::string> arguments = {"--server", server};
        Playthrough play({data, options.Seed, StartSceneName, arguments}, options.WindowSize);
        play.OutFolder = options.OutFolder;
        failure = Play(lines, play);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Reached after success and failure alike, when the playthrough is already gone.
    Screenshots::CloseDevice();
    return failure;
}

}
