/*
 * Checks a session's log file through real files in a temporary folder: its contents, when lines
 * reach the disk, how it rolls into numbered parts and which old ones are dropped. The clock is
 * frozen, which makes the session name and line stamps predictable. A test starts the application,
 * logs, lets a frame run or flushes, then reads the folder back.
 */
#include "core/logging/FileLogger.h"
#include "engine/application/Application.h"
#include "engine/format/DateTime.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class SessionLog : public EngineTest {
protected:
    SessionLog() {
        // Set as local time and converted, so that names and stamps do not depend on the machine's
        // time zone.
        DateTime::SetClock([] { return DateTime(2024, 1, 31, 8, 30, 5, DateTimeKind::Local).ToUniversalTime(); });
    }

    void Start(std::vector<std::string> arguments = {}) {
        Application::Start({.DataFolder = Folder.parent_path(), .Arguments = std::move(arguments)});
    }

    // Reads the live file, or a rolled part when given a suffix such as .1; a file that cannot be
    // opened yields no lines.
    std::vector<std::string> Lines(const std::string& part = {}) const {
        std::ifstream file(Folder / (Session + part));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder)) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    /// Logs one message that brings the live file to exactly this size, and ends the frame.
    void FillTo(std::uintmax_t size) {
        // Pending lines must be on disk first, or the size subtracted below would be too small and
        // the message too long.
        FileLogger::FlushNow();
        const std::size_t lineOverhead = std::string("[08:30:05.000] [LOG] \n").size();
        // A new letter per call, starting with b, keeps messages from folding as repeats and tells
        // the parts apart.
        Log::Info(std::string(size - fs::file_size(Folder / Session) - lineOverhead, ++_filler));
        RunFrames();
    }

    const fs::path Folder = fs::path(TemporaryFolder()) / "Logs";
    const std::string Session = "game_20240131_083005.log";

private:
    char _filler = 'a';
};

TEST_F(SessionLog, FoldsRepeatsAndKeepsTheTracesOfFailures) {
    // The switch is matched by case, so this spelling leaves the logger on.
    Start({"-NOLOGTOFILE"});
    for (int i = 0; i < 5; ++i) {
        Log::Info("again");
    }
    // The same text with another kind ends the run of repeats. A warning's trace is left out,
    // unlike the exception's.
    FileLogger::Instance->OnLogMessage({"again", "hidden trace", LogKind::Warning});
    FileLogger::Instance->OnLogMessage({"broken", "at Here", LogKind::Exception});
    DestroyImmediate(FileLogger::Instance->GetSceneObject());
    EXPECT_THAT(Lines(),
                ElementsAre("[2024-01-31 08:30:05] FileLogger started", StartsWith("Device: "), StartsWith("GPU: "),
                            StartsWith("App: "), "---", HasSubstr("[LOG] [FileLogger] Writing to: "),
                            "[08:30:05.000] [LOG] again", "[08:30:05.000] (repeated x4)", "[08:30:05.000] [WRN] again",
                            "[08:30:05.000] [EXC] broken", "at Here", "[08:30:05.000] FileLogger stopped"));
}

TEST_F(SessionLog, AnErrorReachesTheDiskWithinItsFrame) {
    Start();
    RunFrames();
    // An ordinary frame leaves the first lines unwritten; it takes the error to bring them to the
    // file.
    EXPECT_THAT(Lines(), IsEmpty());
    Log::Error("fatal");
    RunFrames();
    EXPECT_THAT(Lines(), Contains("[08:30:05.000] [ERR] fatal"));
    EXPECT_THAT(Lines(), Contains(HasSubstr("    at "))) << "an error is followed by its stack trace";
    EXPECT_TRUE(TakeError("fatal"));
}

TEST_F(SessionLog, KeepsTheNewestFourOlderSessions) {
    fs::create_directories(Folder);
    // Sessions are counted, not files: game_2.log.0 goes with its session, game_3.log.7 stays with
    // its own, and notes.log is left alone.
    for (const char* name : {"game_1.log", "game_2.log", "game_2.log.0", "game_3.log", "game_3.log.7", "game_4.log",
                             "game_5.log", "game_6.log", "notes.log"}) {
        std::ofstream(Folder / name) << "old";
    }
    Start();
    EXPECT_THAT(Files(), UnorderedElementsAre("game_3.log", "game_3.log.7", "game_4.log", "game_5.log", "game_6.log",
                                              "notes.log", Session));
}

TEST_F(SessionLog, RollsOverAtTheLimitAndKeepsFourParts) {
    Start();
    // One byte short of the limit must not roll, while reaching it exactly does, as the loop below
    // relies on.
    FillTo(FileLogger::MaxFileSizeBytes - 1);
    EXPECT_THAT(Files(), ElementsAre(Session));
    Log::Info("over the limit");
    RunFrames();
    for (int part = 1; part <= 4; ++part) {
        FillTo(FileLogger::MaxFileSizeBytes);
    }
    FileLogger::FlushNow();
    EXPECT_THAT(Files(), ElementsAre(Session, Session + ".1", Session + ".2", Session + ".3", Session + ".4"));
    // A fresh file holds just the five header lines, and a rolled part begins with the same
    // header.
    EXPECT_EQ(Lines().size(), 5u);
    EXPECT_EQ(Lines(".4").at(4), "---");
}

TEST_F(SessionLog, AFailedRollLosesNothing) {
    // A folder with content cannot be replaced by a rename, so the roll to part 0 fails and the
    // live file has to keep growing.
    fs::create_directories(Folder / (Session + ".0") / "in the way");
    Start();
    FillTo(FileLogger::MaxFileSizeBytes);
    EXPECT_TRUE(WasLogged("[FileLogger] Failed to roll: "));
    Log::Info("afterwards");
    FileLogger::FlushNow();
    EXPECT_GT(fs::file_size(Folder / Session), FileLogger::MaxFileSizeBytes);
    EXPECT_THAT(Lines().back(), EndsWith("afterwards"));
}

TEST_F(SessionLog, AnOldPartThatCannotBeDeletedOverwritesNoNewerOne) {
    Start();
    FillTo(FileLogger::MaxFileSizeBytes);
    fs::remove(Folder / (Session + ".0"));
    fs::create_directories(Folder / (Session + ".0") / "in the way");
    // These fills carry the letters c to g into parts 1 to 5. Part 0 cannot be deleted, yet part 1
    // still is, and the numbers keep rising.
    for (int part = 1; part <= 5; ++part) {
        FillTo(FileLogger::MaxFileSizeBytes);
    }
    EXPECT_TRUE(WasLogged("[FileLogger] Failed to roll: "));
    EXPECT_THAT(Files(),
                ElementsAre(Session, Session + ".0", Session + ".2", Session + ".3", Session + ".4", Session + ".5"));
    EXPECT_THAT(Lines(".4"), Contains(EndsWith(std::string(8, 'f'))));
    EXPECT_THAT(Lines(".5"), Contains(EndsWith(std::string(8, 'g'))));
}

TEST_F(SessionLog, StaysOffWhenAskedOrUnableToWrite) {
    Start({"-noLogToFile"});
    EXPECT_FALSE(fs::exists(Folder));

    // With a plain file in its place the folder cannot be created, so the start fails and leaves
    // no instance behind.
    std::ofstream(Folder) << "a file where the folder belongs";
    Start();
    RunFrames();
    EXPECT_TRUE(WasLogged("[FileLogger] Failed to start: "));
    EXPECT_FALSE(FileLogger::Instance);
}

}
}
