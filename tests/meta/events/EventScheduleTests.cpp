/*
 * Pins down how an event's launches are placed in time, either from a start, interval and duration
 * or from an explicit list. For a moment t the configuration picks a governing launch, and the
 * start, end and number all describe that launch even when t lies outside it. Further tests cover
 * listing launches in a window and refusing a broken schedule, both when packaging and when
 * reading content.
 */
#include "engine/assets/Assets.h"
#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/events/EventLaunchEnumerator.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// All times are in seconds; startNum is the number of the launch that begins at startTime.
Ref<EventActiveByTimeConfig> Period(std::int32_t startTime, std::int32_t interval, std::int32_t duration,
                                    std::int32_t startNum = 0) {
    Ref<EventActiveByTimeConfig> config = New<EventActiveByTimeConfig>();
    config->StartTime = startTime;
    config->Interval = interval;
    config->Duration = duration;
    config->StartNum = startNum;
    return config;
}

Ref<EventActiveByTimeConfig> Listed(std::vector<EventLaunch> launches) {
    Ref<EventActiveByTimeConfig> config = New<EventActiveByTimeConfig>();
    config->Schedule.Launches = std::move(launches);
    return config;
}

// The end is exclusive. Both bounds are needed, since the governing launch may not have begun yet
// or may already be over.
bool Available(const EventActiveByTimeConfig& config, std::int32_t t) {
    return config.StartTimestampAt(t) <= t && t < config.EndTimestampAt(t);
}

