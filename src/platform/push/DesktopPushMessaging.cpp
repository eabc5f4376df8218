#include "platform/push/DesktopPushMessaging.h"

namespace platform {

void DesktopPushMessaging::CheckAndFixDependencies(std::function<void(DependencyStatus status)> onChecked) {
    onChecked(Status);
}

void DesktopPushMessaging::CreateDefaultApp() {
    AppCreated = true;
}

void DesktopPushMessaging::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    ReportsFatal = fatal;
}

void DesktopPushMessaging::GetToken(std::function<void(const std::string& token)> onToken) {
    ++TokenRequests;
    onToken(Token);
}

}
