/*
 * Prints messages to stderr while console output is on, then hands them to the subscribers of a
 * single event, with a stack trace when the kind's bit is set in a shared mask. Write and
 * Exception both go through Print and then Raise, so the console has the text before a subscriber
 * runs.
 */
#include "engine/object/Log.h"

#include "engine/object/Statics.h"
#include "engine/object/TracedError.h"

#include <cstdio>

namespace engine::Log {
namespace {

constexpr unsigned BitOf(LogKind kind) {
    return 1u << static_cast<int>(kind);
}

unsigned tracedKinds = BitOf(LogKind::Exception);
bool printsToConsole = true;
bool isRaising = false;

ON_RESET {
    tracedKinds = BitOf(LogKind::Exception);
    OnMessage().Clear();
}

bool IsTraced(LogKind kind) {
    return (tracedKinds & BitOf(kind)) != 0;
}

void Print(LogKind kind, std::string_view text) {
    // Indexed by the value of LogKind, so the order must follow the enum: Warning is 2 and picks
    // "warning: ".
    constexpr const char* Prefixes[] = {"error: ", "assert: ", "warning: ", "", "exception: "};
    if (printsToConsole) {
        std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(kind)], static_cast<int>(text.size()), text.data());
    }
}

void Raise(LogKind kind, std::string_view text, const CallStack& origin) {
    // Guard logs what a subscriber throws, which leads back here through Exception. The flag ends
    // that recursion, and it also drops whatever a subscriber logs itself.
    if (isRaising) {
        return;
    }
    // The message only views this string, so a subscriber that keeps the trace must copy it.
    const std::string trace = IsTraced(kind) ? origin.ToText() : "";
    isRaising = true;
    Guard([&] { OnMessage().Raise({text, trace, kind}); });
    isRaising = false;
}

}

void Write(LogKind kind, std::string_view text) {
    Print(kind, text);
    Raise(kind, text, IsTraced(kind) ? CallStack::Here() : CallStack());
}

void Info(std::string_view text) {
    Write(LogKind::Log, text);
}

void Warning(std::string_view text) {
    Write(LogKind::Warning, text);
}

void Error(std::string_view text) {
    Write(LogKind::Error, text);
}

void Exception(const std::exception& exception) {
    constexpr int CallsOnConsole = 4;
    const CallStack origin = TracedError::OriginOf(exception);
    Print(LogKind::Exception, exception.what());
    if (printsToConsole) {
        std::fputs(origin.ToText(CallsOnConsole).c_str(), stderr);
    }
    Raise(LogKind::Exception, exception.what(), origin);
}

Event<const LogMessage&>& OnMessage() {
    // Never deleted, so that it can still be used while statics are being destroyed at exit.
    static auto& event = *new Event<const LogMessage&>;
    return event;
}

void SetStackTraceCapture(LogKind kind, bool capture) {
    tracedKinds = capture ? tracedKinds | BitOf(kind) : tracedKinds & ~BitOf(kind);
}

void SetConsoleOutput(bool print) {
    printsToConsole = print;
}

}
