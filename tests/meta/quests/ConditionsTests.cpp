/*
 * Exercises the conditions that quests and game states ask about: combinators, campaign level,
 * seeded chance, modal windows, date ranges and daily level history. A test fills in a condition's
 * public fields and calls IsMet(), often on one object several times while the world around it
 * changes. That world is global: the current player, the player id, the DateTime clock and the
 * server timestamp. It has to be set before the question is asked.
 */
#include "core/random/SubtractiveRandom.h"
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/tutorials/GameStateQuestConditions.h"
#include "meta/quests/tutorials/IGameCondition.h"
#include "meta/quests/tutorials/Probability.h"
#include "meta/quests/tutorials/QuestConditions.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Counts how often it is asked.
class CountedCondition final : public IGameCondition {
public:
    explicit CountedCondition(bool met) : Met(met) {}

    bool Met;
    int Asked = 0;

    bool IsMet() override {
        ++Asked;
        return Met;
    }
};

class ConditionsTest : public EngineTest {};

// A null entry counts as met, so Any over one null is true while Any over an empty list is false.
// Not without an operand fits the same rule: a missing condition is met, so its negation is not.
TEST_F(ConditionsTest, GameCombinatorsTreatMissingAndEmptyAsTheyShould) {
    using namespace GameConditions;
    EXPECT_TRUE(All().IsMet());
    EXPECT_TRUE(All(std::vector<Ref<IGameCondition>>{}).IsMet());
    EXPECT_TRUE(All(std::vector<Ref<IGameCondition>>{nullptr}).IsMet());
    EXPECT_FALSE(Any().IsMet());
    EXPECT_FALSE(Any(std::vector<Ref<IGameCondition>>{}).IsMet());
    EXPECT_TRUE(Any(std::vector<Ref<IGameCondition>>{nullptr}).IsMet());
    EXPECT_FALSE(Not().IsMet());
    EXPECT_TRUE(Not(New<False>()).IsMet());
}

TEST_F(ConditionsTest, GameCombinatorsStopAtTheFirstDecidingEntry) {
    auto no = New<CountedCondition>(false);
    auto yes = New<CountedCondition>(true);
    // Shared by both calls below with its count never reset. In All the first entry, `no`, already
    // decides; in Any it is the second, `yes`, so neither call may reach this one.
    auto later = New<CountedCondition>(true);
    EXPECT_FALSE(GameConditions::All({yes, no, later}).IsMet());
    EXPECT_EQ(later->Asked, 0);
    EXPECT_TRUE(GameConditions::Any({no, yes, later}).IsMet());
    EXPECT_EQ(later->Asked, 0);
}

TEST_F(ConditionsTest, QuestCombinators) {
    QuestConditions::Any any;
    QuestConditions::All all;
    QuestConditions::Not negation;
    EXPECT_FALSE(any.IsMet());
    EXPECT_TRUE(all.IsMet());
    EXPECT_FALSE(negation.IsMet());
    all.Conditions = {New<QuestConditions::True>(), New<QuestConditions::False>()};
    EXPECT_FALSE(all.IsMet());
}

TEST_F(ConditionsTest, LevelConditionsReadTheCampaign) {
    Ref<MetaResourcesConfig> wallet = New<MetaResourcesConfig>();
    QuestConditions::AtLevelIndex at;
    at.Levels = {3, 5, 10};
    // Past the last listed level the condition repeats every InfiniteStep levels: 20 is 10 + 2 * 5
    // and is met, while 11 lies between steps.
    at.InfiniteStep = 5;
    QuestConditions::LevelsPassedAfterDeathBonus afterBonus;
    struct Case {
        int Level;
        bool Met;
    };
    for (const Case c : {Case{3, true}, Case{4, false}, Case{10, true}, Case{11, false}, Case{20, true}}) {
        auto profile = New<PlayerProfile>(
            "Local", ProfileModel::FromJson(Json::Parse(Format(R"({{"MainChain": {{"Level": {0}}}}})", c.Level))),
            ProfileConfigs{wallet});
        profile->Load();
        IGetCurrentPlayer::SetProfile(profile);
        EXPECT_EQ(at.IsMet(), c.Met) << c.Level;
        EXPECT_TRUE(afterBonus.IsMet()) << "no preference reads as -100";
    }
    // The last pass left the player at level 20. With a step of 0 nothing repeats past 10, so the
    // same level is no longer met.
    at.InfiniteStep = 0;
    EXPECT_FALSE(at.IsMet());
}

