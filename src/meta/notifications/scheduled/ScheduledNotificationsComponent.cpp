/*
 * Brings the reminders on the device in line with the configuration's plan and remembers them in
 * the profile. GameStart first drops a saved list that the device no longer backs; Refresh, run
 * before the main menu loads and after a long pause, then compares the list with a new plan. The
 * local timestamp ties both sides together, because it is also the id used to cancel a reminder.
 */
#include "meta/notifications/scheduled/ScheduledNotificationsComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/notifications/LocalNotifications.h"
#include "presentation/localisation/Localization.h"

#include <cmath>

namespace game {

DESCRIBE(ScheduledNotificationsComponent::Entry) {
    FIELD(Id);
    FIELD(Timestamp);
}

DESCRIBE(ScheduledNotificationsComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Scheduled);
}

PROFILE_COMPONENT_WITH_MODEL(ScheduledNotifications, ScheduledNotificationsComponent, "ScheduledNotifications");

int ScheduledNotificationsComponent::ToTimestamp(engine::DateTime local) {
    return static_cast<int>(std::lround((local - engine::DateTime::UnixEpoch()).TotalSeconds()));
}

void ScheduledNotificationsComponent::GameStart() {
    if (IsPlanAlive(ToTimestamp(engine::DateTime::Now()))) {
        return;
    }
    // The device lost what was scheduled, as after a reinstall with a restored profile: plan everything anew.
    LocalNotifications::CancelAllNotifications();
    Data().Scheduled.clear();
}

bool ScheduledNotificationsComponent::IsPlanAlive(int now) const {
    // The first future entry in list order stands for the whole list. When no entry lies in the
    // future the answer is false, and GameStart clears what is left.
    for (const Entry& entry : Data().Scheduled) {
        if (entry.Timestamp > now) {
            return LocalNotifications::IsNotificationScheduled(entry.Timestamp);
        }
    }
    return false;
}

void ScheduledNotificationsComponent::BeforeMainMenuLoaded() {
    Refresh();
}

void ScheduledNotificationsComponent::ReturnAfterLongPause() {
    Refresh();
}

void ScheduledNotificationsComponent::Refresh() {
    const engine::DateTime now = engine::DateTime::Now();
    const int current = ToTimestamp(now);
    const bool allowed = LocalNotifications::GetPermissionStatus() == PermissionStatus::Allowed;
    if (!LocalNotifications::Enabled || !allowed || !Config()) {
        CancelAll();
        return;
    }
    std::vector<ScheduledNotificationsConfig::PlannedNotification> plan = Config()->PlanScheduledNotifications(now);
    std::vector<Entry>& scheduled = Data().Scheduled;
    // Walks from the back so that an erase shifts only entries already visited.
    for (int index = static_cast<int>(scheduled.size()) - 1; index >= 0; --index) {
        // A copy, because the erase below would invalidate a reference that the cancel still
        // needs.
        const Entry entry = scheduled[index];
        const auto same = [&entry](const ScheduledNotificationsConfig::PlannedNotification& planned) {
            return planned.Id == entry.Id && ToTimestamp(planned.Time) == entry.Timestamp;
        };
        const auto planned = std::find_if(plan.begin(), plan.end(), same);
        if (entry.Timestamp > current && planned != plan.end()) {
            // Removing the match leaves in the plan only what is not on the device yet.
            plan.erase(planned);
            continue;
        }
        scheduled.erase(scheduled.begin() + index);
        if (entry.Timestamp > current) {
            // Cancelling comes before scheduling: if entry 3 at noon gives way to entry 5 at the
            // same noon, both share one device id, and a later cancel would remove the new
            // reminder.
            LocalNotifications::CancelNotification(entry.Timestamp);
        }
    }
    for (const ScheduledNotificationsConfig::PlannedNotification& planned : plan) {
        Schedule(planned);
    }
}

void ScheduledNotificationsComponent::Schedule(const ScheduledNotificationsConfig::PlannedNotification& planned) {
    const int timestamp = ToTimestamp(planned.Time);
    LocalNotifications::ScheduleNotification(timestamp, Localization::Get(planned.Text), timestamp,
                                             Config()->ScheduledChanel, Config()->ScheduledSmallIcon,
                                             Config()->ScheduledLargeIcon);
    Data().Scheduled.push_back({planned.Id, timestamp});
}

void ScheduledNotificationsComponent::CancelAll() {
    for (const Entry& entry : Data().Scheduled) {
        LocalNotifications::CancelNotification(entry.Timestamp);
    }
    Data().Scheduled.clear();
}

}
