/*
 * Steps EventFloodGuard through its decisions by handing it the time in seconds, so no real
 * waiting is needed. Each name has its own state: a count within a window, then a silence, then a
 * return to sending. The tests walk the default rule along its edges and then check how a custom
 * rule is matched and kept.
 */
#include "meta/analytics/EventFloodGuard.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Decision = EventFloodGuard::FloodDecision;

class EventFloodGuardTest : public testing::Test {
protected:
    std::vector<EventFloodRule> Rules;
    // The guard gets a pointer to the list, so rules that a test adds later still reach it. The
    // list has to live as long as the guard.
    EventFloodGuard Guard{EventFloodRule{}, &Rules};

    /// Sends the name count times at that second and gives the last verdict.
    EventFloodGuard::Verdict SendTimes(const std::string& name, int count, int now) {
        EventFloodGuard::Verdict verdict;
        for (int index = 0; index < count; ++index) {
            verdict = Guard.Check(name, now);
        }
        return verdict;
    }
};

TEST_F(EventFloodGuardTest, TheDefaultRuleLetsAHundredAndTwentyAMinuteThroughThenSilencesTheNameForItsCooldown) {
    // The window opens at 1000 and holds 120 events. The 121st, at 1030, is over the limit and
    // starts a silence of 300 seconds, so 1329 is still silent and 1330 sends again.
    EXPECT_EQ(SendTimes("LevelStart", 120, 1000).Decision, Decision::Send);

    const EventFloodGuard::Verdict flood = Guard.Check("LevelStart", 1030);
    EXPECT_EQ(flood.Decision, Decision::SuppressStart);
    EXPECT_EQ(flood.Count, 121);

    EXPECT_EQ(SendTimes("LevelStart", 5, 1329).Decision, Decision::Suppressed);
    EXPECT_EQ(Guard.Check("Other", 1030).Decision, Decision::Send) << "names are counted apart";

    const EventFloodGuard::Verdict resumed = Guard.Check("LevelStart", 1330);
    EXPECT_EQ(resumed.Decision, Decision::ResumeAndSend);
    // The count covers the five sent at 1329; the event that started the silence is not included.
    // The resuming event opens a new window with a count of 1.
    EXPECT_EQ(resumed.Count, 5) << "the events dropped in the cooldown";
    EXPECT_EQ(Guard.States.at("LevelStart").Count, 1);
}

TEST_F(EventFloodGuardTest, ANewWindowOpensAfterItsLengthAndWhenTheClockGoesBack) {
    SendTimes("Tap", 120, 1000);
    // 60 seconds after the window opened the count starts afresh, so this event passes although
    // the old window was full.
    EXPECT_EQ(Guard.Check("Tap", 1060).Decision, Decision::Send);
    EXPECT_EQ(Guard.States.at("Tap").Count, 1);

    SendTimes("Tap", 100, 1060);
    // The time lies before the start of the window. Waiting for the clock to catch up could take
    // very long, so a new window opens at once.
    EXPECT_EQ(Guard.Check("Tap", 500).Decision, Decision::Send);
    EXPECT_EQ(Guard.States.at("Tap").Count, 1);
}

TEST_F(EventFloodGuardTest, ARuleMatchesPartOfTheNameInAnyCaseAndIsFixedAtTheFirstSighting) {
    Rules.push_back({.Match = "ads", .MaxPerWindow = 0});
    // With a limit of 0 the very first event is already Suppressed, without the SuppressStart that
    // a name gets when it runs over a normal limit.
    EXPECT_EQ(Guard.Check("AdsRewarded", 1).Decision, Decision::Suppressed);
    EXPECT_EQ(Guard.Check("AdsCinemaReward", 1).Decision, Decision::Suppressed);
    EXPECT_EQ(Guard.Check("LevelEnd", 1).Decision, Decision::Send);

    Rules.clear();
    EXPECT_EQ(Guard.Check("AdsRewarded", 2).Decision, Decision::Suppressed) << "a name keeps the settings it first had";
    EXPECT_EQ(Guard.Check("", 2).Decision, Decision::Send);
}

}
}
