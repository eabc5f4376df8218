/*
 * Plays a series of two events through a player profile while the clock is pinned to chosen
 * seconds. SetNow moves time, a main menu load lets the series close the running event or open the
 * next, and the tests then read the event, the activator that keeps the series' place, and the
 * saved model. A test that moves the clock past a start or an end therefore loads the menu again
 * before it checks. Reload passes the state through JSON, so only what is saved survives it. The
 * last test needs no profile and checks the arithmetic of the chest bar.
 */
#include "engine/format/DateTime.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "meta/gates/FeatureConditions.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/grand_kickoff/GrandKickoffActivatorComponent.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/grand_kickoff/PointsChests.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/PointsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// A series of two events, each behind a gate that the series itself opens; the second opens an hour after the
/// first ends. An event lasts three days from 10:00 UTC and draws from renames (paying 50 kickoff points), avatar
/// changes (paying the event's 10 points) and watched ads; milestones stand at 100, 250 and 500 points.
class GrandKickoffTest : public EngineTest {
protected:
    static constexpr int32_t Monday8 = 1772438400;  // 2026-03-02 08:00 UTC.
    static constexpr int32_t Monday10 = Monday8 + 7200;
    static constexpr int32_t Day = 86400;

    GrandKickoffTest() {
        SetNow(Monday8);
        Rename = MakeAchievement<Achievements::ChangeName>(1, {Points(50)});
        Avatar = MakeAchievement<Achievements::ChangeIcon>(2, {});
        Ads = MakeAchievement<Achievements::WatchAds>(3, {New<GoldReward>(5)});
        First = MakeEvent();
        Second = MakeEvent();
        Series->Events = {{.Config = First, .Delay = 0}, {.Config = Second, .Delay = 3600}};
        Model = New<ProfileModel>();
        // No profile exists yet, so this first call skips the save and builds one from the empty
        // Model above. The series must already hold its events.
        Reload();
    }
    /// A gate that names itself in its condition holds itself: the cycle is broken here.
    ~GrandKickoffTest() override {
        // The clock hook is static, so it outlives the fixture unless it is emptied here.
        DateTime::SetClock({});
        First->Feature->UnlockCondition = nullptr;
        Second->Feature->UnlockCondition = nullptr;
    }

    // The required amount of 1 lets a single Report complete the achievement. An empty reward list
    // is a valid case: the event's AchievementRewards are then paid instead.
    template <class TType>
    static Ref<AchievementConfig> MakeAchievement(int id, std::vector<Ref<IReward>> rewards) {
        Ref<AchievementConfig> config = New<AchievementConfig>();
        config->SetId(id);
        config->SetType(New<TType>());
        config->SetRequiredAmount(1.0f);
        config->SetRewards(std::move(rewards));
        return config;
    }

    // The values go in through the serializer, so the keys in the string must match the reward's
    // serialized fields.
    static Ref<IReward> Points(int amount) {
        Ref<PointsReward> points = New<PointsReward>();
        const std::string json = "{\"Amount\": " + std::to_string(amount) + ", \"GroupType\": \"GrandKickoff\"}";
        Serializer::Read(*points, Json::Parse(json));
        return points;
    }

    Ref<GrandKickoffSingleConfig> MakeEvent() const {
        Ref<GrandKickoffSingleConfig> event = New<GrandKickoffSingleConfig>();
        event->Feature = New<FeatureConfig>();
        auto unlocked = New<FeatureConfig::GrandKickoffUnlocked>();
        // From here the feature and its condition hold each other. The destructor releases only
        // First and Second, so a further event made here needs the same release.
        unlocked->Feature = event->Feature;
        event->Feature->UnlockCondition = unlocked;
        event->Days = 3;
        event->StartHour = 10;
        event->GenerateCount = 3;
        // The entries add up to positions in the drawn list: day 0 holds position 0, day 1 holds
        // positions 1 and 2, and that uses up the three generated.
        event->CountByDays = {1, 2};
        event->AchievementsPool = {Rename, Avatar, Ads};
        event->Milestones = {{.RequiredPoints = 100, .Rewards = {New<GemsReward>(1)}},
                             {.RequiredPoints = 250, .Rewards = {New<GemsReward>(2)}},
                             {.RequiredPoints = 500, .Rewards = {New<GemsReward>(4)}}};
        event->AchievementRewards = {Points(10)};
        return event;
    }

