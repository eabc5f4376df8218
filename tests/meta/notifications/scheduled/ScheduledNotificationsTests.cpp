/*
 * Covers the two halves of scheduled notifications. The plan tests give
 * ScheduledNotificationsConfig a date and look at the list it returns, with no engine running. The
 * component tests run a whole profile under a pinned clock, where Refresh turns the plan into
 * entries of the LocalNotifications facade and keeps its own list of them. Those tests compare the
 * component's list with the desktop store, because the two must agree after each Refresh or
 * GameStart.
 */
#include "engine/format/DateTime.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/notifications/LocalNotificationsDesktop.h"
#include "meta/notifications/scheduled/ScheduledNotificationsComponent.h"
#include "meta/notifications/scheduled/ScheduledNotificationsConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

using engine::DateTime;
using Config = ScheduledNotificationsConfig;

class Switch final : public IStaticCondition {
public:
    bool Met = true;
    bool IsMet() override { return Met; }
};

/// Monday 2 March 2026, 10:00.
DateTime Monday() {
    return DateTime(2026, 3, 2, 10, 0, 0);
}

Ref<Config::GiftsNotificationConfig> Gift() {
    auto gifts = New<Config::GiftsNotificationConfig>();
    gifts->Id = 4;
    gifts->Text = "gift";
    return gifts;
}

Ref<Config::PoolNotificationConfig> Pool(int id) {
    auto pool = New<Config::PoolNotificationConfig>();
    pool->Id = id;
    pool->Text = "pool" + std::to_string(id);
    return pool;
}

// Compares calendar dates, so the time of day does not matter: from 2 March 10:00 to 10 March
// 12:00 is 8. It also checks that each entry falls on hour 12.
std::vector<int> DaysAfter(const std::vector<Config::PlannedNotification>& plan, DateTime now) {
    std::vector<int> days;
    for (const auto& planned : plan) {
        days.push_back(static_cast<int>((planned.Time.Date() - now.Date()).TotalDays()));
        EXPECT_EQ(planned.Time.Hour(), 12);
    }
    return days;
}

TEST(ScheduledNotificationsPlanTest, GiftsFallOnTheirDaysInsideAndBeyondTheWindow) {
    Config config;
    config.Gifts = Gift();
    const auto plan = config.PlanScheduledNotifications(Monday());
    // With the default settings the first gift comes after 8 days and the rest at steps of 7, here
    // 10, 17, 24 and 31 March. The daily window covers 14 days, so only the first lies inside it.
    EXPECT_EQ(DaysAfter(plan, Monday()), (std::vector<int>{8, 15, 22, 29}));
    EXPECT_EQ(plan[0].Text, "gift");

    config.Gifts->FirstDayOffset = 0;
    config.Gifts->RepeatCount = 1;
    const auto today = config.PlanScheduledNotifications(DateTime(2026, 3, 2, 20, 0, 0));
    ASSERT_EQ(today.size(), 1u);
    // Offset 0 means today. The plan keeps noon even though it is already 20:00, so planning
    // itself does not drop hours that have passed.
    EXPECT_EQ(today[0].Time, DateTime(2026, 3, 2, 12, 0, 0));
}

TEST(ScheduledNotificationsPlanTest, SeasonDayReplacesOnlyInsideTheWindow) {
    Config config;
    config.PoolNotifications = {Pool(5)};
    config.SeasonStart = New<Config::SeasonStartNotificationConfig>();
    config.SeasonStart->Id = 3;
    config.SeasonStart->Text = "season";
    auto offset = New<LocalNotificationSchedules::OffsetDays>();
    config.SeasonStart->Schedule = offset;
    const auto textsFor = [&config](int days) {
        // The cast holds because Schedule was set to an OffsetDays just above. The object is
        // changed in place, so each call plans with a new day.
        static_cast<LocalNotificationSchedules::OffsetDays&>(*config.SeasonStart->Schedule).Days = days;
        std::vector<std::string> texts;
        for (const auto& planned : config.PlanScheduledNotifications(Monday())) {
            texts.push_back(planned.Text);
        }
        return texts;
    };
    const auto third = textsFor(3);
    // The pool alone fills all 14 days. The count stays 14 with the season day in it, so that
    // entry replaces the pool's and is not added to it.
    ASSERT_EQ(third.size(), 14u);
    // Index 0 is tomorrow, so index 2 is the third day.
    EXPECT_EQ(third[2], "season");
    EXPECT_EQ(std::count(third.begin(), third.end(), "season"), 1);
    // The window starts tomorrow, so 0 (today) lies before it and 20 lies past its 14 days.
    // Neither gets a season entry.
    for (const int days : {0, 20}) {
        const auto texts = textsFor(days);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "season"), 0) << days;
    }
}

