#pragma once

#include "core/interfaces/IStaticCondition.h"
#include "engine/format/DateTime.h"
#include "engine/reflect/Asset.h"
#include "meta/notifications/LocalNotificationConfig.h"
#include "meta/notifications/NotificationSchedules.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The rules of the rolling plan of daily reminders: the hour, how many days ahead, the channel and icons, and the
/// messages by weekday, season start, recurring gift and a rotating pool.
class ScheduledNotificationsConfig final : public Asset {
public:
    /// What every planned message has: an id, positive and unique within the asset.
    class NotificationEntry : public virtual Object {
    public:
        int Id = 0;
    };

    /// A message for one weekday.
    class DailyNotificationConfig final : public NotificationEntry {
    public:
        int DayOfWeek = 0;                ///< Sunday 0 to Saturday 6.
        Ref<IStaticCondition> Condition;  ///< None counts as met.
        std::string Text;                 ///< A localisation key.
    };

    /// A reminder that repeats every few days from some day on.
    class GiftsNotificationConfig final : public NotificationEntry {
    public:
        std::string Text;
        int FirstDayOffset = 8;
        int IntervalDays = 7;
        int RepeatCount = 4;
    };

    /// The announcement on the day a season begins.
    class SeasonStartNotificationConfig final : public NotificationEntry {
    public:
        Ref<LocalNotificationSchedules::ISchedule> Schedule;
        std::string Text;
    };

    /// A message of the rotating pool, for days that nothing else fills.
    class PoolNotificationConfig final : public NotificationEntry {
    public:
        Ref<IStaticCondition> Condition;
        std::string Text;
    };

    /// One day of the plan.
    struct PlannedNotification {
        int Id = 0;
        std::string Text;
        engine::DateTime Time;
    };

    LocalNotificationConfig Notifications;
    int ScheduledNotificationHour = 12;
    int ScheduledDaysCount = 14;
    std::string ScheduledChanel;
    std::string ScheduledSmallIcon;
    std::string ScheduledLargeIcon;
    std::vector<Ref<DailyNotificationConfig>> DailyNotifications;
    Ref<SeasonStartNotificationConfig> SeasonStart;
    Ref<GiftsNotificationConfig> Gifts;
    std::vector<Ref<PoolNotificationConfig>> PoolNotifications;
    int NextId = 0;

    /// The days from tomorrow on, each with the message that its rules give; now is the local date and time.
    std::vector<PlannedNotification> PlanScheduledNotifications(engine::DateTime now) const;
    /// The daily entries, the season start, the gifts and the pool entries, those that are set.
    std::vector<NotificationEntry*> AllNotifications() const;
    std::vector<std::string> GetChanelIds() const;
    std::vector<std::string> GetIcons() const;
    /// Gives every entry without a positive id, or with a repeated one, a new id above the others.
    void ValidateIds();

private:
    bool GiftsOn() const;
    std::vector<int> GiftDays() const;
    std::optional<engine::DateTime> SeasonDay(engine::DateTime now) const;
    const DailyNotificationConfig* DailyFor(int day) const;
    const PoolNotificationConfig* PoolFor(engine::DateTime day) const;
};

}
