/*
 * Turns log messages into form posts while the component is enabled. WhenEnabled builds the
 * address and subscribes HandleLog; a message that passes CanLog becomes a form, goes through the
 * OnHandle listeners and is sent by a routine of its own. WhenDisabled ends the subscription.
 */
#include "core/logging/LogglyLogs.h"

#include "core/assets/Cells.h"
#include "engine/application/DeviceInfo.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"

namespace game {
namespace {

/// Ends an exchange that is still in flight when it goes out of scope.
struct ExchangeScope {
    Http::ExchangeId Exchange;

    ~ExchangeScope() { Http::Abort(Exchange); }
};

}

DESCRIBE(LogglyLogs, Component) {
    FIELD(EnableInRelease);
    FIELD(EnableInDebug);
    FIELD(BaseAddress);
    FIELD(Token);
    FIELD(LogLogs);
    FIELD(LogWarnings);
    FIELD(LogAsserts);
    FIELD(LogErrors);
    FIELD(LogExceptions);
}

ON_RESET {
    LogglyLogs::OnHandle.Clear();
}

bool LogglyLogs::CanLog(LogKind kind) const {
    switch (kind) {
    case LogKind::Error:
        return LogErrors;
    case LogKind::Assert:
        return LogAsserts;
    case LogKind::Warning:
        return LogWarnings;
    case LogKind::Log:
        return LogLogs;
    case LogKind::Exception:
        return LogExceptions;
    }
    return false;
}

void LogglyLogs::HandleLog(const LogMessage& message) {
    if (!CanLog(message.Kind)) {
        return;
    }
    HttpFields form = {
        {"LEVEL", EnumName(message.Kind)},
        {"Message", std::string(message.Text)},
        {"Stack_Trace", std::string(message.StackTrace)},
        {"Device_Model", DeviceInfo::Model()},
        {"Version", BuildInfo::Version()},
    };
    // Listeners change this very form, so they must run before it is moved into the routine.
    OnHandle(form);
    StartRoutine(SendData(std::move(form)));
}

// The form is taken by value because the routine outlives the call to HandleLog that made it.
Routine LogglyLogs::SendData(HttpFields form) {
    // The flag lives outside the routine's frame, and the callback captures its own Ref to it, so
    // the callback does not depend on that frame.
    const auto isDone = New<Cells::Ref<bool>>();
    const auto finish = [isDone](const HttpResponse&) { isDone->Value = true; };
    const ExchangeScope scope{Http::Send(HttpRequest::PostForm(_url, form), finish)};
    while (!isDone->Value) {
        co_yield NextFrame;
    }
}

void LogglyLogs::WhenEnabled() {
    const bool allowed = BuildInfo::IsDebug() ? EnableInDebug : EnableInRelease;
    if (allowed && !BaseAddress.empty()) {
        // Built once per enabling: a later change of BaseAddress or Token counts from the next
        // one. Escaping keeps a slash in the token from splitting the path.
        _url = BaseAddress + Format("/inputs/{0}/tag/Orvane3D", Http::Escape(Token));
        Log::OnMessage().Add(this, &LogglyLogs::HandleLog);
    }
}

void LogglyLogs::WhenDisabled() {
    Log::OnMessage().Remove(this, &LogglyLogs::HandleLog);
}

}
