/*
 * Checks what ending a battle pays into the wallet by calling EndLevel on the main chain directly,
 * with no result screen in between. A battle is started first, then its statistics are filled,
 * then it is ended, because EndLevel reads the outcome from the battle it is given. Gold is
 * compared with the amount held before, so a starting balance does not matter.
 */
#include "battle/fixture/BattleTest.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {
namespace {

/// A battle that ends at once, settled for a profile whose campaign keeps half of a lost battle's gold.
class BattleEndTest : public BattleTest {
protected:
    BattleEndTest() {
        Rewards->LoseGoldRewardPenaltyCoeffitient = 0.5f;
        Chain->Rewards = Rewards;
        Profile->Load();
    }

    /// The wallet's gold after a battle of that type, result and picked-up gold, whose callback returns that gold.
    std::int64_t GoldAfter(BattleType type, BattleStats::Results result, int gold, int callbackGold = 0) {
        Settings->BattleType = type;
        // The callback adds its own rewards at the end of the battle; with callbackGold at 0 it
        // returns an empty list, so only picked-up gold counts.
        Settings->EndLevelAction = [callbackGold](Battle&) {
            std::vector<Ref<IDroppedReward>> rewards;
            if (callbackGold > 0) {
                rewards.push_back(New<GoldReward>(callbackGold));
            }
            return rewards;
        };
        StartBattle();
        TheStats().SetGoldCollected(gold);
        TheStats().Result = result;
        Profile->MainChain().EndLevel(TheBattle());
        return Profile->Resources().Gold();
    }

    Ref<LevelsRewardConfig> Rewards = New<LevelsRewardConfig>();
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<PlayerProfile> Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Chain});
};

TEST_F(BattleEndTest, ALostBattleKeepsThePenalisedGoldFromOneUpAndATeleportKeepsNone) {
    using enum BattleStats::Results;
    struct Case {
        BattleType Type;
        BattleStats::Results Result;
        int Gold;
        int CallbackGold;
        std::int64_t Granted;
    };
    // The loss penalty covers the callback's gold too: a lost challenge with 100 picked up and 20
    // from the callback pays (100 + 20) * 0.5 = 60, not 70. Half of a single coin rounds down to
    // nothing, and a lost teleport battle pays neither part.
    const Case cases[] = {
        {BattleType::Main, Win, 100, 0, 100},     {BattleType::Main, Lose, 100, 0, 50},
        {BattleType::Main, Lose, 1, 0, 0},        {BattleType::Challenge, Lose, 100, 20, 60},
        {BattleType::Teleport, Lose, 100, 20, 0}, {BattleType::GoldRush, Win, 10, 5, 15},
    };
    for (const Case& test : cases) {
        // All cases share one wallet, so the balance is read again for each.
        const std::int64_t before = Profile->Resources().Gold();
        const std::int64_t after = GoldAfter(test.Type, test.Result, test.Gold, test.CallbackGold);
        EXPECT_EQ(after - before, test.Granted) << EnumName(test.Type) << " with " << test.Gold << " gold";
    }
}

TEST_F(BattleEndTest, ARevivedBattleThatEndsAgainPaysOnlyTheGoldNotYetPaid) {
    const std::int64_t before = Profile->Resources().Gold();
    GoldAfter(BattleType::Main, BattleStats::Results::Lose, 100);
    ASSERT_EQ(Profile->Resources().Gold() - before, 50);
    // The same battle goes on: 160 is its whole collected gold, of which 50 is already paid. The
    // win lifts the penalty, so the second ending adds 110 and the total is 160, not 210.
    TheStats().SetGoldCollected(160);
    TheStats().Result = BattleStats::Results::Win;
    Profile->MainChain().EndLevel(TheBattle());
    EXPECT_EQ(Profile->Resources().Gold() - before, 160);

    GoldAfter(BattleType::Main, BattleStats::Results::Win, 30);
    EXPECT_EQ(Profile->Resources().Gold() - before, 190) << "a new battle is paid in full";
}

TEST_F(BattleEndTest, PickedUpRewardsAreGrantedAsCopiesSoThatOneSharedRewardStaysUntouched) {
    Settings->BattleType = BattleType::Main;
    StartBattle();
    const Ref<GoldReward> shared = New<GoldReward>(7);
    // The same object is listed twice, so granting it directly would put one reward in both places
    // and any change to it would show in both.
    TheStats().MetaRewards = {shared, shared};
    TheStats().Result = BattleStats::Results::Win;
    const Ref<ReceivedRewards> received = Profile->MainChain().EndLevel(TheBattle());
    ASSERT_TRUE(received);
    ASSERT_EQ(received->Rewards.size(), 2u);
    EXPECT_NE(received->Rewards[0].Get(), shared.Get());
    EXPECT_NE(received->Rewards[0].Get(), received->Rewards[1].Get());
    EXPECT_EQ(shared->Amount(), 7);
}

TEST_F(BattleEndTest, NothingToGrantGivesNoRewards) {
    Settings->BattleType = BattleType::Main;
    StartBattle();
    TheStats().Result = BattleStats::Results::Lose;
    // With nothing to grant the result is an empty reference and not an empty list, so a caller
    // must test it before reading Rewards.
    EXPECT_FALSE(Profile->MainChain().EndLevel(TheBattle()));
}

}
}
