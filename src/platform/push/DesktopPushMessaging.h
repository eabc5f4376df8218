#pragma once

#include "platform/push/PushMessaging.h"

namespace platform {

/// The desktop's push service. It issues a registration token of its own, made once from random bytes and kept in the
/// preferences, so that the token stays the same from one run to the next as a phone's does. The preference under
/// ModeKey tells it to behave as a phone without the service ("Unavailable") or as one whose token request fails
/// ("NoToken"). It answers at once, on the caller's thread.
class DesktopPushMessaging final : public PushMessaging {
public:
    static constexpr const char* ModeKey = "PushMessagingMode";
    static constexpr const char* TokenKey = "PushMessagingToken";
    /// Random bytes in a token; it is written as twice as many hexadecimal digits.
    static constexpr int TokenBytes = 32;

    bool AppCreated = false;
    bool ReportsFatal = false;
    int TokenRequests = 0;

    void CheckAndFixDependencies(std::function<void(DependencyStatus status)> onChecked) override;
    void CreateDefaultApp() override;
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    void GetToken(std::function<void(const std::string& token)> onToken) override;

private:
    /// The stored token; made and stored on the first call.
    static std::string IssuedToken();
};

}
