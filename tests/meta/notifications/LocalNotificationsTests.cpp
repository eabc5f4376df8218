/*
 * Exercises the static LocalNotifications facade together with the desktop implementation that
 * keeps its notifications in the preferences. Implementation and the stored permission status are
 * static, so each test sets up the state it needs before it calls the facade. The permission tests
 * plug in a stub system, while the store tests spawn the real object and run one frame so that it
 * can start. RestartOn then plays the next start of the game on the same preferences file, which
 * shows what was kept, what was delivered and what was dropped.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/notifications/LocalNotificationsDesktop.h"
#include "meta/notifications/NotificationSchedules.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

/// A system that answers a set permission.
class SystemWith final : public ILocalNotificationImplementation {
public:
    // Empty means that the system gives no answer, and a sync then leaves the stored status as it
    // is.
    std::optional<PermissionStatus> System;

    std::optional<PermissionStatus> GetSystemPermissionStatus() const override { return System; }
};

using Status = PermissionStatus;

class Switch final : public IStaticCondition {
public:
    // The test keeps its own reference after handing the condition to the config, so flipping this
    // changes what the next request sees.
    bool Met = true;
    bool IsMet() override { return Met; }
};

class LocalNotificationsTest : public EngineTest {
protected:
    /// Closes the game and starts it again on the preferences at that path, as the next start on a device does.
    void RestartOn(const std::string& path) {
        engine::Preferences::Close();
        Restart();
        // A fatal assertion leaves only this helper, not the test that called it. That is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(engine::Preferences::Open(path));
        Localization::LoadAtOnce();
        // The preferences must be open before the object is spawned, because the start reads the
        // stored notifications and shows the due ones by the end of the single frame.
        Spawn(R"({ "LocalNotifications": {} })");
        RunFrames(1);
    }
};

TEST_F(LocalNotificationsTest, SyncKeepsWhatThePlayerChose) {
    struct Case {
        Status Stored;
        std::optional<Status> System;
        Status Expected;
    };
    // A block chosen inside the app outlasts a system that allows. NotRequested moves to Allowed
    // but not to Denied, a stored Allowed follows a system denial, and a missing system answer
    // changes nothing.
    const std::vector<Case> cases = {
        {Status::NotificationsBlockedForApp, Status::Allowed, Status::NotificationsBlockedForApp},
        {Status::NotRequested, Status::Denied, Status::NotRequested},
        {Status::NotRequested, Status::Allowed, Status::Allowed},
        {Status::Allowed, Status::Denied, Status::Denied},
        {Status::Allowed, std::nullopt, Status::Allowed},
    };
    for (const Case& test : cases) {
        auto system = New<SystemWith>();
        system->System = test.System;
        LocalNotifications::Implementation = system;
        LocalNotifications::SetPermissionStatus(test.Stored);
        LocalNotifications::SyncPermissionStatus();
        EXPECT_EQ(LocalNotifications::GetPermissionStatus(), test.Expected) << static_cast<int>(test.Stored);
    }
}

TEST_F(LocalNotificationsTest, AsksByItselfOnlyWhenItsConditionHoldsAndNobodyAsked) {
    auto system = New<SystemWith>();
    LocalNotifications::Implementation = system;
    LocalNotifications::SetPermissionStatus(Status::NotRequested);
    // No condition is configured yet, and a missing condition counts as "do not ask" for both
    // triggers.
    LocalNotifications::RequestPermissionOnStart();
    LocalNotifications::RequestPermissionOnDayChange();
    EXPECT_EQ(LocalNotifications::GetPermissionStatus(), Status::NotRequested);

    auto condition = New<Switch>();
    condition->Met = false;
    system->Config.CanRequestPermissionOnDayChange = condition;
    LocalNotifications::RequestPermissionOnDayChange();
    EXPECT_EQ(LocalNotifications::GetPermissionStatus(), Status::NotRequested);
    condition->Met = true;
    // Only the day change condition is set at this point, so the start trigger stays quiet
    // although that condition is met. Each trigger looks at its own condition.
    LocalNotifications::RequestPermissionOnStart();
    EXPECT_EQ(LocalNotifications::GetPermissionStatus(), Status::NotRequested);
    LocalNotifications::RequestPermissionOnDayChange();
    // The system's answer is stored: this one blocks the app, as a system without a permission service does.
    EXPECT_EQ(LocalNotifications::GetPermissionStatus(), Status::NotificationsBlockedForApp);

    system->Config.CanRequestPermissionOnStart = condition;
    // The start condition is now met, but the stored status is no longer NotRequested. Had the
    // request gone out, the status would have become NotificationsBlockedForApp as above.
    LocalNotifications::SetPermissionStatus(Status::Denied);
    LocalNotifications::RequestPermissionOnStart();
    EXPECT_EQ(LocalNotifications::GetPermissionStatus(), Status::Denied);
}

TEST_F(LocalNotificationsTest, WithoutImplementationNothingIsScheduledAndRequestsAnswerNotRequested) {
    std::optional<Status> answer;
    LocalNotifications::RequestNotificationPermission([&](Status status) { answer = status; });
    // The callback has to run before the request returns. The optional would still be empty if it
    // had been skipped, so this also catches a missing answer.
    EXPECT_EQ(answer, Status::NotRequested);
    LocalNotifications::ScheduleNotification(7, "hello", 4102444800, "", "", "");
    EXPECT_FALSE(LocalNotifications::IsNotificationScheduled(7));
}

TEST_F(LocalNotificationsTest, DesktopStoreOutlivesARestartAndDropsWhatFellDue) {
    const std::string path = TemporaryFolder() + "/prefs.db";
    ASSERT_TRUE(engine::Preferences::Open(path));
    Spawn(R"({ "LocalNotifications": {} })");
    RunFrames(1);
    // Times are Unix seconds: 4102444800 is the start of the year 2100 and stays pending, while
    // 1000 lies in 1970 and is due at once.
    LocalNotifications::ScheduleNotification(1, "later", 4102444800, "reminders", "", "");
    LocalNotifications::ScheduleNotification(2, "past", 1000, "reminders", "", "");
    // Scheduling id 1 again replaces the first entry, so the store holds one "later again" after
    // the restart and not two entries.
    LocalNotifications::ScheduleNotification(1, "later again", 4102444800, "reminders", "", "");
    // Written out before the restart, which reads everything back from the file at this path.
    engine::Preferences::Flush();
    ASSERT_NO_FATAL_FAILURE(RestartOn(path));
    EXPECT_TRUE(LocalNotifications::IsNotificationScheduled(1));
    const auto scheduled = LocalNotificationsDesktop::Load();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled.front().Text, "later again");
    // The cast gives null if the spawned facade picked another implementation, hence the check
    // before Delivered is used.
    const auto* desktop = dynamic_cast<LocalNotificationsDesktop*>(LocalNotifications::Implementation.Get());
    ASSERT_NE(desktop, nullptr);
    ASSERT_EQ(desktop->Delivered().size(), 1u);
    EXPECT_EQ(desktop->Delivered().front().Text, "past");
    LocalNotifications::CancelAllNotifications();
    engine::Preferences::Close();
}

TEST_F(LocalNotificationsTest, WhatFellDueWhileClosedIsShownOnceOnTheNextStartOldestFirst) {
    const std::string path = TemporaryFolder() + "/prefs.db";
    ASSERT_TRUE(engine::Preferences::Open(path));
    Spawn(R"({ "LocalNotifications": {} })");
    RunFrames(1);
    EXPECT_FALSE(SystemMessageUI::CurrentBox);
    // Scheduled with the later time first, so the order in the box can only come from sorting by
    // time.
    LocalNotifications::ScheduleNotification(3, "second", 2000, "reminders", "", "");
    LocalNotifications::ScheduleNotification(4, "first", 1000, "reminders", "", "");
    LocalNotifications::ScheduleNotification(5, "not yet", 4102444800, "reminders", "", "");
    engine::Preferences::Flush();
    ASSERT_NO_FATAL_FAILURE(RestartOn(path));
    ASSERT_TRUE(SystemMessageUI::CurrentBox);
    // All due texts share one box, split by a blank line: time 1000 comes before 2000, and the
    // entry for 2100 is left out.
    EXPECT_EQ(SystemMessageUI::CurrentBox->MessageText->GetText(), "first\n\nsecond");
    // Answers the box before the second restart, so a box found after it would have to be a new
    // one.
    SystemMessageUI::CurrentBox->YesClick();
    ASSERT_NO_FATAL_FAILURE(RestartOn(path));
    EXPECT_FALSE(SystemMessageUI::CurrentBox);
    EXPECT_FALSE(LocalNotifications::IsNotificationScheduled(1));
    engine::Preferences::Close();
}

TEST_F(LocalNotificationsTest, ASecondFacadeOnlyReports) {
    Spawn(R"({ "LocalNotifications": {} })");
    Spawn(R"({ "LocalNotifications": {} })");
    // Both objects exist before the frame runs. The second one finds the first in place and logs
    // the error instead of taking over.
    RunFrames(1);
    EXPECT_TRUE(TakeError("LocalNotifications already exists"));
}

}

}

namespace game {

namespace {

TEST_F(LocalNotificationsTest, SchedulesGiveSecondsFromNow) {
    LocalNotificationSchedules::OffsetDays days;
    days.Days = 2;
    // 2 days x 86400 seconds = 172800.
    EXPECT_EQ(days.Seconds(), 172800);
    LocalNotificationSchedules::ExactTime past;
    past.Date = "2000-01-01 10:00:00";
    // A date that has passed gives a negative offset and is not raised to zero, so a caller can
    // tell it from the unreadable date below, which gives exactly 0.
    EXPECT_LT(past.Seconds(), 0);
    LocalNotificationSchedules::ExactTime unreadable;
    unreadable.Date = "soon";
    EXPECT_EQ(unreadable.Seconds(), 0);
}

}

}
