#pragma once

#include "engine/object/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace engine {

/// A logger's level admits every kind whose value is not above it.
enum class LogKind { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    std::string_view Text;
    std::string_view StackTrace;  ///< Empty unless capture is on for the kind.
    LogKind Kind = LogKind::Log;

    bool IsFailure() const { return Kind != LogKind::Log && Kind != LogKind::Warning; }
};

/// The engine's log. Every message goes to the console and to the subscribers of OnMessage.
namespace Log {

void Write(LogKind kind, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& exception);

/// What a subscriber logs while it is called reaches the console only.
Event<const LogMessage&>& OnMessage();

/// On at first for exceptions only.
void SetStackTraceCapture(LogKind kind, bool capture);
void SetConsoleOutput(bool print);

}

/// Calls the function; an error that it throws is logged and goes no further. Returns false after an error.
template <class Function>
bool Guard(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}
