#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "meta/notifications/ILocalNotificationImplementation.h"
#include "meta/notifications/LocalNotificationConfig.h"
#include "meta/notifications/PermissionStatus.h"

#include <functional>
#include <vector>

namespace game {

/// The game's local notifications: one platform implementation behind a static facade, and the player's permission,
/// kept in the preferences and synchronised with the system.
class LocalNotifications final : public Component {
public:
    using PermissionStatus = game::PermissionStatus;

    static constexpr const char* StatusKey = "LocalNotificationsStatus";
    static constexpr int FirstCustomNotificationId = 1000000;

    LocalNotificationConfig Config;

    static Ref<ILocalNotificationImplementation> Implementation;
    static bool Enabled;
    static std::vector<int> CustomNotificationIds;
    static int NextCustomNotificationId;
    static Event<PermissionStatus>& OnPermissionStatusChanged();

    /// The facade component of the scene, or none.
    static Handle<LocalNotifications> Instance();

    static PermissionStatus GetPermissionStatus();
    /// The same stored status.
    static PermissionStatus NativePermissionStatus() { return GetPermissionStatus(); }
    static void SetPermissionStatus(PermissionStatus status);
    static void SyncPermissionStatus();
    static void RequestNotificationPermission(std::function<void(PermissionStatus)> onComplete);
    static void RequestPermissionOnStart();
    static void RequestPermissionOnDayChange();
    /// The time is the local time in seconds since 1970.
    static void ScheduleNotification(int id, const std::string& text, std::int64_t time, const std::string& chanel,
                                     const std::string& smallIcon, const std::string& largeIcon);
    static void CancelNotification(int id);
    static void CancelAllNotifications();
    static bool IsNotificationScheduled(int id);

    void AddCustomNotification(const std::string& text, int minutes);
    void RemoveAllCustomNotifications();
    void RequestExactScheduling();
    void RequestIgnoreBatteryOptimizations();

private:
    /// Asks for the permission when the condition is set and met and the player was never asked.
    static void RequestPermissionWhen(const Ref<IStaticCondition>& condition);

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
