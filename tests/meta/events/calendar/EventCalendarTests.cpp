/*
 * Checks the event calendar from the time window up to the launches a profile supplies. Launch
 * times are UTC seconds; the window turns them into local day columns, snapping moves launches
 * onto those columns, the model gathers them into sorted rows, and a bar shows its caption if
 * enough of it is visible. The last fixture builds a profile with one repeating event and checks
 * which launches are collected and which of them can be opened. Helpers give days relative to one
 * fixed Monday, so the expected values can be worked out by hand.
 */
#include "core/services/TimeController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/events/calendar/EventCalendarBarUI.h"
#include "meta/events/calendar/EventCalendarGroupsConfig.h"
#include "meta/events/calendar/EventCalendarModel.h"
#include "meta/events/calendar/EventCalendarWindow.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr std::int32_t Day = 86400;
constexpr std::int32_t Hour = 3600;
/// Monday 16 March 2026, local midnight, in local wall-clock seconds.
constexpr std::int32_t LocalMidnight = 1773619200;
/// A zone two hours ahead of UTC.
constexpr std::int32_t UtcOffset = -2 * Hour;

// Seen from 10:00 local time today, with two days before today and seven columns in all, so the
// window runs from day -2 up to the start of day 5.
EventCalendarWindow Week() {
    return EventCalendarWindow::Create(LocalMidnight + 10 * Hour, UtcOffset, 2, 7);
}

/// A local wall-clock moment of the week, as the UTC seconds that launches use.
std::int32_t Local(std::int32_t dayFromToday, std::int32_t hour) {
    // The offset is added and is negative, so it takes two hours off: 14:00 local becomes 12:00
    // UTC.
    return LocalMidnight + dayFromToday * Day + hour * Hour + UtcOffset;
}

Ref<CalendarLaunch> Launch(std::string row, std::int32_t start, std::int32_t end, CalendarGroup group,
                           std::int32_t num = 0) {
    Ref<CalendarLaunch> launch = New<CalendarLaunch>();
    launch->RowId = std::move(row);
    launch->Start = start;
    launch->End = end;
    launch->Group = group;
    launch->Num = num;
    return launch;
}

// A group's position in the list is its sort order, so the order of the argument matters.
EventCalendarGroupsConfig Groups(std::vector<CalendarGroup> order) {
    EventCalendarGroupsConfig config;
    for (CalendarGroup group : order) {
        EventCalendarGroupsConfig::GroupInfo info;
        info.Group = group;
        config.Groups.push_back(info);
    }
    return config;
}

TEST(EventCalendarWindowTest, AWeekOfLocalDaysAroundToday) {
    const EventCalendarWindow window = Week();
    EXPECT_EQ(window.From, Local(-2, 0));
    EXPECT_EQ(window.To, Local(5, 0));
    EXPECT_EQ(window.TodayIndex, 2);
    EXPECT_EQ(window.ColumnDate(2).ToString("dd.MM.yyyy", engine::Culture::Invariant), "16.03.2026");
    EXPECT_EQ(window.ColumnDate(0).DayOfWeek(), engine::DayOfWeek::Saturday);
    EXPECT_EQ(window.ToColumnDate(Local(0, 14)).ToString("dd.MM.yyyy HH:mm", engine::Culture::Invariant),
              "16.03.2026 14:00");
}

TEST(EventCalendarWindowTest, LaunchesSnapToLocalDaysAndThoseOutsideAreDropped) {
    struct Case {
        const char* what;
        std::int32_t start;
        std::int32_t end;
        bool kept;
        std::int32_t columnStart;
        std::int32_t columnEnd;
    };
    // Both edges fall back to their local midnight: an end on day 3 at 09:00 becomes day 3 at
    // 00:00, which leaves columns for days 0 to 2. The last case starts exactly where the window
    // ends and is dropped, so that end is exclusive. The edges are written even for a launch that
    // is dropped.
    const std::vector<Case> cases = {
        {"three days, the partial last one not drawn", Local(0, 14), Local(3, 9), true, Local(0, 0), Local(3, 0)},
        {"inside one day: no width", Local(1, 9), Local(1, 18), true, Local(1, 0), Local(1, 0)},
        {"ended before the window", Local(-9, 0), Local(-3, 0), false, Local(-9, 0), Local(-3, 0)},
        {"began last month", Local(-30, 5), Local(1, 12), true, Local(-30, 0), Local(1, 0)},
        {"starts after the window", Local(5, 0), Local(8, 0), false, Local(5, 0), Local(8, 0)},
    };
    const EventCalendarWindow window = Week();
    for (const Case& c : cases) {
        CalendarLaunch launch;
        launch.Start = c.start;
        launch.End = c.end;
        EXPECT_EQ(EventCalendarModel::SnapToColumns(launch, window), c.kept) << c.what;
        EXPECT_EQ(launch.ColumnStart, c.columnStart) << c.what;
        EXPECT_EQ(launch.ColumnEnd, c.columnEnd) << c.what;
    }
    // A moment before the window is clamped to 0. Noon of day 1 lies 3.5 days after day -2, out of
    // 7.
    EXPECT_FLOAT_EQ(window.ToNormalized(Local(-30, 0)), 0.0f);
    EXPECT_FLOAT_EQ(window.ToNormalized(Local(1, 12)), 3.5f / 7.0f);
}

