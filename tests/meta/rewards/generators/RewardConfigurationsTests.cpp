/*
 * Checks the reward generators, roll counters, chests and level tables by the amounts and rarities
 * they yield for a real PlayerProfile. A test builds its configs in memory, hands them the profile
 * and compares the outcome with expected numbers, so small distinct amounts serve as labels for
 * the branch that answered. Roll attempts and chest openings are kept in the profile's prefs
 * between calls, which makes the order of calls inside a test part of what is checked. Where
 * chance plays a part, either the odds leave one possible outcome or a fixed seed and wide bounds
 * are used.
 */
#include "engine/math/Random.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/generators/RarityGetters.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/generators/RewardGenerators.h"
#include "meta/rewards/generators/RollConfig.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class RewardConfigTest : public EngineTest {
protected:
    RewardConfigTest() {
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
        Profile->Load();
        // Tests that later assign another profile to the field do not call this again, so the
        // current player stays this first one; their generators work on the profile passed as an
        // argument.
        IGetCurrentPlayer::SetProfile(Profile);
    }

    /// The main campaign's level that is played next.
    void SetCampaignLevel(int level) const {
        // Writes the saved model directly, without playing through levels. The cast is unchecked,
        // so it holds only while the main chain's saved data is a MainChainComponent::Model.
        static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData()).Level = level;
    }

    // Builds a roll whose chance is the same at every attempt. The last part of the asset path
    // ends up in the prefs key ("Rolls/Chest" counts under "Roll_Chest"), so two rolls in one test
    // need different names or they would share a counter. With percent 0, success can come only
    // from the force flag.
    static Ref<RollConfig> Roll(const std::string& name, int attempts, bool force, float percent) {
        auto roll = New<RollConfig>();
        roll->SetAssetPath("Rolls/" + name);
        roll->Attemps = attempts;
        roll->ForceRollWhenAttempsEnds = force;
        auto value = New<RollConfig::Value>();
        value->Percent = percent;
        roll->PercentByAttemps = value;
        return roll;
    }

    static Ref<IRewardGenerator> GemsOf(int amount) {
        auto concrete = New<RewardGenerators::Concrete>();
        concrete->Reward = New<GemsReward>();
        static_cast<GemsReward&>(*concrete->Reward).SetAmount(amount);
        return concrete;
    }

    // Keeps the order of the numbers, one gold reward for each. An empty argument gives a list
    // object without entries, which is not the same input as a null list.
    static Ref<RewardsList> ListOf(std::initializer_list<int> gold) {
        auto list = New<RewardsList>();
        for (const int amount : gold) {
            list->Rewards.push_back(New<GoldReward>(amount));
        }
        return list;
    }

    // Comparing the result checks count, order and amounts at once, but not the kind of reward:
    // gems and gold of equal amount look alike.
    static std::vector<int> Amounts(const RewardList& rewards) {
        std::vector<int> amounts;
        for (const Ref<IReward>& reward : rewards) {
            amounts.push_back(reward->Amount());
        }
        return amounts;
    }

    Ref<PlayerProfile> Profile;
};

/// Converts an hour into ten blueprints.
class TenAnHour final : public IIdleHoursToAmountConverter {
public:
    // The cast cuts off fractions: 3.0 hours give 30, and 0.19 hours give 1.
    int GetAmountFromHours(float hours) override { return static_cast<int>(hours * 10.0f); }
};

