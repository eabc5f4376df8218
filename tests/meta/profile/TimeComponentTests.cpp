/*
 * Tests how a profile counts days and judges the device's clock. The fixture replaces the clock of
 * DateTime and the server's timestamp together, makes a profile at a fixed moment, and each test
 * then moves the clock and calls UpdateActiveDay or reads the age. The clock is shared state, so
 * it has to be set before the profile is made and is taken away again when the fixture ends.
 */
#include "core/services/TimeController.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"
#include "meta/profile/TimeComponent.h"

namespace game {
namespace {

class TimeComponentTest : public ProfileTest {
protected:
    TimeComponentTest() : Profile(MakeProfile()), Time(Profile->Time()) {}
    ~TimeComponentTest() override { DateTime::SetClock({}); }

    /// Moves the device's clock, and the server's with it when trusted.
    static void SetClock(DateTime utc, bool trusted) {
        // The lambda copies the moment, since it is called long after this parameter is gone.
        DateTime::SetClock([utc] { return utc; });
        const auto unix = static_cast<int>((utc - DateTime::UnixEpoch()).TotalSeconds());
        // Zero stands for no server time, which is how a test makes the clock untrusted.
        TimeController::Instance().SetServerTimestamp(trusted ? unix : 0);
    }

    Ref<PlayerProfile> Profile;
    TimeComponent& Time;

private:
    /// Made on the first moment of the tests' clock.
    static Ref<PlayerProfile> MakeProfile() {
        SetClock(DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc), true);
        Ref<PlayerProfile> profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{});
        profile->Load();
        return profile;
    }
};

TEST_F(TimeComponentTest, TheFirstDayCountsNoActiveDayAndEachNewDayOne) {
    EXPECT_TRUE(Time.UpdateActiveDay());
    EXPECT_EQ(Time.LoginDay(), TimeComponent::DayOfYear());
    EXPECT_EQ(Time.PreviousLoginDay(), Time.LoginDay());
    EXPECT_EQ(Time.AcitveDays(), 0);
    EXPECT_FALSE(Time.UpdateActiveDay());

    const int firstDay = Time.LoginDay();
    // Only 23 hours after the first moment, but past midnight: active days follow the calendar and
    // not spans of 24 hours.
    SetClock(DateTime(2026, 3, 3, 9, 0, 0, DateTimeKind::Utc), true);
    EXPECT_TRUE(Time.UpdateActiveDay());
    EXPECT_EQ(Time.AcitveDays(), 1);
    EXPECT_EQ(Time.PreviousLoginDay(), firstDay);
}

TEST_F(TimeComponentTest, ANewDayClosesTheCampaignsDailyHistory) {
    auto campaign = New<MainChainConfig>();
    campaign->CompletedLevelsHistorySize = 3;
    const Ref<PlayerProfile> profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{campaign});
    profile->Time().UpdateActiveDay();
    SetClock(DateTime(2026, 3, 3, 9, 0, 0, DateTimeKind::Utc), true);
    profile->Time().UpdateActiveDay();
    // The clock crosses one midnight, yet two closed days are expected: the length follows the
    // configured 3, less one, and not the days played.
    EXPECT_EQ(profile->MainChain().DailyHistory().PrevCompletedLevels.size(), 2u);
}

TEST_F(TimeComponentTest, TheNewYearIsANewDayAndAClockMovedBackIsNot) {
    SetClock(DateTime(2025, 12, 31, 12, 0, 0, DateTimeKind::Utc), true);
    Time.UpdateActiveDay();
    EXPECT_EQ(Time.LoginDay(), 365);
    SetClock(DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc), true);
    EXPECT_TRUE(Time.UpdateActiveDay());
    // Day numbers must grow over the year's end: 365 is followed by 1001, where a plain day of the
    // year would fall back to 1 and look like a clock moved back.
    EXPECT_EQ(Time.LoginDay(), 1001);
    SetClock(DateTime(2025, 12, 30, 12, 0, 0, DateTimeKind::Utc), true);
    EXPECT_FALSE(Time.UpdateActiveDay());
    EXPECT_EQ(Time.AcitveDays(), 1);
}

TEST_F(TimeComponentTest, AClockMovedBackMoreThanADayAndTwoHoursMarksTheCheat) {
    struct Case {
        double HoursBack;
        bool IsSuspect;
    };
    for (const Case& moved : {Case{24.0, false}, Case{26.0, false}, Case{27.0, true}}) {
        // A new profile for each case, because a suspect tag stays once it is added.
        const Ref<PlayerProfile> profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{});
        const DateTime seen(2026, 3, 5, 12, 0, 0, DateTimeKind::Utc);
        SetClock(seen, true);
        // Saved while the clock still stands at the later moment, so that the profile has a time
        // to compare the earlier one with. A step of exactly 26 hours back is still allowed.
        profile->Save();
        SetClock(seen.AddHours(-moved.HoursBack), true);
        profile->Time().UpdateActiveDay();
        EXPECT_EQ(profile->Prefs().HasSuspect("Time"), moved.IsSuspect) << moved.HoursBack;
    }
}

TEST_F(TimeComponentTest, TheProfileKnowsWhenItWasMadeAndHowLongAgo) {
    EXPECT_EQ(Time.CreateTimestamp(), TimeComponent::Timestamp());
    // One minute short of 24 hours since the profile was made, so the age is 0 although the date
    // has changed.
    SetClock(DateTime(2026, 3, 3, 9, 59, 0, DateTimeKind::Utc), true);
    EXPECT_EQ(Time.DaysInGame(), 0);
    SetClock(DateTime(2026, 3, 3, 10, 0, 0, DateTimeKind::Utc), true);
    EXPECT_EQ(Time.DaysInGame(), 1);
}

TEST_F(TimeComponentTest, ADayChangeWithoutTheServersTimeWaitsForItsTrustedResets) {
    SetClock(DateTime(2026, 3, 3, 10, 0, 0, DateTimeKind::Utc), false);
    EXPECT_TRUE(Time.UpdateActiveDay());
    const int today = TimeComponent::DayOfYear();
    EXPECT_LT(Profile->Data().GetData<TimeComponent::Model>()->DayTrusted, today);
    SetClock(DateTime(2026, 3, 3, 11, 0, 0, DateTimeKind::Utc), true);
    // The day was already counted without the server's time, so this call reports no new day, but
    // it still brings DayTrusted up to today.
    EXPECT_FALSE(Time.UpdateActiveDay());
    EXPECT_EQ(Profile->Data().GetData<TimeComponent::Model>()->DayTrusted, today);
}

}
}
