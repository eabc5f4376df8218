/*
 * Checks rewards that stand for one of several others, chosen by condition, by day, by event
 * launch or by weight. The tests build a choice over the small rewards A, B and D, read its Id or
 * Amount to see which was picked, then flip the shared switch or move the clock and read again.
 * Choices with a persistent index must hold their pick until the session resets, the next launch
 * starts or the day changes, while plain ones follow the switch at once. The last test makes sure
 * that repeated reads of a settled choice allocate no memory.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/conditional/RewardByCondition.h"
#include "meta/rewards/conditional/RewardByConditionFromConfig.h"
#include "meta/rewards/conditional/RewardByWeight.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A named amount that counts what was granted of it.
class CountedReward final : public IReward {
public:
    std::string Name;
    int Value = 0;
    int Granted = 0;

    CountedReward(std::string name, int value) : Name(std::move(name)), Value(value) {}

    std::string Id() const override { return Name; }
    std::string Caption() const override { return Name; }
    std::string Description() const override { return {}; }
    int Amount() const override { return Value; }
    // The new reward starts with Granted at 0, whereas Copy carries the count over.
    Ref<IReward> WithAmount(int amount) const override { return New<CountedReward>(Name, amount); }
    Ref<Sprite> Icon() const override { return nullptr; }
    Ref<Sprite> IconBack() const override { return nullptr; }
    FollowUpRewards Add(PlayerProfile&, const std::string&) override {
        Granted += Value;
        return std::nullopt;
    }
    Ref<IReward> Copy() const override { return New<CountedReward>(*this); }
};

// A condition that the tests turn on by hand. Entries hold it by reference, so a flip also reaches
// choices that were built earlier.
struct Switch final : IQuestCondition {
    bool On = false;
    bool IsMet() const override { return On; }
};

class ConditionalRewardTest : public EngineTest {
protected:
    ConditionalRewardTest() {
        SetDay(DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc));
        Profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // An empty function takes away the fixed clock, so the day set here does not leak into later
    // tests.
    ~ConditionalRewardTest() override { DateTime::SetClock({}); }

    // Moves the local clock and the server time together, so that code reading either one sees the
    // same day. The date is captured by value, as the clock function outlives this call.
    static void SetDay(DateTime utc) {
        DateTime::SetClock([utc] { return utc; });
        TimeController::Instance().SetServerTimestamp(static_cast<int>((utc - DateTime::UnixEpoch()).TotalSeconds()));
    }

    // Entries are tried in order, and a null condition counts as met. With Off unmet, {{Off, A},
    // {nullptr, B}} gives B at index 1; once it is on, A at index 0. D is the fallback when no
    // entry fits.
    Ref<RewardByCondition> Choice(std::vector<RewardByCondition::RewardWithCondition> entries) const {
        auto reward = New<RewardByCondition>();
        reward->Rewards = std::move(entries);
        reward->DefaultReward = D;
        return reward;
    }

    Ref<Switch> Off = New<Switch>();
    Ref<CountedReward> A = New<CountedReward>("A", 1);
    Ref<CountedReward> B = New<CountedReward>("B", 2);
    Ref<CountedReward> D = New<CountedReward>("D", 3);
    Ref<PlayerProfile> Profile;
};

TEST_F(ConditionalRewardTest, FirstMetEntryWithARewardWinsElseTheDefault) {
    EXPECT_EQ(Choice({{Off, A}, {nullptr, B}})->Id(), "B");
    EXPECT_EQ(Choice({{Off, A}})->Id(), "D");
    // The first entry is met but holds no reward, so the search goes on to A.
    EXPECT_EQ(Choice({{nullptr, nullptr}, {nullptr, A}})->Id(), "A");

    const Ref<RewardByCondition> choice = Choice({{Off, A}, {nullptr, B}});
    EXPECT_EQ(choice->Amount(), 2);
    choice->Add(*Profile, "Test");
    EXPECT_EQ(B->Granted, 2);
    // Copy settles the choice: it copies B itself, so the later flip changes the original but not
    // the copy.
    const Ref<IReward> copy = choice->Copy();
    Off->On = true;
    EXPECT_EQ(copy->Id(), "B");
    EXPECT_EQ(choice->Id(), "A");
}

TEST_F(ConditionalRewardTest, WithoutAnyChoiceItThrowsAndTheCheckRefusesIt) {
    const Ref<RewardByCondition> choice = Choice({{Off, A}});
    choice->DefaultReward = nullptr;
    EXPECT_ANY_THROW(choice->Id());
    EXPECT_ANY_THROW(choice->CheckContent());
}

TEST_F(ConditionalRewardTest, SessionIndexHoldsUntilTheIndexesReset) {
    const Ref<RewardByCondition> choice = Choice({{Off, A}, {nullptr, B}});
    choice->PersistentIndex = New<RewardByCondition::BySession>();
    EXPECT_EQ(choice->Id(), "B");
    // A now fits and comes first, but the index kept for the session still points to B until the
    // reset.
    Off->On = true;
    EXPECT_EQ(choice->Id(), "B");
    RewardByCondition::ResetPersistentIndexes();
    EXPECT_EQ(choice->Id(), "A");
}

TEST_F(ConditionalRewardTest, AnEventLaunchKeepsItsChoiceUntilTheNextLaunch) {
    // Weekly launches from 2026-03-01, so the test's clock stands in launch 0 and a week later in launch 1.
    Ref<EventActiveByTimeConfig> event = New<EventActiveByTimeConfig>();
    event->SetAssetPath("Events/Race");
    event->StartTime =
        static_cast<int32_t>((DateTime(2026, 3, 1, 0, 0, 0, DateTimeKind::Utc) - DateTime::UnixEpoch()).TotalSeconds());
    event->Interval = 7 * 86400;
    // Both test days fall inside the three active days, each 1 day and 10 hours after its launch
    // began.
    event->Duration = 3 * 86400;
    auto byLaunch = New<RewardByCondition::ByActiveEventNum>();
    byLaunch->Key = "k";
    byLaunch->Event = event;
    const Ref<RewardByCondition> choice = Choice({{Off, A}, {nullptr, B}});
    choice->PersistentIndex = byLaunch;

    EXPECT_EQ(choice->Id(), "B");
    // The stored key joins the event's asset name with the choice's own key, and the value 1 is
    // the index of B.
    EXPECT_EQ(Profile->Prefs().GetInt("RewardByCondition_Race_k_Index", -1), 1);
    Off->On = true;
    EXPECT_EQ(choice->Id(), "B");
    SetDay(DateTime(2026, 3, 9, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(choice->Id(), "A");
    // The launch number is stored beside the index; a differing number is what makes the choice be
    // made again.
    EXPECT_EQ(Profile->Prefs().GetInt("RewardByCondition_Race_k_Num", -1), 1);
}

TEST_F(ConditionalRewardTest, DailyChoiceIsStoredForTheDayAndMadeAgainTheNext) {
    auto daily = New<RewardByConditionDaily>();
    daily->Key = "k";
    daily->DefaultReward = D;
    daily->Rewards = {{Off, A}, {nullptr, B}};
    EXPECT_EQ(daily->Id(), "B");
    EXPECT_EQ(Profile->Prefs().GetInt("RewardByConditionDaily_k_Index", -1), 1);
    Off->On = true;
    EXPECT_EQ(daily->Id(), "B");
    SetDay(DateTime(2026, 3, 3, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(daily->Id(), "A");
    // A stored day of another year is another day, as the day key counts years too.
    SetDay(DateTime(2027, 3, 3, 10, 0, 0, DateTimeKind::Utc));
    // With the switch off again, a fresh choice gives B, while the one stored in 2026 would still
    // give A.
    Off->On = false;
    EXPECT_EQ(daily->Id(), "B");

    RewardByCondition::ResetPersistentIndexes();
    // Here -1 is the fallback passed to GetInt, so the reset has removed the stored index, not
    // just an in-memory copy.
    EXPECT_EQ(Profile->Prefs().GetInt("RewardByConditionDaily_k_Index", -1), -1);
}

TEST_F(ConditionalRewardTest, RewardFromConfigMultipliesTheChosenAmount) {
    auto config = New<RewardsWithConditionsConfig>();
    config->DefaultReward = New<CountedReward>("G", 10);
    auto reward = New<RewardByConditionFromConfig>();
    reward->Config = config;
    reward->SetAmount(3);
    // Amount reads back the multiplier alone. Only Copy applies it to the chosen reward, so 3
    // times 10 gives 30, and 5 times 10 gives 50 below.
    EXPECT_EQ(reward->Amount(), 3);
    EXPECT_EQ(reward->Copy()->Amount(), 30);
    EXPECT_EQ(reward->Id(), "G");
    EXPECT_EQ(reward->WithAmount(5)->Amount(), 5);
    EXPECT_EQ(reward->WithAmount(5)->Copy()->Amount(), 50);
}

TEST_F(ConditionalRewardTest, WeightedPickIsKeptAndRepeatsForASeed) {
    // Each call builds a new reward with no pick yet, so equal results come from the random source
    // starting over and not from a remembered choice.
    auto make = [this](float weightA, float weightB) {
        auto reward = New<RewardByWeight>();
        reward->Rewards = {{weightA, A}, {weightB, B}};
        return reward;
    };
    const std::string first = make(1, 3)->Id();
    for (int run = 0; run < 5; ++run) {
        EXPECT_EQ(make(1, 3)->Id(), first);
    }
    for (int run = 0; run < 5; ++run) {
        // A weight of 0 is never picked, so B is certain here whatever number is drawn.
        EXPECT_EQ(make(0, 2)->Id(), "B");
    }
    const Ref<RewardByWeight> kept = make(1, 1);
    const std::string picked = kept->Id();
    // With the entries gone, the same Id can only come from the pick that was kept.
    kept->Rewards = {};
    EXPECT_EQ(kept->Id(), picked);
    // Weights that add up to 0 leave nothing to pick, so reading the reward throws; the content
    // check also refuses a negative weight.
    EXPECT_ANY_THROW(make(0, 0)->Id());
    EXPECT_ANY_THROW(make(0, -1)->CheckContent());
}

TEST_F(ConditionalRewardTest, RandomByConditionTakesTheFirstMetSource) {
    auto byCondition = New<RewardByWeight::ByCondition>();
    auto seeded = New<RewardByWeight::SystemRandom>();
    seeded->Seed = 7;
    byCondition->Randoms = {{Off, nullptr}, {nullptr, seeded}};
    // Drawn before the comparison, so the match below also needs Get to start the seed's sequence
    // anew.
    const float expected = seeded->Get()->NextFloat();
    EXPECT_FLOAT_EQ(byCondition->Get()->NextFloat(), expected);
    // The first entry is now met although its source is null, and the draw equals that of a
    // default SystemRandom.
    Off->On = true;
    const float fallback = New<RewardByWeight::SystemRandom>()->Get()->NextFloat();
    EXPECT_FLOAT_EQ(byCondition->Get()->NextFloat(), fallback);
}

TEST_F(ConditionalRewardTest, ChoosingAllocatesNothing) {
    auto daily = New<RewardByConditionDaily>();
    daily->DefaultReward = D;
    daily->Rewards = {{Off, A}, {nullptr, B}};
    const Ref<RewardByCondition> session = Choice({{Off, A}, {nullptr, B}});
    session->PersistentIndex = New<RewardByCondition::BySession>();
    auto config = New<RewardsWithConditionsConfig>();
    config->DefaultReward = New<CountedReward>("G", 10);
    auto fromConfig = New<RewardByConditionFromConfig>();
    fromConfig->Config = config;
    fromConfig->SetAmount(3);
    auto weighted = New<RewardByWeight>();
    weighted->Rewards = {{1, A}, {3, B}};
    // These first reads settle each choice and may allocate, so they must come before the counter
    // is created.
    daily->Amount();
    session->Amount();
    fromConfig->Amount();
    weighted->Amount();
    const AllocationCounter allocations;
    int sum = 0;
    for (int read = 0; read < 100; ++read) {
        // Each pass adds 2, 2, 3 and either 1 or 2, so the sum ends at 800 or 900.
        sum += daily->Amount() + session->Amount() + fromConfig->Amount() + weighted->Amount();
    }
    EXPECT_GT(sum, 0);
    EXPECT_EQ(allocations.Count(), 0);
}

}
}