TEST(ScheduledNotificationsPlanTest, UnmetWeekdayLetsGiftsAndPoolDecide) {
    Config config;
    config.ScheduledDaysCount = 8;
    config.Gifts = Gift();
    config.PoolNotifications = {Pool(5)};
    auto closed = New<Switch>();
    closed->Met = false;
    auto tuesday = New<Config::DailyNotificationConfig>();
    tuesday->Id = 1;
    tuesday->DayOfWeek = 2;
    tuesday->Text = "tuesday";
    tuesday->Condition = closed;
    config.DailyNotifications = {tuesday};
    const auto plan = config.PlanScheduledNotifications(Monday());
    // Eight days of the window, the first gift among them on day 8, plus the three gifts on days
    // 15, 22 and 29 beyond it: 8 + 3 = 11.
    ASSERT_EQ(plan.size(), 11u);
    // Index 0 is Tuesday 3 March and index 7 is Tuesday 10 March. While the weekday entry is
    // closed, the gift comes before the pool, and the pool fills the day without a gift.
    EXPECT_EQ(plan[0].Text, "pool5");
    EXPECT_EQ(plan[7].Text, "gift");
    closed->Met = true;
    // Once its condition is met the weekday entry wins on both Tuesdays, even over the gift. The
    // condition is read at each planning, not stored with the plan.
    EXPECT_EQ(config.PlanScheduledNotifications(Monday())[0].Text, "tuesday");
    EXPECT_EQ(config.PlanScheduledNotifications(Monday())[7].Text, "tuesday");
}

TEST(ScheduledNotificationsPlanTest, PoolRotatesByDayKeyAndSkipsUnmetEntries) {
    Config config;
    config.ScheduledDaysCount = 2;
    config.PoolNotifications = {Pool(5), Pool(6), Pool(7)};
    const DateTime dayNinetyNine = DateTime(2026, 1, 1, 8, 0, 0).AddDays(98);  // Day key 1099 + 1 tomorrow.
    const auto plan = config.PlanScheduledNotifications(dayNinetyNine);
    ASSERT_EQ(plan.size(), 2u);
    // 1100 % 3 = 2 picks the third entry, id 7, and the next day 1101 % 3 = 0 wraps round to id 5.
    EXPECT_EQ(plan[0].Id, 5 + 1100 % 3);
    EXPECT_EQ(plan[1].Id, 5 + 1101 % 3);
    auto closed = New<Switch>();
    closed->Met = false;
    config.PoolNotifications[1100 % 3]->Condition = closed;
    // With index 2 closed the search moves one entry on and wraps to index 0, so tomorrow gets id
    // 5 instead of 7.
    EXPECT_EQ(config.PlanScheduledNotifications(dayNinetyNine)[0].Id, 5 + (1100 + 1) % 3);
}

TEST(ScheduledNotificationsPlanTest, ValidationGivesFreshIdsToMissingAndRepeatedOnes) {
    Config config;
    config.PoolNotifications = {Pool(5), Pool(5), Pool(0)};
    config.Gifts = Gift();
    // Ids are unique across gifts and pool together. The first holder of 5 keeps it, the second
    // gets 6, and 0 counts as missing and gets 7. NextId ends on the last id handed out.
    config.ValidateIds();
    EXPECT_EQ(config.Gifts->Id, 4);
    EXPECT_EQ(config.PoolNotifications[0]->Id, 5);
    EXPECT_EQ(config.PoolNotifications[1]->Id, 6);
    EXPECT_EQ(config.PoolNotifications[2]->Id, 7);
    EXPECT_EQ(config.NextId, 7);
}

