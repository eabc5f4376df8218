/*
 * Tests the game clock against a device clock that moves only when a test says so, and also time
 * scaling, the single GameManagers and haptics. The clock starts from the device's time, may take
 * an offset from the server, and is checked for jumps on each frame. Tests therefore move the
 * device first, run a frame, and then compare both times in UTC.
 */
#include "core/extensions/DateTimeExtensions.h"
#include "core/services/GameManagers.h"
#include "core/services/HapticService.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "platform/haptics/DesktopHapticDevice.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {

namespace {

// Records freeze reports and, for each return from a pause, whether it was a long one.
class Listener final : public TimeController::IHandler {
public:
    std::vector<float> Frames;
    std::vector<bool> Returns;

    void TrackTimeFreeze(float time) override { Frames.push_back(time); }
    void OnAppPause() override {}
    void OnApplicationReturnAfterPause(bool longPause) override { Returns.push_back(longPause); }
    void OnAppQuit() override {}
};

class TimeControllerTest : public EngineTest {
protected:
    TimeControllerTest() {
        // Installed before the spawn, so GameManagers and its clock already see the fixed date.
        // The lambda reads the member on each call, which lets MoveDevice act as passing time.
        DateTime::SetClock([this] { return _device; });
        Spawn(R"({ "GameManagers": {} })");
    }

    static TimeController& Clock() { return TimeController::Instance(); }
    // Timestamp is not in UTC, so the offset is added to make it comparable with DeviceUtc in any
    // time zone.
    static int GameUtc() { return Clock().Timestamp() + Clock().UtcOffset(); }
    int DeviceUtc() const { return DateTimeExtensions::ToUnixTimestamp(_device); }
    void MoveDevice(int seconds) { _device = _device.AddSeconds(seconds); }

private:
    DateTime _device{2026, 3, 2, 10, 0, 0, DateTimeKind::Utc};
};

}

TEST_F(TimeControllerTest, TakesTheServersTimeOnlyWhenTheDeviceIsOverAnHourOff) {
    // The returned hours are cut towards zero, so -5400 seconds give -1, while the offset keeps
    // the full -5400. Exactly 3600 returns 1 hour but shifts nothing, because the limit has to be
    // passed.
    const struct {
        int Ahead, Hours, Offset;
    } cases[] = {{1800, 0, 0}, {7200, 2, 7200}, {-5400, -1, -5400}, {3600, 1, 0}};
    for (const auto& [ahead, hours, offset] : cases) {
        EXPECT_EQ(Clock().SetServerTimestamp(DeviceUtc() + ahead), hours);
        EXPECT_EQ(GameUtc() - DeviceUtc(), offset);
        EXPECT_TRUE(Clock().IsTrusted());
    }
    Clock().SetServerTimestamp(0);
    EXPECT_FALSE(Clock().IsTrusted());
}

TEST_F(TimeControllerTest, DateKeysGrowFrom2025) {
    // Each year after 2025 adds 1000 to the day and 12 to the month, so January 1, 2026 gives 1001
    // and 13. A date before 2025 gets no negative part: the last day of the leap year 2024 stays
    // 366.
    EXPECT_EQ(TimeController::GetDayOfYear({2026, 1, 1}), 1001);
    EXPECT_EQ(TimeController::GetMonth({2026, 1, 1}), 13);
    EXPECT_EQ(TimeController::GetDayOfYear({2024, 12, 31}), 366);
    EXPECT_EQ(Clock().ToHourInDay(24, false) - Clock().ToHourInDay(24, true), 86400);
}

TEST_F(TimeControllerTest, CancelsJumpsOfTheDevicesClock) {
    Clock().SetServerTimestamp(DeviceUtc());
    const int start = GameUtc();
    MoveDevice(5);
    RunFrames();
    EXPECT_EQ(GameUtc(), start + 5);

    // Five seconds in a frame were accepted above, but a minute and a second backwards or two
    // hours forwards are taken back out, so game time stays at start + 5.
    for (const int jump : {-61, 7200}) {
        MoveDevice(jump);
        RunFrames();
        EXPECT_EQ(GameUtc(), start + 5);
        EXPECT_TRUE(TakeError("Neutralized clock jump"));
    }
    EXPECT_TRUE(TakeError("Reset time"));
    EXPECT_FALSE(Clock().IsTrusted());
    EXPECT_TRUE(Clock().IsVerified());
}

