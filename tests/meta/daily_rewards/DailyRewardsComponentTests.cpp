/*
 * Runs a real player profile against a pinned clock to check the weekly reward calendar and the
 * first-week pass that comes before it. The fixture builds the configs, pins both time sources to
 * one moment, then creates, loads and publishes the profile. Tests shape the state by writing to
 * the stored model or by stepping active days, and read the outcome back through the component and
 * the wallet. The pass takes part only in tests that assign it to the config, and while it runs
 * the calendar's own day counter stands still.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Four weeks in which day d gives d + 1 gold, and a first-week pass whose day d gives 1 gem free and 10 gems paid.
class DailyRewardsTest : public EngineTest {
protected:
    // The clocks are pinned before the profile is created and loaded, so that what it reads of the
    // time while loading is already the fixed moment.
    DailyRewardsTest() {
        Localization::LoadAtOnce();
        Config->Feature = New<FeatureConfig>();
        for (int32_t week = 0; week < 4; ++week) {
            auto list = New<RewardsList>();
            for (int32_t day = 0; day < 7; ++day) {
                list->Rewards.push_back(New<GoldReward>(day + 1));
            }
            Config->Weeks.push_back(list);
        }
        // The pass is built here but not put into the config. A test has to set Config->WeekPass
        // itself, and without that the calendar runs alone.
        Pass = New<FirstWeekPassConfig>();
        Pass->Tier = 5;
        for (int32_t day = 0; day < 7; ++day) {
            Pass->Stages.push_back({.Free = New<GemsReward>(1), .Paid = New<GemsReward>(10)});
        }
        const DateTime utc = DateTime::UnixEpoch() + TimeSpan::FromSeconds(1772445600);
        // The moment is captured by value because the clock function outlives this constructor's
        // local variable.
        DateTime::SetClock([utc] { return utc; });
        TimeController::Instance().SetServerTimestamp(1772445600);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // The clock is static and would outlive the fixture, so an empty function replaces the pinned
    // one.
    ~DailyRewardsTest() override { DateTime::SetClock({}); }

    // Goes through Profile at each call, so it follows the new profile after Restart. A reference
    // kept from before a restart would belong to the replaced one.
    DailyRewardsComponent& Daily() const { return Profile->DailyRewards(); }
    DailyRewardsComponent::Model& Model() const {
        return static_cast<DailyRewardsComponent::Model&>(*Daily().SavedData());
    }
    /// One more active day of the profile, as the clock's day change counts it.
    void NextActiveDay() const {
        // Only the counter moves, not the clock. It has to rise before the component is told,
        // since the component is asked to take in the new count.
        static_cast<TimeComponent::Model&>(*Profile->Time().SavedData()).AcitveDays += 1;
        Daily().UpdateActiveDay();
    }
    /// The game quits and starts again on the stored record, the clock moved on by that many seconds.
    void Restart(int32_t secondsLater) {
        // The round trip through JSON lets only saved state reach the new profile, so a field
        // missing from the record would show up as lost progress.
        const Ref<ProfileModel> stored = ProfileModel::FromJson(Profile->Save().ToJson());
        // The clock moves before the new profile loads, so that the profile starts at the later
        // time.
        SetNow(Now + secondsLater);
        Profile = New<PlayerProfile>("Local", stored, ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    void SetNow(int32_t unix) {
        // Remembered so that the gaps of successive restarts add up instead of each counting from
        // the start.
        Now = unix;
        const DateTime utc = DateTime::UnixEpoch() + TimeSpan::FromSeconds(unix);
        DateTime::SetClock([utc] { return utc; });
        TimeController::Instance().SetServerTimestamp(unix);
    }
    void CollectAllOpen() const {
        for (int32_t day = 0; day < 7; ++day) {
            // Asked anew for each day, because collecting the seventh day completes the week and
            // changes what is open.
            if (Daily().IsDayUnlocked(day)) {
                Daily().CollectDay(day);
            }
        }
    }

    int32_t Gold() const { return Profile->Resources().Gold(); }
    int32_t Gems() const { return Profile->Resources().Gems(); }

    Ref<DailyRewardsConfig> Config = New<DailyRewardsConfig>();
    Ref<FirstWeekPassConfig> Pass;
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
    // Has to equal the moment pinned in the constructor, which does not go through SetNow;
    // otherwise the first Restart would jump by the difference.
    int32_t Now = 1772445600;
};

TEST_F(DailyRewardsTest, OpenDaysAreCollectedInAnyOrderOnce) {
    // The counter is the zero-based index of the last open day, so 3 opens the four days 0 to 3.
    Model().ActiveDays = 3;
    for (int32_t day = 0; day < 7; ++day) {
        EXPECT_EQ(Daily().IsDayUnlocked(day), day <= 3) << day;
    }
    EXPECT_TRUE(Daily().NormalWeekCanCollect());
    ASSERT_TRUE(Daily().CollectDay(2));
    ASSERT_TRUE(Daily().CollectDay(0));
    // Day d gives d + 1 gold: day 2 gives 3 and day 0 gives 1.
    EXPECT_EQ(Gold(), 3 + 1);
    EXPECT_FALSE(Daily().CollectDay(2));
    // Days 7 and -1 lie just outside the week on either side and have to be refused without
    // paying.
    EXPECT_FALSE(Daily().CollectDay(7));
    EXPECT_FALSE(Daily().CollectDay(-1));
    EXPECT_EQ(Gold(), 4);
}

TEST_F(DailyRewardsTest, AFullWeekWaitsToBeCollectedThenHidesUntilTheNextDay) {
    Model().ActiveDays = 6;
    for (int32_t day = 0; day < 5; ++day) {
        Daily().CollectDay(day);
    }
    // Days 5 and 6 are still uncollected, so the counter stays at 6 instead of running on into the
    // next week and taking them away.
    NextActiveDay();
    EXPECT_EQ(Model().ActiveDays, 6);
    Daily().CollectDay(5);
    Daily().CollectDay(6);
    // The seventh collection closes the week: the week count rises and the collected days are
    // emptied for the next one.
    EXPECT_EQ(Model().CompletedWeeks, 1);
    EXPECT_TRUE(Model().CollectedDays.empty());
    EXPECT_FALSE(Daily().NormalWeekVisible());
    // The new week starts with its day 0 alone open.
    NextActiveDay();
    EXPECT_EQ(Daily().ActiveWeek(), 1);
    EXPECT_TRUE(Daily().IsDayUnlocked(0));
    EXPECT_FALSE(Daily().IsDayUnlocked(1));
    EXPECT_TRUE(Daily().NormalWeekCanCollect());
}

TEST_F(DailyRewardsTest, TheLastWeekEndsTheCalendarForGood) {
    for (int32_t week = 0; week < 4; ++week) {
        // Gives 6, 13, 20 and 27, the last day of each week, so that all seven days are open and
        // collecting them completes the week.
        Model().ActiveDays = week * 7 + 6;
        CollectAllOpen();
    }
    EXPECT_EQ(Model().CompletedWeeks, 4);
    EXPECT_FALSE(Daily().IsVisible());
    // With four weeks done there is no further day to open, so the counter stays at 27.
    NextActiveDay();
    EXPECT_EQ(Model().ActiveDays, 27);
}

TEST_F(DailyRewardsTest, AFreshProfileGetsThePassAndTheCalendarWaits) {
    Config->WeekPass = Pass;
    DailyRewardsFirstWeekPass& pass = Daily().FirstWeekPass();
    EXPECT_TRUE(pass.IsVisible());
    EXPECT_FALSE(Daily().NormalWeekVisible());
    NextActiveDay();
    NextActiveDay();
    NextActiveDay();
    // Day 0 is open from the start and three day changes add three more. The calendar's counter
    // stays at 0 meanwhile.
    EXPECT_EQ(pass.UnlockedCount(), 4);
    EXPECT_EQ(Model().ActiveDays, 0);
    // A paid reward is refused before the purchase, and free day 4 is refused because only days 0
    // to 3 are open.
    EXPECT_FALSE(pass.CollectPaid(0));
    EXPECT_FALSE(pass.CollectFree(4));

    // Bought on the fourth open day: the paid rewards of days 0-3 at once.
    pass.Purchase();
    EXPECT_EQ(Gems(), 40);
    for (int32_t day = 0; day < 4; ++day) {
        pass.CollectFree(day);
    }
    // -1 means that no open day is left to collect, although days 4 to 6 are still to come.
    EXPECT_EQ(pass.GetFirstUncollectedDay(), -1);
    NextActiveDay();
    NextActiveDay();
    NextActiveDay();
    for (int32_t day = 4; day < 7; ++day) {
        pass.CollectFree(day);
    }
    // Seven free gems in all; the paid gems of days 4 to 6 are not handed out by collecting the
    // free side.
    EXPECT_EQ(Gems(), 40 + 7);
    // Completion pays the paid rewards still outstanding on a bought pass: days 4 to 6 at 10 gems
    // each make 30.
    pass.TryComplete();
    EXPECT_EQ(Gems(), 40 + 7 + 30);
    EXPECT_FALSE(pass.IsVisible());

    // Hidden on the day of completion; then day 0 opens without being counted; a day later days 0 and 1.
    EXPECT_FALSE(Daily().IsVisible());
    NextActiveDay();
    EXPECT_TRUE(Daily().NormalWeekVisible());
    EXPECT_EQ(Daily().ActiveWeekUnlockedCount(), 1);
    NextActiveDay();
    EXPECT_EQ(Daily().ActiveWeekUnlockedCount(), 2);
}

TEST_F(DailyRewardsTest, APassNeverBoughtLosesItsPaidRewards) {
    Config->WeekPass = Pass;
    DailyRewardsFirstWeekPass& pass = Daily().FirstWeekPass();
    for (int32_t day = 0; day < 6; ++day) {
        NextActiveDay();
    }
    for (int32_t day = 0; day < 7; ++day) {
        pass.CollectFree(day);
    }
    pass.TryComplete();
    // The seven free gems alone: completion adds no paid rewards when the pass was not bought.
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(pass.Data().DoneActiveDay, 6);
    EXPECT_TRUE(pass.GetPurchaseProducts().size() == 1);
}

TEST_F(DailyRewardsTest, AProfileWithCalendarProgressNeverSeesThePass) {
    Config->WeekPass = Pass;
    // One day of calendar progress is enough to keep the pass hidden, even though it is
    // configured.
    Model().ActiveDays = 1;
    EXPECT_FALSE(Daily().FirstWeekPass().IsVisible());
    EXPECT_TRUE(Daily().NormalWeekVisible());
    // The reverse case: no calendar progress, but no pass in the config either.
    Config->WeekPass = nullptr;
    Model().ActiveDays = 0;
    EXPECT_FALSE(Daily().FirstWeekPass().IsVisible());
    EXPECT_TRUE(Daily().GetPurchaseProducts().empty());
}

TEST_F(DailyRewardsTest, TheButtonsEveryFrameQuestionAllocatesNothing) {
    Config->WeekPass = Pass;
    Daily().IsVisible();  // The pass object is made on first use.
    const AllocationCounter allocations;
    int32_t visible = 0;
    for (int32_t frame = 0; frame < 100; ++frame) {
        visible += Daily().IsVisible() ? 1 : 0;
        visible += Daily().CanCollect() ? 1 : 0;
    }
    EXPECT_EQ(allocations.Count(), 0);
    // Two questions over 100 frames, each answered yes, so the loop measured the visible and
    // collectable state and not an early refusal.
    EXPECT_EQ(visible, 200);
}

/// The first-week pass through the profile's own day change: restarts on one calendar day are one active day.
TEST_F(DailyRewardsTest, RestartsOnTheSameDayOpenNoFurtherPassDay) {
    struct Case {
        bool UnlockedAtFirstDay;
        int32_t OpenOnTheFirstDay;
    };
    // Unlocked already at the profile's first day change, that change counts: the first day opens two days.
    for (const Case& test : {Case{true, 2}, Case{false, 1}}) {
        Config->WeekPass = Pass;
        // A fresh profile is far below level 99, which keeps the feature locked during the first
        // day change.
        auto farLevel = New<FeatureConfig::ByLevel>();
        farLevel->Level = 99;
        Config->Feature->UnlockCondition = test.UnlockedAtFirstDay ? nullptr : Ref<FeatureConfig::ICondition>(farLevel);
        Profile->BeforeMainMenuLoaded();
        // Lifted for both cases, so that they differ only in whether the first day change was
        // counted.
        Config->Feature->UnlockCondition = nullptr;
        EXPECT_EQ(Daily().FirstWeekPass().UnlockedCount(), test.OpenOnTheFirstDay);
        ASSERT_TRUE(Daily().FirstWeekPass().CollectFree(0));
        // The gaps add up to 155 minutes, from 10:00 to 12:35 UTC, so the three restarts stay
        // within one calendar day.
        for (const int32_t minutes : {5, 30, 120}) {
            Restart(minutes * 60);
            Profile->BeforeMainMenuLoaded();
            // The day was already counted, so asking again reports no change.
            EXPECT_FALSE(Profile->Time().UpdateActiveDay());
            EXPECT_EQ(Daily().FirstWeekPass().UnlockedCount(), test.OpenOnTheFirstDay) << minutes;
            EXPECT_TRUE(Daily().FirstWeekPass().IsDayCollected(0));
        }
        // A full day later the date has changed, and just one more pass day opens.
        Restart(86400);
        Profile->BeforeMainMenuLoaded();
        EXPECT_EQ(Daily().FirstWeekPass().UnlockedCount(), test.OpenOnTheFirstDay + 1);
        EXPECT_EQ(Model().ActiveDays, 0);
        // Puts the clock back and starts from an empty record, so that the second case inherits
        // nothing from the first.
        SetNow(1772445600);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
}

}
}