class EventCalendarBarTest : public EngineTest {
protected:
    EventCalendarBarTest() { Localization::LoadAtOnce(); }

    /// Whether the bar of a launch over those columns shows its caption.
    static bool ShowsCaption(std::int32_t columnStart, std::int32_t columnEnd) {
        const Handle<EventCalendarBarUI> bar =
            Instantiate(Templates::Load<EventCalendarBarUI>("Events/Calendar/EventCalendarBar"));
        Ref<CalendarLaunch> launch = Launch("row", columnStart, columnEnd, CalendarGroup::Weekly);
        // The launch does not pass through SnapToColumns here, so its edges are set by hand. It
        // also gets a caption, so that a hidden one is due to the width and not to a missing text.
        launch->ColumnStart = columnStart;
        launch->ColumnEnd = columnEnd;
        launch->Caption = "Survival";
        bar->SetTo(launch, Week(), nullptr, {});
        return bar->Caption->GetSceneObject().IsActiveSelf();
    }
};

// What counts is the width left inside the window of days -2 to 5: -8 to -1 leaves one day, 4 to
// 10 leaves one, and -30 to 30 leaves all seven.
TEST_F(EventCalendarBarTest, ACaptionShowsOnlyOnABarThatCoversTwoDaysOfTheWeek) {
    EXPECT_TRUE(ShowsCaption(Local(0, 0), Local(2, 0)));
    EXPECT_FALSE(ShowsCaption(Local(0, 0), Local(1, 0)));
    EXPECT_FALSE(ShowsCaption(Local(-8, 0), Local(-1, 0))) << "six days long, but one of them in the week";
    EXPECT_FALSE(ShowsCaption(Local(4, 0), Local(10, 0))) << "the last day of the week only";
    EXPECT_TRUE(ShowsCaption(Local(-30, 0), Local(30, 0)));
}

TEST(EventCalendarModelTest, RowsShareAnIdAndSortByGroupThenStartThenId) {
    // Mini is not listed, so its row comes last although it starts on day -1, as early as the
    // first launch of row b.
    const EventCalendarGroupsConfig groups = Groups({CalendarGroup::Pvp, CalendarGroup::Weekly});
    EventCalendarModel model;
    model.Add({Launch("b", Local(1, 0), Local(2, 0), CalendarGroup::Weekly),
               Launch("mini", Local(-1, 0), Local(3, 0), CalendarGroup::Mini),
               Launch("a", Local(1, 0), Local(2, 0), CalendarGroup::Weekly),
               Launch("arena", Local(2, 0), Local(4, 0), CalendarGroup::Pvp),
               Launch("b", Local(-1, 0), Local(0, 0), CalendarGroup::Weekly)},
              Week(), groups);
    std::vector<std::string> order;
    for (const EventCalendarModel::Row& row : model.Rows) {
        order.push_back(row.Id);
    }
    // Row b goes by day -1 and so precedes a on day 1. By its later launch the two would tie, and
    // the id would put a first.
    EXPECT_EQ(order, (std::vector<std::string>{"arena", "b", "a", "mini"}));
    EXPECT_EQ(model.Rows[1].Launches.size(), 2u);
    EXPECT_EQ(model.Rows[1].FirstStart, Local(-1, 0)) << "the row sorts by its earlier launch";
}