TEST_F(ConditionsTest, TheSubtractiveGeneratorRepeatsItsKnownSequence) {
    SubtractiveRandom zero(0);
    EXPECT_NEAR(zero.NextDouble(), 0.7262432699679598, 1e-12);
    SubtractiveRandom again(0);
    EXPECT_EQ(again.NextDouble(), SubtractiveRandom(0).NextDouble());
    // The magnitude of the lowest int32 is 2147483648, one more than int32 can hold, so it cannot
    // simply be negated. It shares its first draw with the highest seed.
    SubtractiveRandom lowest(std::numeric_limits<int32_t>::min());
    SubtractiveRandom highest(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(lowest.NextDouble(), highest.NextDouble());
}

TEST_F(ConditionsTest, ProbabilityIsDecidedByItsSeed) {
    QuestConditions::Probability chance;
    EXPECT_FALSE(chance.IsMet());
    chance.Seed = New<QuestConditions::Probability::Constant>(0);
    // Seed 0 first draws about 0.7262, as the generator test shows, and the condition is met when
    // the draw lies below Value. So 0.73 passes and 0.72 does not.
    chance.Value = 0.73f;
    EXPECT_TRUE(chance.IsMet());
    chance.Value = 0.72f;
    EXPECT_FALSE(chance.IsMet());
    chance.Value = 0.0f;
    EXPECT_FALSE(chance.IsMet());
}

TEST_F(ConditionsTest, ThePlayerIdSeedComesFromTheIdsTextAlone) {
    IGetCurrentPlayer::SetPlayfabId("A1B2C3");
    QuestConditions::Probability::PlayerId seed;
    const int first = seed.Seed();
    IGetCurrentPlayer::SetPlayfabId("Someone");
    EXPECT_NE(seed.Seed(), first);
    IGetCurrentPlayer::SetPlayfabId("A1B2C3");
    EXPECT_EQ(QuestConditions::Probability::PlayerId().Seed(), first);
    // The hash is above the int32 maximum, so the cast wraps it to a negative seed. Another hash
    // would change the outcome of chances seeded by player.
    EXPECT_EQ(first, static_cast<int32_t>(0x9a74bd9du)) << "32-bit FNV-1a of the text";
}

TEST_F(ConditionsTest, AnOfferSeedWithoutItsOfferFallsBackToThePlayerId) {
    QuestConditions::Probability::OfferEndTime seed;
    IGetCurrentPlayer::SetProfile(nullptr);
    EXPECT_EQ(seed.Seed(), 0) << "No player";

    IGetCurrentPlayer::SetPlayfabId("A1B2C3");
    IGetCurrentPlayer::SetProfile(
        New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()}));
    EXPECT_EQ(seed.Seed(), QuestConditions::Probability::PlayerId().Seed());
    EXPECT_TRUE(TakeError("OfferEndTime offer not found "));
    IGetCurrentPlayer::SetProfile(nullptr);
}

TEST_F(ConditionsTest, AMissingModalNameDiffersFromAnEmptyOne) {
    // Name is optional. Unset, it asks that no modal window be active; an empty string asks for a
    // window of that name, and none is open.
    QuestConditions::ModalWindowActive none;
    EXPECT_TRUE(none.IsMet());
    none.Name = "";
    EXPECT_FALSE(none.IsMet());
}

TEST_F(ConditionsTest, DateIntervalIncludesBothEndsAndCanAskForATrustedClock) {
    const DateTime utc(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc);
    DateTime::SetClock([utc] { return utc; });
    TimeController::Instance().SetServerTimestamp(0);
    // Read through TimeComponent after the clock is fixed, so the bounds below are exact offsets
    // from the moment the condition compares with.
    const int32_t now = TimeComponent::Timestamp();
    QuestConditions::DateInterval interval;
    for (const auto& [from, to, met] : {std::tuple{now, now, true}, std::tuple{now - 5, now - 1, false},
                                        std::tuple{now + 1, now + 9, false}, std::tuple{now - 9, now, true}}) {
        interval.From = from;
        interval.To = to;
        EXPECT_EQ(interval.IsMet(), met) << from - now << ".." << to - now;
    }
    // These bounds were met in the loop's first case, so the Trusted flag alone turns the answer
    // to false.
    interval.From = now;
    interval.To = now;
    interval.Trusted = true;
    ASSERT_FALSE(TimeComponent::IsTrusted()) << "no server time was heard";
    EXPECT_FALSE(interval.IsMet());
    DateTime::SetClock({});
}

TEST_F(ConditionsTest, LevelsCompletedByDaysRepeatsTheOldestDayForAShortHistory) {
    Ref<MetaResourcesConfig> wallet = New<MetaResourcesConfig>();
    auto profile = New<PlayerProfile>(
        "Local",
        ProfileModel::FromJson(Json::Parse(R"({"MainChain": {"DailyHistory": {"PrevCompletedLevels": [4, 2]}}})")),
        ProfileConfigs{wallet});
    IGetCurrentPlayer::SetProfile(profile);
    QuestConditions::LevelsCompletedByDays days;
    days.Count = {.compareOperator = CompareOperator::GreaterOrEqual, .value = 2};
    // Each of the last LastDays days has to satisfy Count on its own. Five days read 4, 2, 2, 2,
    // 2, and none is below 2. Judged as a sum, the three-day case further down would reach 8 and
    // pass.
    for (const auto& [last, met] : {std::pair{0, true}, std::pair{2, true}, std::pair{5, true}}) {
        days.LastDays = last;
        EXPECT_EQ(days.IsMet(), met) << last;
    }
    days.Count.value = 3;
    days.LastDays = 1;
    EXPECT_TRUE(days.IsMet());
    days.LastDays = 3;  // Days 2 and 3 both read the oldest entry, 2.
    EXPECT_FALSE(days.IsMet());
}

}
}
