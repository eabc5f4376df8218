#pragma once

#include "engine/object/Log.h"
#include "engine/scene/Component.h"

#include <fstream>

namespace game {

/// Mirrors the engine's log into Logs/game_<start time>.log in the data folder. It keeps the newest sessions, rolls a
/// large file over into numbered parts and folds repeated messages. None of its failures reach a caller.
class FileLogger final : public Component {
public:
    static constexpr std::int64_t MaxFileSizeBytes = 2 * 1024 * 1024;
    static constexpr int MaxFiles = 5;     ///< Of one session, the live file included.
    static constexpr int MaxSessions = 5;  ///< This one included.

    static inline bool Rotate = true;
    static inline Handle<FileLogger> Instance;

    std::string LogPath;

    /// Starts the logger unless it runs or ShouldEnable says no. It runs before the first scene loads.
    static void Init();
    /// False with "-noLogToFile" on the command line.
    static bool ShouldEnable();
    static void FlushNow();

    void Flush();
    void OnLogMessage(const LogMessage& message);

private:
    int ExecutionOrder() const override;
    void WhenCreated() override;
    void EachLateFrame() override;
    void WhenAppPaused(bool paused) override;
    void WhenDestroyed() override;

    bool OpenWriter(std::ios::openmode mode);
    void WriteHeader();
    void WriteLine(std::string_view line);
    void WritePendingRepeats();
    void RollIfOversized();
    void MoveLiveFileToPart();

    std::ofstream _writer;
    std::int64_t _length = 0;  ///< Of the live file, with what is still in the buffer.
    bool _needFlush = false;
    bool _dirty = false;
    int _partIndex = 0;
    std::optional<std::string> _lastMessage;
    std::string _lastStackTrace;
    LogKind _lastType = LogKind::Error;
    int _repeatCount = 0;
};

}
