#pragma once

#include "engine/object/Ref.h"

#include <functional>
#include <string>

namespace platform {

/// The phone's push-messaging and crash-reporting service. Every answer arrives later, on the main thread, as the
/// service's own SDK delivers it.
class PushMessaging : public virtual engine::Object {
public:
    /// Whether the service's dependencies are on the device; "available" is the only success.
    enum class DependencyStatus { Available, Unavailable, UnavailableUpdateRequired, UnavailableDisabled };

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus status)> onChecked) = 0;
    /// Makes the service's default app; legal after a check answered Available.
    virtual void CreateDefaultApp() = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    /// The device's push registration token; an empty text when the service could not get one.
    virtual void GetToken(std::function<void(const std::string& token)> onToken) = 0;

    /// The installed service; a DesktopPushMessaging until another is installed.
    static PushMessaging& Current();
    static void Install(engine::Ref<PushMessaging> service);
};

}
