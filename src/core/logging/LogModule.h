#pragma once

#include "core/logging/LogConfig.h"

// The build switches VERBOSE and DEBUG are off in the shipped game. Write plain and debug messages through these
// macros, which then do not even evaluate the message: `LOG_VERBOSE(BattleLog, Format("Wave {0}", index));`.

#define LOG_VERBOSE(Module, ...) (::game::Logs::IsVerbose ? Module::Log(__VA_ARGS__) : void())
#define LOG_DEBUG(Module, ...) (::game::Logs::IsDebug ? Module::Debug(__VA_ARGS__) : void())

namespace game::Logs {

#ifdef VERBOSE
constexpr bool IsVerbose = true;
#else
constexpr bool IsVerbose = false;
#endif

#ifdef DEBUG
constexpr bool IsDebug = true;
#else
constexpr bool IsDebug = false;
#endif

/// The logger of the module whose configuration is T: `using BattleLog = Logs::LogModule<Logs::Battle>;`.
template <class T>
class LogModule {
public:
    /// Closes the innermost debug block when it goes out of scope.
    class [[nodiscard]] ScopedDebugHolder {
    public:
        ScopedDebugHolder() = default;
        ScopedDebugHolder(const ScopedDebugHolder&) = delete;
        ~ScopedDebugHolder() { Dispose(); }

        void Dispose() {
            if (IsDebug && !std::exchange(_disposed, true) && !ScopedMessageStack.empty()) {
                DebugScope();
            }
        }

    private:
        bool _disposed = false;
    };

    /// The texts of the open debug blocks, innermost last.
    static inline std::vector<std::string> ScopedMessageStack;

    static void Warning(const auto& message) { LogConfig::Log<T>(LogKind::Warning, message); }
    static void Error(const auto& message) { LogConfig::Log<T>(LogKind::Error, message); }

    /// See LOG_VERBOSE.
    static void Log(const auto& message) {
        if (IsVerbose) {
            LogConfig::Log<T>(LogKind::Log, message);
        }
    }

    /// Adds a line to the innermost open block, or else writes at once. See LOG_DEBUG.
    static void Debug(const auto& message) {
        if (!IsDebug) {
            return;
        }
        if (ScopedMessageStack.empty()) {
            LogConfig::Log<T>(LogKind::Log, message);
        } else {
            ScopedMessageStack.back() += "\n" + ToText(message);
        }
    }

    /// Opens a block, which gathers the debug messages that follow into one entry.
    static ScopedDebugHolder ScopedDebug(const auto& message) {
        if (IsDebug) {
            ScopedMessageStack.push_back(ToText(message));
        }
        return {};
    }

    /// Writes and closes the innermost block. Throws when none is open.
    static void DebugScope() {
        if (IsDebug) {
            LogConfig::Log<T>(LogKind::Log, ScopedMessageStack.at(ScopedMessageStack.size() - 1) + "\n\n");
            ScopedMessageStack.pop_back();
        }
    }
};

/// The logger of the core utilities.
using Log = LogModule<Global>;

}
