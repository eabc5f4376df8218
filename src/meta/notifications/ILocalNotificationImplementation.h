#pragma once

#include "engine/object/Object.h"
#include "meta/notifications/LocalNotificationConfig.h"
#include "meta/notifications/PermissionStatus.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

/// What the notifications facade asks of a platform; every operation but the configuration has a harmless default.
class ILocalNotificationImplementation : public virtual Object {
public:
    LocalNotificationConfig Config;

    virtual void Start() {}
    virtual void RequestExactScheduling() {}
    virtual void RequestIgnoreBatteryOptimizations() {}
    /// The time is the local time in seconds since 1970.
    virtual void ScheduleNotification(int id, const std::string& text, std::int64_t time, const std::string& chanel,
                                      const std::string& smallIcon, const std::string& largeIcon) {}
    virtual void CancelNotification(int id) {}
    virtual void CancelAllNotifications() {}
    virtual bool IsNotificationScheduled(int id) const { return false; }
    virtual void RequestNotificationPermission(std::function<void(PermissionStatus)> onComplete) {
        if (onComplete) {
            onComplete(PermissionStatus::NotificationsBlockedForApp);
        }
    }
    virtual std::optional<PermissionStatus> GetSystemPermissionStatus() const { return std::nullopt; }
};

/// Runs without a device: takes every default.
class LocalNotificationsEditor final : public ILocalNotificationImplementation {};

}