TEST_F(RewardConfigTest, ABlueprintGeneratorInIdleHoursGrantsTheHoursConvertedByItsResource) {
    auto blueprint = New<MetaResourceBlueprintConfig>();
    blueprint->SetAssetPath("Resources/AnyPlan");
    blueprint->Class = EquipmentClass::None;
    blueprint->IdleHoursToAmountConverter = New<TenAnHour>();
    auto resources = New<MetaResourcesConfig>();
    resources->Resources = {blueprint};
    resources->InitResources();
    Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{resources});
    Profile->Load();
    RewardGenerators::Blueprint generator;
    generator.Gold = true;
    // Equal ends leave one possible draw, so no seed is needed. The same 3 is read first as an
    // amount and then, with InIdleHours set, as hours that TenAnHour turns into 30.
    generator.Count = MinMax(3.0f, 3.0f);

    EXPECT_EQ(generator.GetReward(*Profile)->Amount(), 3);
    generator.InIdleHours = true;
    const Ref<IReward> hours = generator.GetReward(*Profile);
    EXPECT_EQ(hours->Amount(), 30);
    // Collecting shows which resource the reward stands for: the 30 must arrive at the one
    // blueprint that was configured.
    Profile->Resources().CollectRewards(hours, "Quest");
    EXPECT_EQ(Profile->Resources().GetResourceCount(blueprint.Get()), 30);
}

// At 0 percent the first two attempts fail, the third is forced, and that success starts a new
// cycle. The attempts left, read before each try, are therefore 3, 2, 1 and 3 again.
TEST_F(RewardConfigTest, ForcedRollSucceedsOnTheLastAttemptOfItsCycle) {
    const Ref<RollConfig> roll = Roll("Chest", 3, true, 0);
    std::vector<int> remaining;
    std::vector<bool> results;
    for (int attempt = 0; attempt < 4; ++attempt) {
        remaining.push_back(roll->GetRemainAttemps(*Profile));
        results.push_back(roll->TryRoll(*Profile, nullptr, true));
    }
    EXPECT_EQ(remaining, (std::vector<int>{3, 2, 1, 3}));
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, false}));
    // The stored value counts attempts used in the running cycle: the third try cleared it and the
    // fourth made it 1. The default of -1 tells a key that was not written from a stored zero.
    EXPECT_EQ(Profile->Prefs().GetInt("Roll_Chest", -1), 1);
    roll->Reset(*Profile);
    EXPECT_EQ(roll->GetRemainAttemps(*Profile), 3);
    // With false as the last argument the try is not counted, so three attempts are still left
    // afterwards.
    EXPECT_FALSE(roll->TryRoll(*Profile, nullptr, false));
    EXPECT_EQ(roll->GetRemainAttemps(*Profile), 3);
}

TEST_F(RewardConfigTest, PercentByAttemptKinds) {
    RollConfig::Linear linear;
    linear.Percent = MinMax(10, 50);
    linear.MaxAttemps = 4;
    std::vector<float> percents;
    for (int attempt = 0; attempt <= 4; ++attempt) {
        percents.push_back(linear.GetPercent(attempt));
    }
    // The chance climbs from 10 to 50 over four attempts, by 10 at a time: attempt 2 gives 10 + 40
    // * 2 / 4 = 30.
    EXPECT_EQ(percents, (std::vector<float>{10, 20, 30, 40, 50}));
    // With a maximum of zero there is no range to divide the attempt by; the low end, 10, is
    // expected.
    linear.MaxAttemps = 0;
    EXPECT_EQ(linear.GetPercent(3), 10);

    RollConfig::Table table;
    // An empty table means no chance at all, while an attempt past the end, such as 9 in a table
    // of two, takes the last entry.
    EXPECT_EQ(table.GetPercent(2), 0);
    table.PercentByAttemps = {5, 15};
    EXPECT_EQ(table.GetPercent(0), 5);
    EXPECT_EQ(table.GetPercent(9), 15);
}