TEST(EventScheduleTest, PeriodLaunchKeepsItsNumberThroughTheGapAfterIt) {
    const Ref<EventActiveByTimeConfig> config = Period(1'000'000, 604'800, 86'400, 5);
    // One second before the first start the first launch already governs, so its number and bounds
    // are known while it is still closed.
    EXPECT_EQ(config->NumAt(999'999), 5);
    EXPECT_EQ(config->StartTimestampAt(999'999), 1'000'000);
    EXPECT_EQ(config->EndTimestampAt(999'999), 1'086'400);
    EXPECT_FALSE(Available(*config, 999'999));
    EXPECT_EQ(config->NextStartTimestampAfter(999'999), 1'000'000);

    EXPECT_TRUE(Available(*config, 1'000'000));
    // The launch ends at 1,000,000 + 86,400 = 1,086,400 but keeps number 5 through the gap; number
    // 6 comes at 1,000,000 + 604,800.
    EXPECT_EQ(config->NumAt(1'086'400), 5);
    EXPECT_FALSE(Available(*config, 1'086'400));
    EXPECT_EQ(config->NextStartTimestampAfter(1'086'400), 1'604'800);
    EXPECT_EQ(config->NumAt(1'604'800), 6);
    EXPECT_TRUE(Available(*config, 1'604'800));
}

TEST(EventScheduleTest, BackToBackLaunchesHandOverAtTheExactEnd) {
    // Interval equals duration, so there is no gap: 299 belongs to launch 2 and 300 to launch 3. A
    // start at the very moment asked about counts as the next start.
    const Ref<EventActiveByTimeConfig> config = Period(0, 100, 100);
    EXPECT_EQ(config->StartTimestampAt(300), 300);
    EXPECT_EQ(config->NextStartTimestampAfter(300), 300);
    EXPECT_EQ(config->NumAt(299), 2);
    EXPECT_EQ(config->NumAt(300), 3);
}

TEST(EventScheduleTest, ZeroIntervalIsOneLaunchAndNeverAnInvalidCast) {
    const Ref<EventActiveByTimeConfig> config = Period(1000, 0, 50);
    // Dividing by the interval would give minus infinity at 0, not-a-number at 1000 and infinity
    // at 1001, none of which converts to an integer.
    for (const std::int32_t t : {0, 1000, 1001, 2'000'000'000}) {
        EXPECT_EQ(config->OffsetAt(t), 0) << t;
        EXPECT_EQ(config->StartTimestampAt(t), 1000) << t;
    }
}

TEST(EventScheduleTest, SinglePrecisionRoundsNearABoundaryFarFromTheStart) {
    // 2^25 s after the start the quotient's neighbours are 4 s apart, so just before the boundary the offset is
    // already the next launch's, and the moment counts as before that launch.
    const Ref<EventActiveByTimeConfig> config = Period(0, 1 << 20, 1 << 19);
    // 33 × 2^20 is 34,603,008; one less needs more than the 24 bits of a float and rounds up to
    // it, so the quotient is 33 instead of 32. Launches last half the interval, so the early
    // switch falls in a gap.
    const std::int32_t boundary = 33 << 20;
    EXPECT_EQ(config->OffsetAt(boundary - 1), 33);
    EXPECT_EQ(config->StartTimestampAt(boundary - 1), boundary);
    EXPECT_FALSE(Available(*config, boundary - 1));
}

TEST(EventScheduleTest, ListedLaunchesGovernByTheLatestStart) {
    const Ref<EventActiveByTimeConfig> config = Listed({{100, 100}, {300, 50}});
    EXPECT_EQ(config->OffsetAt(50), 0);
    EXPECT_EQ(config->StartTimestampAt(50), 100);
    EXPECT_FALSE(Available(*config, 50));
    // At 250 the first launch is over and the second has not begun, so the first still governs
    // with its end at 100 + 100.
    EXPECT_EQ(config->EndTimestampAt(250), 200);
    EXPECT_EQ(config->NextStartTimestampAfter(250), 300);
    EXPECT_EQ(config->OffsetAt(360), 1);
    EXPECT_FALSE(Available(*config, 360));
    // After the last launch the result is its own start, which lies in the past; a caller must
    // compare it with the moment asked about.
    EXPECT_EQ(config->NextStartTimestampAfter(360), 300);

    // With equal starts the later entry governs, so the end is 100 + 20.
    const Ref<EventActiveByTimeConfig> twins = Listed({{100, 10}, {100, 20}});
    EXPECT_EQ(twins->OffsetAt(105), 1);
    EXPECT_EQ(twins->EndTimestampAt(105), 120);
}

TEST(EventScheduleTest, EnumerationIsBoundedAndStopsAfterTheLastLaunch) {
    const Ref<EventActiveByTimeConfig> daily = Period(0, 86'400, 86'400);
    // One hour into day 10, so the launch already running must be included. The window reaches one
    // hour into day 17 and touches days 10 to 17, eight launches, which is also the limit passed.
    const std::int32_t from = 10 * 86'400 + 3600;
    const std::int32_t to = from + 7 * 86'400;
    const auto launches = EventLaunchEnumerator::ToList(*daily, from, to, 8);
    ASSERT_EQ(launches.size(), 8u);
    EXPECT_LT(launches.front().Start, from);
    EXPECT_TRUE(launches.front().Contains(from));
    EXPECT_EQ(launches.front().Num, 10);

    const Ref<EventActiveByTimeConfig> listed = Listed({{100, 100}, {300, 50}});
    const auto both = EventLaunchEnumerator::ToList(*listed, 0, 10'000, 100);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].Start, 300);
    EXPECT_EQ(both[1].End, 350);

    // A launch of no duration contains no moment and is left out.
    const Ref<EventActiveByTimeConfig> empty = Listed({{100, 0}});
    EXPECT_TRUE(EventLaunchEnumerator::ToList(*empty, 0, 10'000, 100).empty());
    EXPECT_EQ(EventLaunchEnumerator::FloorDay(86'400 + 5), 86'400);
}

TEST(EventScheduleTest, ValidationNamesTheFirstFaultyLaunch) {
    std::string message;
    EXPECT_TRUE(EventSchedule{}.Validate(message));
    // The first launch runs to 100 and the second starts at 50, so the entry named is the later
    // one, counted from 0.
    EXPECT_FALSE(Listed({{0, 100}, {50, 10}})->ValidateSchedule(message));
    EXPECT_EQ(message, "Запуск [1]: StartDate раньше конца предыдущего запуска (перекрытие).");
    EXPECT_FALSE(Listed({{0, 0}})->ValidateSchedule(message));
    EXPECT_EQ(message, "Запуск [0]: Duration должен быть > 0.");
}

TEST(EventScheduleTest, PackagingRefusesOnlyAnEnabledBrokenSchedule) {
    // The same zero duration is tolerated until Enabled is set.
    const Ref<EventActiveByTimeConfig> config = Listed({{0, 0}});
    EXPECT_NO_THROW(config->OnPreprocessBuild());
    config->Enabled = true;
    EXPECT_ANY_THROW(config->OnPreprocessBuild());
}

TEST(EventScheduleTest, ReadingTheContentRefusesAnEnabledBrokenSchedule) {
    // ENABLED is a placeholder that must be replaced before parsing; the search is case-sensitive,
    // so the key "Enabled" is not hit.
    const std::string_view overlapping = R"({ "$type": "EventActiveByTimeConfig", "Enabled": ENABLED,
        "Schedule": { "Launches": [{ "StartDate": 0, "Duration": 100 }, { "StartDate": 50, "Duration": 10 }] } })";
    std::string disabled(overlapping);
    disabled.replace(disabled.find("ENABLED"), 7, "false");
    EXPECT_NO_THROW(engine::Assets::Parse<EventActiveByTimeConfig>(disabled));

    std::string enabled(overlapping);
    enabled.replace(enabled.find("ENABLED"), 7, "true");
    try {
        engine::Assets::Parse<EventActiveByTimeConfig>(enabled);
        // Reached when nothing was thrown; without it a successful read would pass unnoticed.
        ADD_FAILURE() << "an overlapping schedule was read";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("невалидное расписание — Запуск [1]"), std::string::npos)
            << error.what();
    }
}

}
}
