/*
 * Writes engine log messages to a file per session. Init creates one object that survives scene
 * loads; its creation clears old sessions, opens the file and only then subscribes to the log.
 * OnLogMessage writes into the stream's buffer and sets flags, and EachLateFrame acts on them by
 * flushing after errors and rolling a file that grew too large. Any step that flushes or closes
 * the file first writes the pending repeat count.
 */
#include "core/logging/FileLogger.h"

#include "engine/application/Application.h"
#include "engine/application/DeviceInfo.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/format/DateTime.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace game {
namespace {

namespace fs = std::filesystem;

const char* CodeOf(LogKind kind) {
    switch (kind) {
    case LogKind::Error:
        return "ERR";
    case LogKind::Assert:
        return "AST";
    case LogKind::Warning:
        return "WRN";
    case LogKind::Exception:
        return "EXC";
    default:
        return "LOG";
    }
}

std::string Stamped(std::string_view text) {
    return FormatInvariant("[{0:HH:mm:ss.fff}] {1}", DateTime::Now(), text);
}

/// The files of each session. Session names are fixed-width dates, so the oldest comes first.
std::map<std::string, std::vector<fs::path>> ListSessions(const fs::path& folder) {
    std::map<std::string, std::vector<fs::path>> sessions;
    std::error_code error;
    // A folder that cannot be read yields the end iterator, so the result is an empty map rather
    // than an exception.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const std::size_t extension = name.find(".log");
        if (name.starts_with("game_") && extension != std::string::npos && entry->is_regular_file(error)) {
            // Cutting at ".log" puts "game_X.log" and its part "game_X.log.0" under the same key,
            // so a session is deleted with all its parts.
            sessions[name.substr(0, extension)].push_back(entry->path());
        }
    }
    return sessions;
}

void DeleteOldSessions(const fs::path& folder) {
    auto sessions = ListSessions(folder);
    // Leaves four sessions, which makes room for the one about to start.
    while (sessions.size() > FileLogger::MaxSessions - 1) {
        for (const fs::path& file : sessions.begin()->second) {
            std::error_code error;
            fs::remove(file, error);
            if (error) {
                Log::Warning("[FileLogger] Failed to delete " + file.string() + ": " + error.message());
            }
        }
        // Erased even when a file could not be deleted, otherwise the loop would never end.
        sessions.erase(sessions.begin());
    }
}

}

DESCRIBE(FileLogger, Component) {}

START_UP_STEP(-100, FileLogger::Init);

// Init returns at once while Instance is set, so a reset has to empty it before the logger can
// start anew.
ON_RESET {
    FileLogger::Rotate = true;
    FileLogger::Instance = {};
}

void FileLogger::Init() {
    if (Instance || !ShouldEnable()) {
        return;
    }
    const Handle<SceneObject> object = SceneObject::Create("[FileLogger]");
    object->KeepAcrossLoads();
    Instance = object->AddComponent<FileLogger>();
}

bool FileLogger::ShouldEnable() {
    return std::ranges::count(Application::Arguments(), "-noLogToFile") == 0;
}

void FileLogger::FlushNow() {
    if (Instance) {
        Instance->Flush();
    }
}

void FileLogger::Flush() {
    WritePendingRepeats();
    _writer.flush();
    // A failed stream ignores further output until its error state is cleared, so one failed write
    // does not end logging.
    _writer.clear();
}

void FileLogger::OnLogMessage(const LogMessage& message) {
    if (!_writer.is_open()) {
        return;
    }
    // Text, kind and stack trace must all match. The last message starts as an empty optional, so
    // even an empty first message is not taken for a repeat. Three equal messages give one line
    // and later "(repeated x2)".
    if (message.Text == _lastMessage && message.Kind == _lastType && message.StackTrace == _lastStackTrace) {
        ++_repeatCount;
        return;
    }
    // The count belongs to the previous message, so it has to be written before the new one.
    WritePendingRepeats();
    _lastMessage = message.Text;
    _lastStackTrace = message.StackTrace;
    _lastType = message.Kind;
    WriteLine(Stamped(Format("[{0}] {1}", CodeOf(message.Kind), message.Text)));
    _dirty = true;
    if (message.Kind == LogKind::Error || message.Kind == LogKind::Exception) {
        if (!message.StackTrace.empty()) {
            WriteLine(message.StackTrace);
        }
        // The flush waits for the late frame, so a burst of errors costs one flush per frame.
        _needFlush = true;
    }
}

int FileLogger::ExecutionOrder() const {
    return std::numeric_limits<int>::max();
}