TEST_F(RewardConfigTest, ChestDrawsItsFirstOpeningsInOrderThenItsUsualContents) {
    auto chest = New<RewardChestConfig>();
    chest->SetAssetPath("Chests/Boss");
    chest->FirstRewards = {GemsOf(1), GemsOf(2)};
    chest->Rewards = GemsOf(9);
    std::vector<int> drawn;
    for (int opening = 0; opening < 4; ++opening) {
        drawn.push_back(chest->GetRewards(*Profile).front()->Amount());
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 9, 9}));
    // The counter stops at the number of first rewards: four openings leave it at 2, not 4.
    EXPECT_EQ(Profile->Prefs().GetInt("ChestFirstRewards_Boss"), 2);

    // The first rewards are used up by now, so without usual contents nothing is left to draw. The
    // result is an empty list, but a null for the probabilities.
    chest->Rewards = nullptr;
    EXPECT_TRUE(chest->GetRewards(*Profile).empty());
    EXPECT_FALSE(chest->GetRewardProbabilities());
}

TEST_F(RewardConfigTest, RandomTables) {
    RandomRewardConfig table;
    EXPECT_FALSE(table.GetReward(*Profile));
    // Without a converter the three hours count as one draw, and the misuse is logged as an error.
    EXPECT_EQ(table.GetAmountInIdleHours(3), 1);
    EXPECT_TRUE(TakeError("Invalid usage of Idle Hours Conversion. Return 1"));

    auto weighted = New<RandomRewardConfig::RandomByWeight>();
    // The weight of 0 keeps the first entry out, so the second holds the whole weight and all five
    // draws must give 2.
    weighted->Rewards = {{New<GoldReward>(1), 0}, {New<GoldReward>(2), 2}};
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(weighted->GetReward(*Profile)->Amount(), 2);
    }
    EXPECT_FALSE(RandomRewardConfig::Random().GetReward(*Profile));

    auto rolled = New<RandomRewardConfig::RollReward>();
    const Ref<RollConfig> never = Roll("Never", 10, false, 0);
    const Ref<RollConfig> reset = Roll("Reset", 10, false, 0);
    // Uses up one of the ten attempts beforehand. Otherwise the final check for 10 would also pass
    // if nothing had been reset.
    ASSERT_FALSE(reset->TryRoll(*Profile, nullptr, true));
    // The first entry is tried and fails at 0 percent, which costs its roll an attempt (10 to 9).
    // The second has no roll to pass, so it supplies the reward and resets the roll in its list
    // from 9 back to 10.
    rolled->Generators = {{never, nullptr, {}, GemsOf(1)}, {nullptr, nullptr, {reset}, GemsOf(2)}};
    EXPECT_EQ(rolled->GetReward(*Profile)->Amount(), 2);
    EXPECT_EQ(never->GetRemainAttemps(*Profile), 9);
    EXPECT_EQ(reset->GetRemainAttemps(*Profile), 10);
}

TEST_F(RewardConfigTest, ListByProbabilityRollsEachEntryOrStopsAtTheFirstSuccess) {
    engine::Random::Seed(11);
    auto list = New<RewardGenerators::ListByProbability>();
    // Entries are rolled independently and keep their order: the first is certain, the second
    // comes about half the time, the third not at all. A result is thus {1} or {1, 2}.
    list->Generators = {{100, GemsOf(1)}, {50, GemsOf(2)}, {0, GemsOf(3)}};
    int seconds = 0;
    for (int roll = 0; roll < 400; ++roll) {
        const std::vector<int> amounts = Amounts(list->GetRewards(*Profile));
        ASSERT_FALSE(amounts.empty());
        EXPECT_EQ(amounts.front(), 1);
        seconds += amounts.size() > 1 ? 1 : 0;
        EXPECT_LE(amounts.size(), 2u);
    }
    // Of 400 rolls at 50 percent about 200 succeed, with a standard deviation of 10, so the bounds
    // lie six deviations away on both sides.
    EXPECT_GT(seconds, 140);
    EXPECT_LT(seconds, 260);
    // The certain first entry now ends the pass, so the 50 percent entry can no longer add a
    // second reward.
    list->OnlyOne = true;
    EXPECT_EQ(Amounts(list->GetRewards(*Profile)), std::vector<int>{1});
    EXPECT_EQ(list->GetRewardProbabilities()->size(), 3u);
    // A Boss generator contributes no probability line: the list has four entries, yet the count
    // stays at 3.
    list->Generators.push_back({100, New<RewardGenerators::Boss>()});
    EXPECT_EQ(list->GetRewardProbabilities()->size(), 3u);
}

