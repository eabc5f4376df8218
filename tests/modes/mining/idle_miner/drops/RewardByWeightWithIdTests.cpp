/*
 * Checks the weighted loot table and the choice of a drop's template. A fixed draw stands in for
 * chance, so the expected entry can be worked out by hand from the weights. Picks and lookups by
 * id must hand out copies, which keeps the table's own rewards apart from those given to a player.
 * The template test spawns real drop objects and therefore runs on the engine fixture, while the
 * table tests do without it.
 */
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDropConfig.h"
#include "modes/mining/idle_miner/drops/RewardByWeightWithId.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A source that always draws the same number.
class FixedRandom final : public IRandom {
public:
    explicit FixedRandom(float value) : _value(value) {}

    // NextFloat and NextPercent without bounds carry the fixed draw, 0.25 also as 25; the other
    // calls ignore it and give zero or their lower bound.
    int NextInt() override { return 0; }
    int NextInt(int) override { return 0; }
    int NextInt(int minInclusive, int) override { return minInclusive; }
    float NextFloat() override { return _value; }
    float NextFloat(float minInclusive, float) override { return minInclusive; }
    float NextPercent() override { return _value * 100.0f; }

private:
    float _value;
};

// The reward may be null, which makes an entry that has weight but nothing to give.
RewardByWeightWithId::RewardWithWeightWithId Entry(float weight, Ref<IReward> reward, std::string id) {
    return {weight, std::move(reward), std::move(id)};
}

/// Gold, gems and gold again, weighted 1, 0 and 3.
RewardByWeightWithId WeightedTable() {
    RewardByWeightWithId table;
    // The weights add up to 4, so "gold" takes the first quarter of the draws, "gems" none and
    // "more" the other three quarters.
    table.Rewards = {Entry(1.0f, New<GoldReward>(10), "gold"), Entry(0.0f, New<GemsReward>(5), "gems"),
                     Entry(3.0f, New<GoldReward>(30), "more")};
    return table;
}

TEST(RewardByWeightWithIdTest, PicksByWeightAndNeverAnEntryWithoutWeight) {
    const RewardByWeightWithId table = WeightedTable();
    struct Case {
        float Draw;
        int Index;
    };
    // A draw of 0.25 gives 0.25 * 4 = 1, exactly the bound of the first entry, and still belongs
    // to it. A draw of 0.3 gives 1.2, which passes the weightless entry as well and ends at index
    // 2.
    for (const Case& test : {Case{0.0f, 0}, Case{0.2f, 0}, Case{0.25f, 0}, Case{0.3f, 2}, Case{0.99f, 2}}) {
        FixedRandom random(test.Draw);
        EXPECT_EQ(table.PickWeightedIdx(random), test.Index) << "draw " << test.Draw;
    }
}

TEST(RewardByWeightWithIdTest, APickIsACopyOfTheEntryWithItsId) {
    const RewardByWeightWithId table = WeightedTable();
    // 0.9 * 4 = 3.6 lies beyond the first entry's weight of 1, so the pick is the last entry.
    FixedRandom random(0.9f);
    const std::optional<RewardPick> pick = table.Pick(random);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->RewardId, "more");
    EXPECT_EQ(pick->Reward->Amount(), 30);
    // Compares the objects and not their amounts, so handing out the table's own reward would fail
    // here.
    EXPECT_NE(pick->Reward.Get(), table.Rewards[2].Reward.Get());
}

TEST(RewardByWeightWithIdTest, PicksNothingWithoutAnEntryThatHasARewardAndWeight) {
    FixedRandom random(0.5f);
    RewardByWeightWithId empty;
    EXPECT_FALSE(empty.Pick(random));
    RewardByWeightWithId withoutReward;
    // Weight alone does not make an entry eligible: without a reward it is passed over and the
    // index is -1.
    withoutReward.Rewards = {Entry(1.0f, nullptr, "none")};
    EXPECT_FALSE(withoutReward.Pick(random));
    EXPECT_EQ(withoutReward.PickWeightedIdx(random), -1);
}