class ScheduledNotificationsComponentTest : public EngineTest {
protected:
    ScheduledNotificationsComponentTest() {
        Localization::LoadAtOnce();
        // The clock is pinned before the profile is built, so every plan in these tests starts
        // from the same Monday.
        DateTime::SetClock([] { return Monday(); });
        Spawn(R"({ "LocalNotifications": { "Config": { "Chanels": [ { "Id": "reminders" } ] } } })");
        RunFrames(1);
        LocalNotifications::Enabled = true;
        LocalNotifications::SetPermissionStatus(PermissionStatus::Allowed);
        // The name matches the channel in the spawned config. The profile shares this Settings
        // object, so tests can change it later and need no new profile.
        Settings->ScheduledChanel = "reminders";
        Settings->PoolNotifications = {Pool(5)};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Settings});
        Profile->Load();
    }
    // The clock is static and would otherwise stay on that Monday for later tests.
    ~ScheduledNotificationsComponentTest() override { DateTime::SetClock({}); }

    ScheduledNotificationsComponent& Component() const { return Profile->ScheduledNotifications(); }

    Ref<Config> Settings = New<Config>();
    Ref<PlayerProfile> Profile;
};

TEST_F(ScheduledNotificationsComponentTest, RefreshKeepsWhatIsScheduledAndFollowsTheConfig) {
    Component().Refresh();
    ASSERT_EQ(Component().Scheduled().size(), 14u);
    const auto stored = LocalNotificationsDesktop::Load();
    ASSERT_EQ(stored.size(), 14u);
    // A notification's id is its own time as a timestamp, so the first one is Tuesday noon. This
    // lets a refresh match planned entries with stored ones.
    EXPECT_EQ(stored[0].Id, ScheduledNotificationsComponent::ToTimestamp(DateTime(2026, 3, 3, 12, 0, 0)));
    EXPECT_EQ(stored[0].Chanel, "reminders");

    // The same plan gives the same ids, so a second refresh adds no duplicates.
    Component().Refresh();
    EXPECT_EQ(LocalNotificationsDesktop::Load().size(), 14u);
    EXPECT_EQ(Component().Scheduled()[0].Timestamp, stored[0].Id);

    // A new hour gives every entry a new timestamp and thus a new id. The noon entries have to be
    // cancelled, or the store would hold 28.
    Settings->ScheduledNotificationHour = 9;
    Component().Refresh();
    const auto moved = LocalNotificationsDesktop::Load();
    ASSERT_EQ(moved.size(), 14u);
    for (const auto& notification : moved) {
        EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(static_cast<double>(notification.Time)).Hour(), 9);
    }
}

TEST_F(ScheduledNotificationsComponentTest, DeniedOrDisabledCancelsEverything) {
    Component().Refresh();
    LocalNotifications::SetPermissionStatus(PermissionStatus::Denied);
    // Losing the permission does more than stop new entries: the refresh also clears the
    // component's list and the stored notifications.
    Component().Refresh();
    EXPECT_TRUE(Component().Scheduled().empty());
    EXPECT_TRUE(LocalNotificationsDesktop::Load().empty());
}

TEST_F(ScheduledNotificationsComponentTest, StartForgetsAPlanThatTheDeviceLost) {
    Component().Refresh();
    // All 14 entries are still in the store, so the start keeps the plan.
    Component().GameStart();
    EXPECT_EQ(Component().Scheduled().size(), 14u);
    // Cancelled through the facade, behind the component's back, so its list still names an entry
    // that the store no longer has.
    LocalNotifications::CancelNotification(Component().Scheduled()[0].Timestamp);
    // One missing entry is enough to give up the whole plan: the start also cancels the other 13,
    // and the next refresh schedules all 14 again.
    Component().GameStart();
    EXPECT_TRUE(Component().Scheduled().empty());
    EXPECT_TRUE(LocalNotificationsDesktop::Load().empty());
    Component().Refresh();
    EXPECT_EQ(LocalNotificationsDesktop::Load().size(), 14u);
}

}

}
