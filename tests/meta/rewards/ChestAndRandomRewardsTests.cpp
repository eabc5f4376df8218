/*
 * Checks rewards whose contents are decided when they are collected: chests and random tables. The
 * fixture registers small tables under asset names; the tests parse rewards that refer to them by
 * name, collect them through the wallet, and compare the balances with the ReceivedRewards handed
 * back. One test uses the game's own boss chest instead, with a player of its own.
 */
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/WalletFixture.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/kinds/RandomRewards.h"

namespace game {
namespace {

/// A chest that holds 10 gold and 2 gems, and one that holds the first chest; a table that always draws 10 gold.
class ChestAndRandomRewardsTest : public WalletFixture {
protected:
    ChestAndRandomRewardsTest() {
        // Neither entry names a probability, and each opening yields both: 10 gold and 2 gems.
        AddAsset<RewardChestConfig>("Chests/BossChest", R"({ "$type": "RewardChestConfig", "Icon": "UI/Icons/Chest",
            "Rewards": { "$type": "RewardGenerators::ListByProbability", "Generators": [
                { "Generator": { "$type": "RewardGenerators::Concrete", "Reward": { "$type": "GoldReward", "Amount": 10 } } },
                { "Generator": { "$type": "RewardGenerators::Concrete", "Reward": { "$type": "GemsReward", "Amount": 2 } } }
            ] } })");
        AddAsset<RandomRewardConfig>("Tables/Gold", R"({ "$type": "RandomRewardConfig",
            "Reward": { "$type": "RandomRewardConfig::Random", "Rewards": [{ "$type": "GoldReward", "Amount": 10 }] } })");
    }

    // The path is set on the asset and also used as its key, so a reward's JSON can find it by
    // that name. The constructor does this ahead of any reward that refers to it.
    template <class T>
    static void AddAsset(const std::string& name, std::string_view json) {
        Ref<T> asset = Assets::Parse<T>(json);
        asset->SetAssetPath(name);
        Assets::Add(name, asset);
    }
};

TEST_F(ChestAndRandomRewardsTest, AChestOpensAsOftenAsItsAmountAndShowsItsContents) {
    const Ref<IReward> chest =
        Assets::Parse<IReward>(R"({ "$type": "ChestReward", "Chest": "Chests/BossChest", "Amount": 2 })");
    const Ref<ReceivedRewards> received = Wallet().CollectRewards(chest, "BossChest");

    EXPECT_EQ(Wallet().Gold(), 20);
    EXPECT_EQ(Wallet().Gems(), 4);
    const RewardList shown = received->GetList();
    // Two openings of two rewards stay as four entries, not merged by kind; gems sort ahead of
    // gold, so they take the first places.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->Id(), "Gems");
    EXPECT_EQ(shown[3]->Id(), "Gold");
}

TEST_F(ChestAndRandomRewardsTest, ARandomRewardDrawsAtEveryGrantAndShowsTheMergedDraws) {
    const Ref<IReward> random =
        Assets::Parse<IReward>(R"({ "$type": "RandomReward", "Random": "Tables/Gold", "Amount": 3 })");
    // Three draws of 10 each time. Both grants together leave 60 gold, while `first` keeps its own
    // 30, merged from three draws into one entry.
    const Ref<ReceivedRewards> first = Wallet().CollectRewards(random, "Quest");
    Wallet().CollectRewards(random, "Quest");

    EXPECT_EQ(Wallet().Gold(), 60);
    const RewardList* drawn = first->GetAdditionalRewards(random);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->size(), 1u);
    EXPECT_EQ(drawn->front()->Amount(), 30);
}

TEST_F(ChestAndRandomRewardsTest, ACustomValueDrawsItsWholeNumberOfTimes) {
    // The value is cut, not rounded: 2.9 gives 2 draws and 20 gold.
    const Ref<IReward> random = Assets::Parse<IReward>(R"({ "$type": "RandomRewardWithCustomValue",
        "Random": "Tables/Gold", "Value": 2.9 })");
    EXPECT_EQ(random->Amount(), 2);
    Wallet().CollectRewards(random, "Quest");
    EXPECT_EQ(Wallet().Gold(), 20);
    EXPECT_EQ(random->WithAmount(5)->Amount(), 5);
}

TEST_F(ChestAndRandomRewardsTest, ARandomRewardWithoutATableGrantsNothing) {
    const Ref<IReward> random = Assets::Parse<IReward>(R"({ "$type": "RandomReward" })");
    const Ref<ReceivedRewards> received = Wallet().CollectRewards(random, "Quest");

    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_TRUE(received->GetList().empty());
    EXPECT_TRUE(TakeError("RandomRewardBase not set RandomRewardConfig"));
}

TEST_F(ChestAndRandomRewardsTest, TheBossChestIsGenerousTheFirstTimeAndAlwaysGivesGoldAndBlueprints) {
    // Assets from the game's data are used here, so changing that chest changes the numbers below.
    const Ref<MetaResourcesConfig> resources = Assets::Require<MetaResourcesConfig>("Resources/MetaResources");
    const Ref<PlayerProfile> player = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{resources});
    player->Load();
    ResourcesComponent& wallet = player->Resources();
    const Ref<IReward> chest = Assets::Parse<IReward>(R"({ "$type": "ChestReward", "Chest": "Rewards/BossChest" })");

    wallet.CollectRewards(chest, "BossChest");
    EXPECT_EQ(wallet.Gold(), 1000);
    EXPECT_EQ(wallet.Gems(), 50);
    EXPECT_EQ(wallet.GetResourceCount(resources->GetResource("BlueprintMeleeWeapon").Get()), 5);

    // The same player opens the chest again: 1350 - 1000 is 350 gold, against 1000 the first time.
    const Ref<ReceivedRewards> second = wallet.CollectRewards(chest, "BossChest");
    EXPECT_EQ(wallet.Gold(), 1350);
    int blueprints = 0;
    for (const Ref<IReward>& reward : second->GetList()) {
        // Which blueprints come is left open, so they are counted by the start of their id.
        blueprints += reward->Id().starts_with("Blueprint") ? reward->Amount() : 0;
    }
    EXPECT_EQ(blueprints, 2);
}

TEST_F(ChestAndRandomRewardsTest, ABattleGoalCountsTheRandomRewardsOfItsTable) {
    RandomRewardBase::Collected collected;
    // The goal compares the reward's table with this one, so two rewards of the type RandomReward
    // can give different answers.
    collected.Config = Assets::Require<RandomRewardConfig>("Tables/Gold");
    const Ref<IReward> random = Assets::Parse<IReward>(R"({ "$type": "RandomReward", "Random": "Tables/Gold" })");
    const Ref<IReward> other =
        Assets::Parse<IReward>(R"({ "$type": "RandomReward", "Random": "Rewards/RandomBlueprint" })");

    EXPECT_TRUE(collected.IsMet(*random));
    EXPECT_FALSE(collected.IsMet(*other));
}

TEST_F(ChestAndRandomRewardsTest, ChestsOfOneKindMerge) {
    const Ref<IReward> two =
        Assets::Parse<IReward>(R"({ "$type": "ChestReward", "Chest": "Chests/BossChest", "Amount": 2 })");
    // The copy is made before the merge changes `two`, so it adds 2 to 2. Merge alters the object
    // it is called on and returns whether it could.
    EXPECT_TRUE(two->Merge(*two->Copy()));
    EXPECT_EQ(two->Amount(), 4);
    EXPECT_EQ(two->SortingOrder(), 14);
}

}
}