void FileLogger::WhenCreated() {
    const fs::path folder = fs::path(Application::DataFolder()) / "Logs";
    LogPath = folder / FormatInvariant("game_{0:yyyyMMdd_HHmmss}.log", DateTime::Now());
    // Runs before the new file exists, so the current session is not counted among the old ones.
    DeleteOldSessions(folder);
    if (OpenWriter(std::ios::trunc)) {
        Log::OnMessage().Add(this, &FileLogger::OnLogMessage);
        Log::Info("[FileLogger] Writing to: " + LogPath);
    }
}

void FileLogger::EachLateFrame() {
    // Repeats do not set this flag, so a frame with nothing but repeats touches no file.
    if (!std::exchange(_dirty, false)) {
        return;
    }
    if (std::exchange(_needFlush, false)) {
        Flush();
    }
    RollIfOversized();
}

void FileLogger::WhenAppPaused(bool paused) {
    if (paused) {
        // Mobile systems may end a paused app without further notice, so the buffer has to reach
        // the file now.
        Flush();
    }
}

void FileLogger::WhenDestroyed() {
    // Unsubscribing comes first, so no message arrives while the file is being closed.
    Log::OnMessage().Remove(this, &FileLogger::OnLogMessage);
    if (_writer.is_open()) {
        WritePendingRepeats();
        WriteLine(Stamped("FileLogger stopped"));
        _writer.close();
    }
    if (Instance == this) {
        Instance = {};
    }
}

bool FileLogger::OpenWriter(std::ios::openmode mode) {
    try {
        fs::create_directories(fs::path(LogPath).parent_path());
        // Binary mode keeps a newline at one byte on every platform, which WriteLine's count
        // relies on.
        _writer.open(LogPath, std::ios::binary | mode);
        if (!_writer.is_open()) {
            throw std::system_error(errno, std::generic_category());
        }
        // Zero after truncation; after appending to a file that stayed in place, its old size.
        _length = static_cast<std::int64_t>(fs::file_size(LogPath));
    } catch (const std::exception& exception) {
        _writer.close();
        Log::Warning(std::string("[FileLogger] Failed to start: ") + exception.what());
        Destroy(GetSceneObject());
        return false;
    }
    // A file continued after a failed move already has its header and gets no second one.
    if (_length == 0) {
        WriteHeader();
    }
    return true;
}

void FileLogger::WriteHeader() {
    const DeviceInfo::GraphicsDevice& graphics = DeviceInfo::Graphics;
    WriteLine(FormatInvariant("[{0:yyyy-MM-dd HH:mm:ss}] FileLogger started", DateTime::Now()));
    WriteLine("Device: " + DeviceInfo::Model() + ", OS: " + DeviceInfo::OperatingSystem());
    WriteLine(Format("GPU: {0}, API: {1}, driver: {2}", graphics.Name, graphics.Api, graphics.Driver));
    // The engine is built with the game and shares its version.
    WriteLine(Format("App: {0}, Orvane: {0}", BuildInfo::Version()));
    WriteLine("---");
}

void FileLogger::WriteLine(std::string_view line) {
    _writer << line << '\n';
    _writer.clear();
    _length += std::ssize(line) + 1;
}

void FileLogger::WritePendingRepeats() {
    if (_repeatCount > 0 && _writer.is_open()) {
        WriteLine(Stamped(Format("(repeated x{0})", std::exchange(_repeatCount, 0))));
    }
}

void FileLogger::RollIfOversized() {
    // The limit is tested between frames, so a file can exceed it by what one frame wrote. If the
    // move fails, the length stays above it and the next frame with a new message tries again.
    if (!Rotate || !_writer.is_open() || _length < MaxFileSizeBytes) {
        return;
    }
    WritePendingRepeats();
    // Windows does not rename a file that is open this way, so it is closed first. Until it
    // reopens, OnLogMessage drops what it receives.
    _writer.close();
    try {
        MoveLiveFileToPart();
    } catch (const std::exception& exception) {
        Log::Warning(std::string("[FileLogger] Failed to roll: ") + exception.what());
    }
    // Appending keeps a live file that could not be moved away.
    OpenWriter(std::ios::app);
}

void FileLogger::MoveLiveFileToPart() {
    const auto partPath = [this](int index) { return LogPath + "." + std::to_string(index); };
    // Clears a leftover with this number so that the rename finds its target free.
    fs::remove(partPath(_partIndex));
    fs::rename(LogPath, partPath(_partIndex));
    // Once moved, the part is safe from the next roll, even when the oldest part cannot be deleted.
    ++_partIndex;
    if (_partIndex >= MaxFiles) {
        // The fifth roll creates part 4 and raises the index to 5, so part 0 goes. Parts 1 to 4
        // and the live file make five.
        fs::remove(partPath(_partIndex - MaxFiles));
    }
}

}
