/*
 * Routes static notification calls to one platform implementation and keeps the player's
 * permission status. The first component to start creates the implementation, hands it the
 * configuration and synchronises the stored status; until then scheduling and cancelling are
 * ignored and IsNotificationScheduled answers false. Requests and system changes both end in
 * SetPermissionStatus, which stores the status and raises the event. Custom notifications take ids
 * from their own counter, so that they can be cancelled as a group.
 */
#include "meta/notifications/LocalNotifications.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/format/DateTime.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/notifications/LocalNotificationsDesktop.h"

namespace game {

DESCRIBE(LocalNotifications, Component) {
    FIELD(Config);
}

Ref<ILocalNotificationImplementation> LocalNotifications::Implementation;
bool LocalNotifications::Enabled = false;
std::vector<int> LocalNotifications::CustomNotificationIds;
int LocalNotifications::NextCustomNotificationId = FirstCustomNotificationId;
static Handle<LocalNotifications> instance;

ON_RESET {
    LocalNotifications::Implementation = {};
    LocalNotifications::Enabled = false;
    LocalNotifications::CustomNotificationIds.clear();
    LocalNotifications::NextCustomNotificationId = LocalNotifications::FirstCustomNotificationId;
    instance = {};
}

Event<PermissionStatus>& LocalNotifications::OnPermissionStatusChanged() {
    static Event<PermissionStatus> event;
    return event;
}

Handle<LocalNotifications> LocalNotifications::Instance() {
    return instance;
}

void LocalNotifications::WhenCreated() {
    // The first component created stays the instance. A later one leaves it alone, which is why
    // WhenDestroyed compares before clearing.
    if (!instance) {
        instance = this;
    }
}

void LocalNotifications::WhenDestroyed() {
    if (instance.Get() == this) {
        instance = {};
    }
}

void LocalNotifications::WhenStarted() {
    // Implementation is static and WhenDestroyed does not clear it, so a component started later
    // keeps the existing one, together with the configuration it was given.
    if (Implementation) {
        engine::Log::Error("LocalNotifications already exists");
        return;
    }
    // The desktop build takes the place of the phone's notification service.
    Implementation = New<LocalNotificationsDesktop>();
    // The configuration must be in place before Start, which registers the channels from it.
    Implementation->Config = Config;
    Implementation->Start();
    SyncPermissionStatus();
}

PermissionStatus LocalNotifications::GetPermissionStatus() {
    return static_cast<PermissionStatus>(engine::Preferences::GetInt(StatusKey, 0));
}

void LocalNotifications::SetPermissionStatus(PermissionStatus status) {
    engine::Preferences::SetInt(StatusKey, static_cast<int>(status));
    engine::Preferences::Flush();
    // Raised after the write, so a listener that calls GetPermissionStatus reads the new value. It
    // is raised even when the status is the same as before.
    OnPermissionStatusChanged().Raise(status);
}

void LocalNotifications::SyncPermissionStatus() {
    if (!Implementation) {
        return;
    }
    const std::optional<PermissionStatus> system = Implementation->GetSystemPermissionStatus();
    if (!system) {
        return;
    }
    const PermissionStatus stored = GetPermissionStatus();
    // A stored block for the app is sticky: no system answer lifts it here, only a direct
    // SetPermissionStatus or a new request does.
    if (stored == PermissionStatus::NotificationsBlockedForApp || stored == *system) {
        return;
    }
    // A system refusal does not count as an answer while the player was never asked: stored 0 with
    // system 2 stays 0, so the automatic requests may still ask. Stored 0 with system 1 becomes 1,
    // and they no longer do.
    if (stored == PermissionStatus::NotRequested && *system != PermissionStatus::Allowed) {
        return;
    }
    engine::Log::Info("Notification status synced with system: " + std::to_string(static_cast<int>(stored)) + " -> " +
                      std::to_string(static_cast<int>(*system)));
    SetPermissionStatus(*system);
}

void LocalNotifications::RequestNotificationPermission(std::function<void(PermissionStatus)> onComplete) {
    if (!Implementation) {
        if (onComplete) {
            // The caller still gets an answer, but nothing is stored and no event is raised.
            onComplete(PermissionStatus::NotRequested);
        }
        return;
    }
    // The status is stored and announced before the caller's own callback runs, so both views
    // agree by then.
    Implementation->RequestNotificationPermission([onComplete](PermissionStatus status) {
        SetPermissionStatus(status);
        engine::Log::Info("Notification status: " + std::to_string(static_cast<int>(status)));
        if (onComplete) {
            onComplete(status);
        }
    });
}

void LocalNotifications::RequestPermissionOnStart() {
    if (Implementation) {
        RequestPermissionWhen(Implementation->Config.CanRequestPermissionOnStart);
    }
}

void LocalNotifications::RequestPermissionOnDayChange() {
    if (Implementation) {
        RequestPermissionWhen(Implementation->Config.CanRequestPermissionOnDayChange);
    }
}

void LocalNotifications::RequestPermissionWhen(const Ref<IStaticCondition>& condition) {
    // The condition is evaluated last, and only while the stored status is still NotRequested.
    if (!condition || GetPermissionStatus() != PermissionStatus::NotRequested || !condition->IsMet()) {
        return;
    }
    RequestNotificationPermission({});
}

void LocalNotifications::ScheduleNotification(int id, const std::string& text, std::int64_t time,
                                              const std::string& chanel, const std::string& smallIcon,
                                              const std::string& largeIcon) {
    if (Implementation) {
        Implementation->ScheduleNotification(id, text, time, chanel, smallIcon, largeIcon);
    }
}

void LocalNotifications::CancelNotification(int id) {
    if (Implementation) {
        Implementation->CancelNotification(id);
    }
}

void LocalNotifications::CancelAllNotifications() {
    if (Implementation) {
        Implementation->CancelAllNotifications();
    }
}

bool LocalNotifications::IsNotificationScheduled(int id) {
    return Implementation && Implementation->IsNotificationScheduled(id);
}

void LocalNotifications::AddCustomNotification(const std::string& text, int minutes) {
    // Ids count up from FirstCustomNotificationId and are not reused after a removal; only a reset
    // starts the count over.
    const int id = NextCustomNotificationId++;
    CustomNotificationIds.push_back(id);
    const std::int64_t now = DateTimeExtensions::ToUnixTimestamp(engine::DateTime::Now());
    const std::string chanel = Config.Chanels.empty() ? std::string() : Config.Chanels.front().Id;
    // The minutes are widened before the multiplication, so a large value cannot overflow int. For
    // example, 90 minutes gives now + 5400. Without configured channels the channel id is empty.
    ScheduleNotification(id, text, now + static_cast<std::int64_t>(minutes) * 60, chanel, "", "");
}

void LocalNotifications::RemoveAllCustomNotifications() {
    for (const int id : CustomNotificationIds) {
        CancelNotification(id);
    }
    CustomNotificationIds.clear();
}

void LocalNotifications::RequestExactScheduling() {
    if (Implementation) {
        Implementation->RequestExactScheduling();
    }
}

void LocalNotifications::RequestIgnoreBatteryOptimizations() {
    if (Implementation) {
        Implementation->RequestIgnoreBatteryOptimizations();
    }
}

}
