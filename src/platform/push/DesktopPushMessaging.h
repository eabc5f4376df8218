#pragma once

#include "platform/push/PushMessaging.h"

#include <vector>

namespace platform {

/// A desktop has no push service: the dependency check answers Unavailable. Told otherwise, it acts as a phone would,
/// handing out Token, so that the game's side can be seen working. It answers at once, on the caller's thread.
class DesktopPushMessaging final : public PushMessaging {
public:
    DependencyStatus Status = DependencyStatus::Unavailable;
    std::string Token = "desktop-push-token";
    bool AppCreated = false;
    bool ReportsFatal = false;
    int TokenRequests = 0;

    void CheckAndFixDependencies(std::function<void(DependencyStatus status)> onChecked) override;
    void CreateDefaultApp() override;
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    void GetToken(std::function<void(const std::string& token)> onToken) override;
};

}