    /// Saves the profile and loads a new one from the same record, as a restart does.
    void Reload() {
        if (Profile) {
            // The state is taken from the old profile before the assignment below replaces it.
            // Only what reaches the JSON carries over; the configs are passed on as they are.
            Model = ProfileModel::FromJson(Profile->Save().ToJson());
        }
        Profile = New<PlayerProfile>("Local", Model, ProfileConfigs{Series, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    // Progress goes in by achievement type through the achievements component, not to a chosen
    // list entry, so the event has to be listening for it. The reference cast throws if the type
    // carries no achievement data.
    void Report(const Ref<AchievementConfig>& config) const {
        Profile->Achievements().ProcessData(dynamic_cast<const IAchievementData&>(*config->Type()), 1);
    }

    GrandKickoffComponent& Event() const { return Profile->GrandKickoff(); }
    GrandKickoffActivatorComponent& Activator() const { return Profile->GrandKickoffActivator(); }
    // The cast is unchecked and the saved data is dereferenced, so the event must already have its
    // own model.
    GrandKickoffComponent::Model& EventModel() const {
        return static_cast<GrandKickoffComponent::Model&>(*Event().SavedData());
    }
    // Ids come in list order with repeats kept, so an index in the result is also a position in
    // the event's list.
    std::vector<int> ListIds() const {
        std::vector<int> ids;
        for (const Ref<Achievement>& achievement : Event().GetAchievements()) {
            ids.push_back(achievement->Config->Id());
        }
        return ids;
    }

    Ref<AchievementConfig> Rename;
    Ref<AchievementConfig> Avatar;
    Ref<AchievementConfig> Ads;
    Ref<GrandKickoffSingleConfig> First;
    Ref<GrandKickoffSingleConfig> Second;
    Ref<GrandKickoffConfig> Series = New<GrandKickoffConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<ProfileModel> Model;
    Ref<PlayerProfile> Profile;
};

// The start is the latest 10:00 that has passed, not the moment of the load. At 08:00 on Monday
// that is Sunday 10:00, 22 hours earlier, and the event is still on day 1 because CurrentDay
// counts from 1.
TEST_F(GrandKickoffTest, TheFirstEventStartsAtAMainMenuLoadFromTheLastStartHour) {
    EXPECT_FALSE(Event().IsActive());
    Profile->BeforeMainMenuLoaded();

    ASSERT_TRUE(Event().IsActive());
    EXPECT_EQ(EventModel().Timestamp, Monday10 - Day) << "08:00 is before 10:00: the day began yesterday";
    EXPECT_EQ(Event().ActiveTime(), 22 * 3600);
    EXPECT_EQ(Event().CurrentDay(), 1);
    EXPECT_EQ(ListIds(), (std::vector<int>{1, 2, 3}));

    SetNow(Monday10 + 3600);
    // Calling Activate directly restarts even the running event: its start moves from Sunday 10:00
    // to Monday 10:00.
    Event().Activate(0);
    EXPECT_EQ(EventModel().Timestamp, Monday10) << "At 11:00 the day began at 10:00 today";
}

TEST_F(GrandKickoffTest, DaysCountFromTheStartAndRewardDaysStopAtTheLastDay) {
    // Starting exactly at the start hour makes the event's start equal Monday10, so each elapsed
    // value below is also the event's age.
    SetNow(Monday10);
    Profile->BeforeMainMenuLoaded();
    // Each case gives the elapsed seconds, then CurrentDay and RewardDay. The day turns exactly at
    // 86400 seconds, not one second before; at 2 * Day + 5 CurrentDay reaches 3 while RewardDay
    // stays at 2.
    const std::pair<int32_t, std::pair<int32_t, int32_t>> cases[] = {
        {0, {1, 1}}, {Day - 1, {1, 1}}, {Day, {2, 2}}, {2 * Day + 5, {3, 2}}};
    for (const auto& [elapsed, days] : cases) {
        SetNow(Monday10 + elapsed);
        EXPECT_EQ(Event().CurrentDay(), days.first) << elapsed;
        EXPECT_EQ(Event().RewardDay(), days.second) << elapsed;
    }
}

TEST_F(GrandKickoffTest, DaysSliceTheListAndThePastLastEntryRepeats) {
    First->CountByDays = {3, 3, 4};
    // GetCount is a running total up to and including the 0-based day: 3, 3 + 3 = 6, 6 + 4 = 10,
    // then the last entry again for 14. A day before the first gives 0.
    const std::pair<int32_t, int32_t> counts[] = {{-1, 0}, {0, 3}, {1, 6}, {2, 10}, {3, 14}};
    for (const auto& [day, count] : counts) {
        EXPECT_EQ(First->GetCount(day), count) << "day " << day;
    }

    // Set before the menu load, which draws the list. DayRange runs from the total of the day
    // before to that of the day, both cut to the 8 entries: day 2 would be 6 to 10 and becomes 6
    // to 8, and day 3 is empty.
    First->GenerateCount = 8;
    Profile->BeforeMainMenuLoaded();
    EXPECT_EQ(ListIds(), (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2})) << "The pool repeats";
    EXPECT_EQ(Event().DayRange(1), (std::pair<int32_t, int32_t>{3, 6}));
    EXPECT_EQ(Event().DayRange(2), (std::pair<int32_t, int32_t>{6, 8})) << "Past the list's end stands nothing";
    EXPECT_EQ(Event().DayRange(3), (std::pair<int32_t, int32_t>{8, 8}));
}

TEST_F(GrandKickoffTest, CollectingPaysPointsAndTheDayShowsWhatWaits) {
    Profile->BeforeMainMenuLoaded();
    // Here -1 stands for no single day: the same call turns true below once day 1 has something
    // waiting.
    EXPECT_FALSE(Event().HasAnythingToCollect(-1));

    Report(Avatar);  // Position 1: day 1 (0-based).
    EXPECT_FALSE(Event().HasAchievementsToCollect(0));
    EXPECT_TRUE(Event().HasAchievementsToCollect(1));
    EXPECT_TRUE(Event().HasAnythingToCollect(-1));

    Event().CollectReward(*Event().GetAchievements()[1]);
    EXPECT_EQ(Event().CollectedPoints(), 10) << "No rewards of its own: the event's common ones";
    EXPECT_FALSE(Event().HasAchievementsToCollect(1));

    // An achievement's own rewards replace the common ones: 10 + 50 = 60, where paying both would
    // give 70.
    Report(Rename);
    Event().CollectReward(*Event().GetAchievements()[0]);
    EXPECT_EQ(Event().CollectedPoints(), 60);
    EXPECT_TRUE(Event().GetAchievements()[0]->IsCollected);
}

TEST_F(GrandKickoffTest, OneChestCollectTakesEveryReachedMilestone) {
    Profile->BeforeMainMenuLoaded();
    EXPECT_FALSE(Event().CollectChest());

    // 300 points pass the milestones at 100 and 250 but not 500, so one collect pays 1 + 2 gems
    // and a second finds nothing.
    Event().AddPoints(300);
    EXPECT_TRUE(Event().HasChestsToCollect());
    const int gems = Profile->Resources().Gems();
    EXPECT_TRUE(Event().CollectChest());
    EXPECT_EQ(Profile->Resources().Gems() - gems, 3) << "The first two chests together";
    EXPECT_EQ(Event().CollectedMilestonesCount(), 2);
    EXPECT_FALSE(Event().HasChestsToCollect());
    EXPECT_FALSE(Event().CollectChest());

    // Collecting spends no points: 300 + 200 = 500, and reaching a milestone exactly is enough.
    Event().AddPoints(200);
    EXPECT_TRUE(Event().CollectChest());
    EXPECT_EQ(Event().CollectedMilestonesCount(), 3);
    EXPECT_FALSE(Event().HasChestsToCollect()) << "Every milestone is taken";
}

TEST_F(GrandKickoffTest, AReloadKeepsAShuffledAndRepeatedDrawAndItsProgress) {
    First->Shuffle = true;
    First->GenerateCount = 7;
    // With 3 required, one report leaves the achievement unfinished, so its partial value can be
    // followed across the reload.
    Ads->SetRequiredAmount(3.0f);
    Profile->BeforeMainMenuLoaded();
    const std::vector<int> drawn = ListIds();
    // The shuffled order is not known beforehand, so the first ads entry is searched for. Seven
    // draws from a pool of three repeat ids, so an id alone cannot tell which entry a saved state
    // belongs to.
    int firstAds = -1;
    for (int position = 0; position < 7; ++position) {
        if (drawn[static_cast<size_t>(position)] == 3 && firstAds < 0) {
            firstAds = position;
        }
    }
    ASSERT_GE(firstAds, 0);
    Report(Ads);
    // Position 0 is overwritten by hand to mark one entry as collected. If the ads entry happens
    // to be there its counted value is lost, hence the firstAds != 0 guards below.
    Event().GetAchievements()[0]->Value = 1.0f;
    Event().GetAchievements()[0]->IsCollected = true;

    Reload();

    EXPECT_EQ(ListIds(), drawn) << "Each position keeps its day, and repeats are kept";
    EXPECT_TRUE(Event().GetAchievements()[0]->IsCollected);
    for (int position = 1; position < 7; ++position) {
        EXPECT_FALSE(Event().GetAchievements()[static_cast<size_t>(position)]->IsCollected) << position;
    }
    if (firstAds != 0) {
        EXPECT_FLOAT_EQ(Event().GetAchievements()[static_cast<size_t>(firstAds)]->Value, 1.0f);
    }
    Report(Ads);
    if (firstAds != 0) {
        EXPECT_FLOAT_EQ(Event().GetAchievements()[static_cast<size_t>(firstAds)]->Value, 2.0f)
            << "The reloaded achievement counts on the bus";
    }
}

TEST_F(GrandKickoffTest, TheSeriesEndsAnEventAfterItsLastSecondAndOpensTheNextAfterItsDelay) {
    SetNow(Monday10);
    Profile->BeforeMainMenuLoaded();
    Event().AddPoints(120);
    // The event covers its end second as well: at this time RemainTime is 0 and it still runs, and
    // one second later a menu load closes it.
    const int32_t end = Monday10 + 3 * Day;

    SetNow(end);
    EXPECT_EQ(Event().RemainTime(), 0);
    Profile->BeforeMainMenuLoaded();
    EXPECT_TRUE(Event().Available()) << "The last second still counts";
    EXPECT_FALSE(Activator().IsEventUnlocked(*Second->Feature)) << "A later event waits for the running one";

    SetNow(end + 1);
    Profile->BeforeMainMenuLoaded();
    EXPECT_FALSE(Event().IsActive());
    EXPECT_EQ(Activator().NextEventIdx(), 1);
    // The stored time is the planned end, not the load that noticed it at end + 1. The next delay
    // counts from there, so the second event opens at end + 3600 exactly.
    EXPECT_EQ(Activator().LastEndTimestamp(), end);
    EXPECT_TRUE(Activator().IsEventUnlocked(*First->Feature)) << "A finished event's gate stays open";

    SetNow(end + 3599);
    Profile->BeforeMainMenuLoaded();
    EXPECT_FALSE(Event().IsActive()) << "The second event's delay has not passed";

    SetNow(end + 3600);
    Profile->BeforeMainMenuLoaded();
    ASSERT_TRUE(Event().IsActive());
    EXPECT_EQ(EventModel().ActiveIdx, 1);
    EXPECT_EQ(Event().CollectedPoints(), 0) << "The first event's points are dropped";

    // More than the second event's three days have gone by, so this load closes it and the next
    // index becomes 2, the length of the series.
    SetNow(end + 3600 + 4 * Day);
    Profile->BeforeMainMenuLoaded();
    EXPECT_FALSE(Event().IsActive());
    EXPECT_EQ(Activator().NextEventIdx(), 2);
    // With no event running, a further load gives the series its chance to start one.
    Profile->BeforeMainMenuLoaded();
    EXPECT_FALSE(Event().IsActive()) << "A finished series starts nothing";
}

TEST_F(GrandKickoffTest, AnIndexOutsideTheSeriesActivatesNothing) {
    // The valid indices are 0 and 1, so these are the nearest ones outside on each side.
    for (const int32_t index : {-1, 2}) {
        Event().Activate(index);
        EXPECT_FALSE(Event().IsActive()) << index;
        EXPECT_EQ(Event().ActiveConfig(), nullptr);
    }
}

TEST(PointsChestsTest, TheBarSharesOutByPointsOrEquallyByMilestone) {
    const std::vector<int32_t> milestones = {100, 200, 400};
    struct Case {
        int32_t Points;
        bool Split;
        float Value;
    };
    // With Split each milestone fills an equal third: 150 points fill the first and half of the
    // second, 1/3 + 1/6 = 0.5. Without it the bar is points over the last milestone, 150 / 400 =
    // 0.375. Points past the last milestone stop at 1.
    const Case cases[] = {{150, true, 0.5f}, {150, false, 0.375f}, {0, true, 0.0f},
                          {400, true, 1.0f}, {900, false, 1.0f},   {300, true, 2.0f / 3.0f + 0.5f / 3.0f}};
    for (const Case& each : cases) {
        EXPECT_FLOAT_EQ(PointsChests::GetProgressValue(milestones, each.Points, each.Split), each.Value)
            << each.Points << (each.Split ? " split" : "");
    }
}

}
}
