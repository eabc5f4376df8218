/*
 * Builds the plan of coming reminders, at most one for each day of the window from tomorrow on.
 * For each day the season start goes first, then a weekday message, a gift reminder and finally
 * the rotating pool; gift days beyond the window are added after it. The plan depends only on the
 * given time, the configuration, and the conditions and schedule it asks, so a repeated call can
 * be compared with what is already scheduled. ValidateIds keeps the entries' ids distinct for that
 * comparison.
 */
#include "meta/notifications/scheduled/ScheduledNotificationsConfig.h"

#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <set>

namespace game {

using Config = ScheduledNotificationsConfig;

DESCRIBE(ScheduledNotificationsConfig::NotificationEntry) {
    FIELD(Id);
}

DESCRIBE(ScheduledNotificationsConfig::DailyNotificationConfig, ScheduledNotificationsConfig::NotificationEntry) {
    FIELD(DayOfWeek);
    FIELD(Condition).Optional();
    FIELD(Text);
}

DESCRIBE(ScheduledNotificationsConfig::GiftsNotificationConfig, ScheduledNotificationsConfig::NotificationEntry) {
    FIELD(Text);
    FIELD(FirstDayOffset);
    FIELD(IntervalDays);
    FIELD(RepeatCount);
}

DESCRIBE(ScheduledNotificationsConfig::SeasonStartNotificationConfig, ScheduledNotificationsConfig::NotificationEntry) {
    FIELD(Schedule).Optional();
    FIELD(Text);
}

DESCRIBE(ScheduledNotificationsConfig::PoolNotificationConfig, ScheduledNotificationsConfig::NotificationEntry) {
    FIELD(Condition).Optional();
    FIELD(Text);
}

DESCRIBE(ScheduledNotificationsConfig, Asset) {
    FIELD(Notifications);
    FIELD(ScheduledNotificationHour);
    FIELD(ScheduledDaysCount);
    FIELD(ScheduledChanel);
    FIELD(ScheduledSmallIcon);
    FIELD(ScheduledLargeIcon);
    FIELD(DailyNotifications);
    FIELD(SeasonStart).Optional();
    FIELD(Gifts).Optional();
    FIELD(PoolNotifications);
    FIELD(NextId);
}

std::vector<Config::PlannedNotification> Config::PlanScheduledNotifications(engine::DateTime now) const {
    std::vector<PlannedNotification> planned;
    // The plan starts tomorrow even when today's hour is still ahead. With hour 12 and 14 days, a
    // Monday gives Tuesday noon up to the Monday two weeks later.
    const engine::DateTime first = now.Date().AddDays(1).AddHours(ScheduledNotificationHour);
    const std::optional<engine::DateTime> seasonDay = SeasonDay(now);
    const std::vector<int> giftDays = GiftDays();
    const auto isGiftDay = [&giftDays](int day) {
        return std::find(giftDays.begin(), giftDays.end(), day) != giftDays.end();
    };
    for (int day = 1; day <= ScheduledDaysCount; ++day) {
        const engine::DateTime time = first.AddDays(day - 1);
        const NotificationEntry* entry = nullptr;
        std::string text;
        if (seasonDay && time.Date() == *seasonDay) {
            entry = SeasonStart.Get();
            text = SeasonStart->Text;
        } else if (const DailyNotificationConfig* daily = DailyFor(static_cast<int>(time.DayOfWeek()))) {
            entry = daily;
            text = daily->Text;
        } else if (isGiftDay(day)) {
            entry = Gifts.Get();
            text = Gifts->Text;
        } else if (const PoolNotificationConfig* pool = PoolFor(time)) {
            entry = pool;
            text = pool->Text;
        }
        // The first rule that matches owns the day: if a weekday entry has an empty text, the day
        // stays without a message and does not pass to gifts or the pool.
        if (entry != nullptr && !text.empty()) {
            planned.push_back({entry->Id, text, time});
        }
    }
    const engine::DateTime today = now.Date().AddHours(ScheduledNotificationHour);
    // Adds gift days beyond the window, counted from today like those in the loop. Offset 8,
    // interval 7 and count 4 give days 8, 15, 22 and 29; with a window of 14, day 8 is handled
    // above and the other three here, without competing with other messages.
    for (const int day : giftDays) {
        if (day < 1 || day > ScheduledDaysCount) {
            planned.push_back({Gifts->Id, Gifts->Text, today.AddDays(day)});
        }
    }
    return planned;
}

bool Config::GiftsOn() const {
    return Gifts && !Gifts->Text.empty() && Gifts->RepeatCount >= 1 && Gifts->IntervalDays >= 1;
}

std::vector<int> Config::GiftDays() const {
    std::vector<int> days;
    if (!GiftsOn()) {
        return days;
    }
    for (int repeat = 0; repeat < Gifts->RepeatCount; ++repeat) {
        days.push_back(Gifts->FirstDayOffset + repeat * Gifts->IntervalDays);
    }
    return days;
}

std::optional<engine::DateTime> Config::SeasonDay(engine::DateTime now) const {
    if (!SeasonStart || !SeasonStart->Schedule || SeasonStart->Text.empty()) {
        return std::nullopt;
    }
    const int seconds = SeasonStart->Schedule->Seconds();
    if (seconds < 1) {
        return std::nullopt;
    }
    // Only the date is kept, for comparison with the planned day. At 20:00 with 18000 seconds left
    // the moment is 01:00, so the result is tomorrow.
    return now.AddSeconds(seconds).Date();
}

const Config::DailyNotificationConfig* Config::DailyFor(int day) const {
    for (const Ref<DailyNotificationConfig>& daily : DailyNotifications) {
        // The first matching entry in list order wins, so a conditional message must stand before
        // a general one for the same weekday.
        if (daily && daily->DayOfWeek == day && StaticConditionChecker::IsMetSafe(daily->Condition)) {
            return daily.Get();
        }
    }
    return nullptr;
}

const Config::PoolNotificationConfig* Config::PoolFor(engine::DateTime day) const {
    const int count = static_cast<int>(PoolNotifications.size());
    if (count == 0) {
        return nullptr;
    }
    const int key = TimeController::GetDayOfYear(day);
    for (int step = 0; step < count; ++step) {
        // The date picks the starting entry, and unusable ones are passed over with a wrap to the
        // front. Day 100 with 7 entries starts at index 2, then tries 3 to 6, then 0 and 1.
        const Ref<PoolNotificationConfig>& pool = PoolNotifications[(key % count + step) % count];
        if (pool && StaticConditionChecker::IsMetSafe(pool->Condition)) {
            return pool.Get();
        }
    }
    return nullptr;
}

std::vector<Config::NotificationEntry*> Config::AllNotifications() const {
    std::vector<NotificationEntry*> entries;
    for (const Ref<DailyNotificationConfig>& daily : DailyNotifications) {
        if (daily) {
            entries.push_back(daily.Get());
        }
    }
    if (SeasonStart) {
        entries.push_back(SeasonStart.Get());
    }
    if (Gifts) {
        entries.push_back(Gifts.Get());
    }
    for (const Ref<PoolNotificationConfig>& pool : PoolNotifications) {
        if (pool) {
            entries.push_back(pool.Get());
        }
    }
    return entries;
}

std::vector<std::string> Config::GetChanelIds() const {
    return Notifications.ChanelIds();
}

std::vector<std::string> Config::GetIcons() const {
    return Notifications.IconIds();
}

void Config::ValidateIds() {
    std::set<int> seen;
    for (NotificationEntry* entry : AllNotifications()) {
        // The first holder of a positive id keeps it. From NextId 0, the ids 3, 0, 3 become 3, 4,
        // 5. NextId is a described field and only grows here, so numbers it has passed are not
        // handed out again.
        if (entry->Id >= 1 && seen.insert(entry->Id).second) {
            NextId = std::max(NextId, entry->Id);
            continue;
        }
        do {
            ++NextId;
        } while (seen.contains(NextId));
        seen.insert(NextId);
        entry->Id = NextId;
    }
}

}
