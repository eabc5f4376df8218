/*
 * Answers push requests locally by calling each callback before the method returns, so a caller
 * must be ready for its callback to run inside the call. The mode is read from the preferences on
 * every request, which lets a change take effect without a restart.
 */
#include "platform/push/DesktopPushMessaging.h"

#include "engine/storage/Preferences.h"

#include <random>

namespace platform {

namespace {

std::string Mode() {
    return engine::Preferences::GetString(DesktopPushMessaging::ModeKey, "");
}

std::string RandomHex(int bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device device;
    std::string text;
    for (int index = 0; index < bytes; ++index) {
        const unsigned value = device() & 0xFFu;
        text += digits[value >> 4];
        text += digits[value & 0xFu];
    }
    return text;
}

}

void DesktopPushMessaging::CheckAndFixDependencies(std::function<void(DependencyStatus status)> onChecked) {
    onChecked(Mode() == "Unavailable" ? DependencyStatus::Unavailable : DependencyStatus::Available);
}

void DesktopPushMessaging::CreateDefaultApp() {
    AppCreated = true;
}

void DesktopPushMessaging::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    ReportsFatal = fatal;
}

void DesktopPushMessaging::GetToken(std::function<void(const std::string& token)> onToken) {
    // Counted before the mode is looked at, so failed requests count too.
    ++TokenRequests;
    if (Mode() == "NoToken") {
        onToken("");
        return;
    }
    onToken(IssuedToken());
}

std::string DesktopPushMessaging::IssuedToken() {
    std::string token = engine::Preferences::GetString(TokenKey, "");
    // An empty stored text counts as no token. Clearing the preference therefore makes the next
    // request issue a new one, 64 digits long for 32 bytes.
    if (token.empty()) {
        token = RandomHex(TokenBytes);
        engine::Preferences::SetString(TokenKey, token);
        engine::Preferences::Flush();
    }
    return token;
}

}