TEST(EventCalendarGroupsTest, BarsAlternateColoursAndEveryGroupNeedsOneEntry) {
    EventCalendarGroupsConfig::GroupInfo info;
    info.BarColor = Color::Red;
    info.BarColorAlt = Color::Blue;
    // Even numbers take the main colour, odd ones the alternative.
    EXPECT_EQ(info.ColorForNum(4), Color::Red);
    EXPECT_EQ(info.ColorForNum(5), Color::Blue);

    std::string message;
    EventCalendarGroupsConfig all =
        Groups({CalendarGroup::Weekly, CalendarGroup::Cascade, CalendarGroup::Roulette, CalendarGroup::Friends,
                CalendarGroup::Pvp, CalendarGroup::Seasonal, CalendarGroup::Mini});
    EXPECT_TRUE(EventCalendarGroupsConfig::ValidateGroups(all.Groups, message));
    EXPECT_EQ(all.OrderOf(CalendarGroup::Pvp), 4);

    EventCalendarGroupsConfig missing = Groups({CalendarGroup::Weekly});
    // Six groups are absent, but the message names one of them.
    EXPECT_FALSE(EventCalendarGroupsConfig::ValidateGroups(missing.Groups, message));
    EXPECT_EQ(message, "Группа Cascade не заведена — строки этой группы окажутся в конце без цвета.");
    // The single entry has position 0, so an absent group gets 1, the length of the list.
    EXPECT_EQ(missing.OrderOf(CalendarGroup::Mini), 1) << "an unlisted group sorts last";
    EXPECT_EQ(missing.Get(CalendarGroup::Mini), nullptr);

    // Two more copies of the first entry, Weekly, make the three that the message reports.
    all.Groups.push_back(all.Groups[0]);
    all.Groups.push_back(all.Groups[0]);
    EXPECT_FALSE(EventCalendarGroupsConfig::ValidateGroups(all.Groups, message));
    EXPECT_EQ(message, "Группа Weekly задана 3 раза.");
}

// 10:00 UTC on the same Monday, which is noon in the zone above.
constexpr std::int32_t Now = 1773655200;

/// A current profile with a timed event of launches of two days back to back from three days ago, the running one begun
/// a day ago.
class EventCalendarLaunchesTest : public EngineTest {
protected:
    // The config is filled and the clock set before the profile is made and loaded. The event is
    // not started here: that takes BeforeMainMenuLoaded, which a test calls itself.
    EventCalendarLaunchesTest() {
        Localization::LoadAtOnce();
        Season->Enabled = true;
        Season->StartNum = 0;
        Season->StartTime = Now - 3 * Day;
        Season->Interval = 2 * Day;
        Season->Duration = 2 * Day;
        Season->ShowInCalendar = true;
        Season->CalendarGroup = CalendarGroup::Seasonal;
        Season->CalendarOpen = New<Opener>();
        TimeController::Instance().SetServerTimestamp(Now);
        RunFrames();
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Leagues, Season, Mail, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~EventCalendarLaunchesTest() override {
        // The current profile and the clock outlive the fixture, so both are cleared for the tests
        // that follow.
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// Counts the times the calendar opened the event.
    class Opener final : public ICalendarOpen {
    public:
        int Opened = 0;
        void Open() override { ++Opened; }
    };

    std::vector<Ref<CalendarLaunch>> Collect() {
        std::vector<Ref<CalendarLaunch>> launches;
        // These seven days touch four launches, starting at -3, -1, +1 and +3 days from Now; the
        // last one runs to day +5, past the end of the window.
        Profile->CascadeSeason().CollectLaunches(Now - 3 * Day, Now + 4 * Day, launches);
        return launches;
    }

    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<CascadeSeasonConfig> Season = New<CascadeSeasonConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(EventCalendarLaunchesTest, EveryLaunchOfTheWindowIsABarAndOnlyTheRunningActiveOneOpens) {
    std::vector<Ref<CalendarLaunch>> launches = Collect();
    ASSERT_EQ(launches.size(), 4u);
    EXPECT_EQ(launches[1]->Num, 1);
    EXPECT_EQ(launches[1]->Start, Now - Day);
    EXPECT_EQ(launches[1]->Group, CalendarGroup::Seasonal);
    for (const Ref<CalendarLaunch>& launch : launches) {
        EXPECT_FALSE(launch->Open) << "the event is not active yet";
    }

    Profile->BeforeMainMenuLoaded();
    // Collected again, because the first list was gathered before the event became active.
    launches = Collect();
    ASSERT_EQ(launches.size(), 4u);
    EXPECT_FALSE(launches[0]->Open);
    ASSERT_TRUE(launches[1]->Open);
    EXPECT_FALSE(launches[2]->Open);
    launches[1]->Open();
    EXPECT_EQ(Cast<Opener>(Season->CalendarOpen)->Opened, 1);
}

TEST_F(EventCalendarLaunchesTest, AnEventHiddenFromTheCalendarOrSwitchedOffGivesNoBars) {
    // The profile holds this same config object, so a change shows at the next Collect without
    // building a new profile.
    Season->ShowInCalendar = false;
    EXPECT_TRUE(Collect().empty());
    // Put back so that the empty list below is due to Enabled alone.
    Season->ShowInCalendar = true;
    Season->Enabled = false;
    EXPECT_TRUE(Collect().empty());
}

}
}
