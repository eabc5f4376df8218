#pragma once

#include "meta/notifications/scheduled/ScheduledNotificationsConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

/// Keeps the reminders that are scheduled on the device in line with a fresh plan of the next days: those already
/// scheduled stay, those no longer planned are cancelled, and the new days are scheduled.
class ScheduledNotificationsComponent final
    : public ProfileComponentWithModel<ScheduledNotificationsComponent, ScheduledNotificationsConfig> {
public:
    /// One scheduled reminder; its timestamp is also its id on the device.
    struct Entry {
        int Id = 0;         ///< The id of the configuration's entry.
        int Timestamp = 0;  ///< Local time in seconds since 1970, read as if it were UTC.
    };

    /// Saved under "ScheduledNotifications".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<Entry> Scheduled;
    };

    /// Local time as a timestamp, rounded to the nearest second.
    static int ToTimestamp(engine::DateTime local);

    void GameStart() override;
    void BeforeMainMenuLoaded() override;
    void ReturnAfterLongPause() override;

    void Refresh();
    void CancelAll();
    const std::vector<Entry>& Scheduled() const { return Data().Scheduled; }

private:
    bool IsPlanAlive(int now) const;
    void Schedule(const ScheduledNotificationsConfig::PlannedNotification& planned);
};

}