TEST_F(TimeControllerTest, APauseCountsForwardsButNeverBackwards) {
    const auto listener = New<Listener>();
    Clock().Handler = listener;
    Clock().SetServerTimestamp(DeviceUtc());
    const int start = GameUtc();
    for (const int length : {600, -90}) {
        EXPECT_TRUE(Clock().IsVerified());
        Loop::SetAppPaused(true);
        // Moving the device between the two pause calls makes the change count as a pause and not
        // as a jump within a frame. The 600 seconds are added, and the later -90 leaves the time
        // at start + 600 but ends the verified state.
        MoveDevice(length);
        Loop::SetAppPaused(false);
        RunFrames();
        EXPECT_EQ(GameUtc(), start + 600);
    }
    EXPECT_FALSE(Clock().IsVerified());
    EXPECT_EQ(listener->Returns, (std::vector{true, false}));
    EXPECT_TRUE(listener->Frames.empty());
}

TEST_F(TimeControllerTest, ALaterLaunchNeverStartsBeforeTheLatestTimeSeen) {
    const int server = DeviceUtc() + 10000;
    Clock().SetServerTimestamp(server);
    MoveDevice(50);
    // Quitting stores the latest time seen, server + 50, which becomes the floor for the launches
    // below.
    GameManagers::TimeUpdate().OnAppQuit();

    const auto utcAtLaunch = [] {
        const auto clock = New<TimeController>();
        return clock->Timestamp() + clock->UtcOffset();
    };
    MoveDevice(100);
    EXPECT_EQ(utcAtLaunch(), server + 150);
    // The device now stands 89850 seconds before its start, and even with the 10000 seconds of
    // server offset that lies under the stored time, so the launch begins at server + 50.
    MoveDevice(-90000);
    EXPECT_EQ(utcAtLaunch(), server + 50);
}

TEST_F(TimeControllerTest, PausesAreCountedAndOutrankScaleChanges) {
    const auto first = New<Object>();
    const auto second = New<Object>();
    // Pauses are counted per owner. Two by first need two calls of Unpause, and the one by second,
    // who holds no pause, changes nothing. The scale 2 set meanwhile waits until the last pause
    // ends.
    Clock().Pause(first);
    Clock().Pause(first);
    Clock().SetTimeScale(2.0f, first);
    Clock().Unpause(second);
    Clock().Unpause(first);
    EXPECT_EQ(Time::Scale(), 0.0f);
    Clock().Unpause(first);
    EXPECT_EQ(Time::Scale(), 2.0f);

    Clock().SetTimeScale(0.5f, second);
    // Taking back the scale of first leaves the newer 0.5 of second in force, and the scale
    // returns to 1 when no owner is left.
    Clock().ResetTimeScale(first);
    EXPECT_EQ(Time::Scale(), 0.5f);
    Clock().ResetTimeScale(second);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(TimeControllerTest, ASecondGameManagersRemovesItselfBeforeItsChildrenWake) {
    const Handle<GameManagers> first = GameManagers::Instance();
    const auto second = Spawn(R"({ "GameManagers": {}, "Children": [{ "Name": "Child" }] })");
    // The children are switched off at once, but the object itself is gone only after a frame,
    // when its handle tests false.
    EXPECT_FALSE(second->GetTransform().Child(0).GetSceneObject().IsActiveSelf());
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first && GameManagers::Instance() == first);
}

using HapticServiceTest = EngineTest;

TEST_F(HapticServiceTest, PlaysOnlyWhileSwitchedOn) {
    const auto device = New<platform::DesktopHapticDevice>();
    platform::HapticDevice::Install(device);
    HapticService::Haptic(HapticTypes::Failure);
    HapticService::Haptic(HapticTypes::None);
    HapticService::SetIsEnabled(false);
    HapticService::Haptic(HapticTypes::Success);
    EXPECT_EQ(device->PlayCount, 1);
    // The default -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Preferences::GetInt("HAPTIC_ENABLED", -1), 0);
}

/// The clock moves at the end of every frame, driven by GameManagers' routine, so that a frame of it allocates nothing.
TEST_F(TimeControllerTest, AFrameOfTheClockAllocatesNothing) {
    // Lets first-time allocations happen before the counter starts.
    RunFrames(2);
    const engine::AllocationCounter allocations;
    for (int frame = 0; frame < 10; ++frame) {
        MoveDevice(1);
        RunFrames(1);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(DeviceUtc(), GameUtc()) << "the frames moved the clock";

    DateTime::SetClock({});
    RunFrames(1);
    EXPECT_TRUE(TakeError("Reset time")) << "a frame from the test's date to today's";
    EXPECT_TRUE(TakeError("Neutralized clock jump"));
    // Starts after the jump to today's date, since the error reports of that frame are not part of
    // a normal one.
    const engine::AllocationCounter onTheDevicesOwnClock;
    RunFrames(10);
    EXPECT_EQ(onTheDevicesOwnClock.Count(), 0) << "the system clock and the local time zone";
}

}
