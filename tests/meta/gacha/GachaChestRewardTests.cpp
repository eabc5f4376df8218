/*
 * Grants upgradable chests to a fresh profile and checks the rarity they end at, the gems they pay
 * and the stars they show. The fixture keeps one chest config that each reward refers to, so a
 * test changes chances or pools on it and the rewards follow. Adding a reward settles its final
 * rarity first and then draws from the pool of that rarity, returning the contents as follow-up
 * rewards.
 */
#include "meta/gacha/GachaChestConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// An upgradable chest of four taps up to Mythic, with a pool of gems for every rarity from Uncommon on.
class GachaChestTest : public EngineTest {
protected:
    GachaChestTest() {
        for (const Rarity rarity : {Rarity::Uncommon, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythic}) {
            Chest->RewardPools.push_back(
                {.Rarity = rarity, .DropCount = 2, .Drops = {{.Reward = New<GemsReward>(10)}}});
        }
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
        Profile->Load();
    }

    Ref<GachaChestReward> Reward(Rarity start) const {
        const Ref<GachaChestReward> reward = New<GachaChestReward>();
        reward->Config = Chest;
        reward->StartRarity = start;
        return reward;
    }

    // Fills in a certain upgrade for each rarity, Mythic included, so that nothing but the ceiling
    // can stop the climb.
    void AlwaysUpgrade() const {
        for (const Rarity rarity : {Rarity::Uncommon, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythic}) {
            Chest->UpgradeChances.push_back({.Rarity = rarity, .Chance = 1});
        }
    }

    Ref<GachaChestConfig> Chest = New<GachaChestConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(GachaChestTest, CertainUpgradesClimbToTheCeilingAndNoFurther) {
    AlwaysUpgrade();
    const Ref<GachaChestReward> fromUncommon = Reward(Rarity::Uncommon);
    fromUncommon->Add(*Profile, "Test");
    // Uncommon needs all four taps to reach Mythic. Rare needs three, so its last tap finds the
    // chest at the ceiling already.
    EXPECT_EQ(fromUncommon->FinalRarity, Rarity::Mythic);
    const Ref<GachaChestReward> fromRare = Reward(Rarity::Rare);
    fromRare->Add(*Profile, "Test");
    EXPECT_EQ(fromRare->FinalRarity, Rarity::Mythic);
    EXPECT_TRUE(fromRare->IsResolved);
}

TEST_F(GachaChestTest, WithoutChancesTheRarityStaysAndTheContentsAreGranted) {
    const Ref<GachaChestReward> chest = Reward(Rarity::Epic);
    const FollowUpRewards contents = chest->Add(*Profile, "Test");
    EXPECT_EQ(chest->FinalRarity, Rarity::Epic);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->size(), 2u);
    // The Epic pool drops two rewards of 10 gems, and both are paid by the same call.
    EXPECT_EQ(Profile->Resources().Gems(), 20);
}

TEST_F(GachaChestTest, AFinalRarityWithoutPoolGrantsNothing) {
    Chest->RewardPools.clear();
    const FollowUpRewards contents = Reward(Rarity::Rare)->Add(*Profile, "Test");
    // A missing pool still gives a list, though an empty one; callers can tell it from no
    // follow-up at all.
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->empty());
}

TEST_F(GachaChestTest, StarsCountFromTheLowestRarity) {
    // Counting starts at Uncommon, and Common is raised to one star instead of showing none.
    EXPECT_EQ(Reward(Rarity::Common)->StarsUI(), 1);
    EXPECT_EQ(Reward(Rarity::Uncommon)->StarsUI(), 1);
    EXPECT_EQ(Reward(Rarity::Epic)->StarsUI(), 3);
    EXPECT_EQ(Reward(Rarity::Mythic)->StarsUI(), 5);
}

}
}