TEST(RewardByWeightWithIdTest, GetByIdGivesACopyOfTheFirstEntryOfThatId) {
    RewardByWeightWithId table = WeightedTable();
    // The repeated id differs in kind and amount, so the 10 below can come only from the first
    // entry.
    table.Rewards.push_back(Entry(1.0f, New<GemsReward>(99), "gold"));
    table.Rewards.push_back(Entry(1.0f, nullptr, "empty"));
    const Ref<IReward> gold = table.GetById("gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->Amount(), 10);
    EXPECT_NE(gold.Get(), table.Rewards[0].Reward.Get());
    EXPECT_FALSE(table.GetById(""));
    EXPECT_FALSE(table.GetById("deleted"));
    // The id is found, but there is no reward to copy, so the answer is null as for an unknown id.
    EXPECT_FALSE(table.GetById("empty"));
}

TEST(RewardByWeightWithIdTest, EnsureIdsKeepsTheFirstOfARepeatedIdAndFillsTheRest) {
    RewardByWeightWithId table;
    table.Rewards = {Entry(1.0f, New<GoldReward>(1), "same"), Entry(1.0f, New<GoldReward>(2), "same"),
                     Entry(1.0f, New<GoldReward>(3), "")};
    EXPECT_TRUE(table.EnsureIds());
    // The first holder keeps its id, so a drop saved under it still finds the same entry.
    EXPECT_EQ(table.Rewards[0].Id, "same");
    for (int index : {1, 2}) {
        const std::string& id = table.Rewards[index].Id;
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find('-'), std::string::npos);
    }
    EXPECT_NE(table.Rewards[1].Id, table.Rewards[2].Id);
    // The result tells whether an id was changed; by now they are all set and distinct, so a
    // second call has nothing to do.
    EXPECT_FALSE(table.EnsureIds());
}

class IdleMinerRewardDropConfigTest : public EngineTest {};

TEST_F(IdleMinerRewardDropConfigTest, ATemplateMatchesItsKindAndForResourcesItsResource) {
    // The two configs are equal in content, so only their identity can tell one resource from the
    // other.
    const Ref<MetaResourceConfig> wood = New<MetaResourceConfig>();
    const Ref<MetaResourceConfig> stone = New<MetaResourceConfig>();
    // The amounts differ on purpose, as they play no part in the match.
    EXPECT_TRUE(IdleMinerRewardDropConfig::IsRewardMatch(*New<GoldReward>(1), *New<GoldReward>(50)));
    EXPECT_FALSE(IdleMinerRewardDropConfig::IsRewardMatch(*New<GoldReward>(1), *New<GemsReward>(1)));
    EXPECT_TRUE(IdleMinerRewardDropConfig::IsRewardMatch(*New<ResourceReward>(wood, 1), *New<ResourceReward>(wood, 7)));
    EXPECT_FALSE(
        IdleMinerRewardDropConfig::IsRewardMatch(*New<ResourceReward>(wood, 1), *New<ResourceReward>(stone, 1)));

    IdleMinerRewardDropConfig config;
    const Handle<IdleMinerRewardDrop> gold = SpawnWith<IdleMinerRewardDrop>(
        R"({ "IdleMinerRewardDrop": { "SerializedReward": { "$type": "GoldReward", "Amount": 1 } } })");
    const Handle<IdleMinerRewardDrop> gems = SpawnWith<IdleMinerRewardDrop>(
        R"({ "IdleMinerRewardDrop": { "SerializedReward": { "$type": "GemsReward", "Amount": 1 } } })");
    // The null in front must be skipped, and the gems reward has to get past the gold template to
    // find its own.
    config.Templates = {nullptr, gold, gems};
    EXPECT_EQ(config.GetTemplate(New<GemsReward>(3)), gems);
    EXPECT_EQ(config.GetTemplate(New<GoldReward>(3)), gold);
    EXPECT_FALSE(config.GetTemplate(nullptr));
}

}
}