// A condition that a test flips by hand. The generator holds the same object, so a change made
// after the wiring is seen at its next call.
struct Switch final : IQuestCondition {
    bool On = false;
    bool IsMet() const override { return On; }
};

TEST_F(RewardConfigTest, ListByConditionFallsBackOnlyForASingleReward) {
    auto off = New<Switch>();
    RewardGenerators::ListByCondition list;
    list.Generators = {{off, GemsOf(1)}};
    list.Default = GemsOf(5);
    EXPECT_EQ(list.GetReward(*Profile)->Amount(), 5);
    // The default belongs to GetReward alone; asking for the whole list with no condition met
    // gives an empty one.
    EXPECT_TRUE(list.GetRewards(*Profile).empty());
    off->On = true;
    EXPECT_EQ(Amounts(list.GetRewards(*Profile)), std::vector<int>{1});
}

TEST_F(RewardConfigTest, BossGeneratorTakesTheListOfTheCurrentLevelWhenItsConditionHolds) {
    auto off = New<Switch>();
    RewardGenerators::Boss boss;
    boss.ByLevel = {{4, off, {New<GoldReward>(40)}}};
    SetCampaignLevel(4);
    // The level matches but the condition does not, and this profile was built without a main
    // chain config, so there is no level cap to fall back to.
    EXPECT_TRUE(boss.GetRewards(*Profile).empty());
    off->On = true;
    EXPECT_EQ(Amounts(boss.GetRewards(*Profile)), std::vector<int>{40});
}

TEST_F(RewardConfigTest, BossGeneratorFallsBackToTheCapOfTheLevelJustWon) {
    auto chain = New<MainChainConfig>();
    chain->Rewards = New<LevelsRewardConfig>();
    chain->Rewards->Rewards = {{1, ListOf({5}), nullptr}, {10, ListOf({50, 60}), nullptr}};
    Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>(), chain});
    Profile->Load();
    auto off = New<Switch>();
    RewardGenerators::Boss boss;
    boss.ByLevel = {{11, off, {New<GoldReward>(40)}}};
    // The entry for level 11 is off, so the level just won counts, one below the current. At 11
    // that is 10, whose cap gives 50 and 60; at 10 it is 9, still under the cap of level 1; at 1
    // it is 0, below the first cap, so nothing comes.
    SetCampaignLevel(11);
    EXPECT_EQ(Amounts(boss.GetRewards(*Profile)), (std::vector<int>{50, 60}));
    SetCampaignLevel(10);
    EXPECT_EQ(Amounts(boss.GetRewards(*Profile)), std::vector<int>{5});
    SetCampaignLevel(1);
    EXPECT_TRUE(boss.GetRewards(*Profile).empty());
}

