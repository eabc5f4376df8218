#include "engine/object/Log.h"

#include "engine/object/Statics.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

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

std::string CaptureStackTrace() {
    constexpr int MaxFrames = 24;
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    char** symbols = backtrace_symbols(frames, count);

    std::string trace;
    for (int index = 1; symbols && index < count; ++index) {
        trace.append(symbols[index]).push_back('\n');
    }
    std::free(static_cast<void*>(symbols));
    return trace;
}

void Print(LogKind kind, std::string_view text) {
    constexpr const char* Prefixes[] = {"error: ", "assert: ", "warning: ", "", "exception: "};
    if (printsToConsole) {
        std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(kind)], static_cast<int>(text.size()), text.data());
    }
}

}

void Write(LogKind kind, std::string_view text) {
    Print(kind, text);
    if (isRaising) {
        return;
    }
    const std::string trace = (tracedKinds & BitOf(kind)) ? CaptureStackTrace() : "";
    isRaising = true;
    Guard([&] { OnMessage().Raise({text, trace, kind}); });
    isRaising = false;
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
    Write(LogKind::Exception, exception.what());
}

Event<const LogMessage&>& OnMessage() {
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