TEST_F(RewardConfigTest, LevelCapsAndCustomLevels) {
    LevelsRewardConfig levels;
    // A cap holds from its level until the next one starts: 15 falls to the cap of 10, 25 to that
    // of 20, and 0 lies before the first.
    levels.Rewards = {{1, ListOf({1}), nullptr}, {10, ListOf({10}), nullptr}, {20, ListOf({20, 21}), nullptr}};
    EXPECT_EQ(Amounts(*levels.GetBossChestReward(15)), std::vector<int>{10});
    EXPECT_EQ(Amounts(*levels.GetBossChestReward(25)), (std::vector<int>{20, 21}));
    EXPECT_FALSE(levels.GetBossChestReward(0));
    EXPECT_TRUE(levels.GetRewards(0).empty());
    // The reward handed out must be a different object from the one in the config, so that
    // changing it leaves the config as it was.
    EXPECT_NE(levels.GetBossChestReward(25)->front(), levels.Rewards[2].BossChest->Rewards.front());

    LevelsRewardConfig::CustomLevelRewards first;
    first.Level = 7;
    first.OverrideGold = true;
    first.Gold = 100;
    LevelsRewardConfig::CustomLevelRewards later = first;
    later.Gold = 500;
    later.OverrideRewards = true;
    later.Rewards = ListOf({2});
    later.AddRewards = ListOf({3, 4});
    levels.CustomRewards = {first, later};
    // Both entries apply to level 7. The later gold of 500 beats the earlier 100 and also stands
    // in place of the 2 from Rewards; the added 3 and 4 follow as separate rewards.
    EXPECT_EQ(Amounts(levels.GetRewards(7)), (std::vector<int>{500, 3, 4}));

    EXPECT_EQ(levels.GetEventCoinAmount(LevelType::ExtremelyHard), 4);
    levels.EventCoinRewards = {};
    EXPECT_EQ(levels.GetEventCoinAmount(LevelType::Boss), 0);
    EXPECT_FALSE(levels.GetRewardsForRegularEnemiesDrop(7));
}

TEST_F(RewardConfigTest, EnemyDropsAreSingleUnitsOrNone) {
    LevelsRewardConfig levels;
    levels.Rewards = {{1, nullptr, nullptr}};
    LevelsRewardConfig::CustomLevelRewards custom;
    custom.Level = 3;
    custom.OverrideUnitDropRewards = true;
    custom.UnitDropRewards = ListOf({3});
    levels.CustomRewards = {custom};
    // A drop of 3 is split into three rewards of 1.
    EXPECT_EQ(Amounts(*levels.GetRewardsForRegularEnemiesDrop(3)), (std::vector<int>{1, 1, 1}));
    custom.UnitDropRewards = ListOf({});
    // The vector holds a copy of the entry, so the edit takes effect only once it is assigned
    // again. An empty drop list then yields null rather than an empty list.
    levels.CustomRewards = {custom};
    EXPECT_FALSE(levels.GetRewardsForRegularEnemiesDrop(3));
    EXPECT_FALSE(levels.GetRewardsForRegularEnemiesDrop(2));
}

TEST_F(RewardConfigTest, RarityFollowsTheCampaignLevel) {
    RewardGenerators::RarityByMainLevel byLevel;
    // The levels sit on both sides of the steps at 20 and 40, and 90 shows that the top rarity has
    // no upper end.
    const std::pair<int, Rarity> cases[] = {{1, Rarity::Common}, {19, Rarity::Common},    {20, Rarity::Rare},
                                            {39, Rarity::Epic},  {40, Rarity::Legendary}, {90, Rarity::Legendary}};
    for (const auto& [level, rarity] : cases) {
        SetCampaignLevel(level);
        EXPECT_EQ(byLevel.Get(*Profile, false), rarity) << level;
    }
}

TEST_F(RewardConfigTest, RandomRarityTakesTheFirstSuccessfulRollElseAWeightedDraw) {
    RewardGenerators::RandomRarity random;
    // At 0 percent with two attempts, the first call fails the roll and falls to the weights,
    // where only Rare has any; the second is forced and gives Mythic. With neither rolls nor
    // weights, Common is the answer.
    random.RaritiesFromRolls = {{Rarity::Mythic, nullptr, Roll("Mythic", 2, true, 0)}};
    random.Rarities = {{Rarity::Common, Constant(0.0f)}, {Rarity::Rare, Constant(3.0f)}};
    EXPECT_EQ(random.Get(*Profile, true), Rarity::Rare);
    EXPECT_EQ(random.Get(*Profile, true), Rarity::Mythic);
    random.RaritiesFromRolls.clear();
    random.Rarities = {};
    EXPECT_EQ(random.Get(*Profile, true), Rarity::Common);
}

}
}
