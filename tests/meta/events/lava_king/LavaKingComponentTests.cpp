/*
 * Plays the lava king's daily run through wins, losses, a bought continue and the prize. A test
 * activates the run, then drives it with Win and Lose; the crowd, lives, level and lock time are
 * read back after each step. The crowd depends on both the level's drawn number and the deaths on
 * that level. Finishing a stage takes two steps: a win clears the last level, and CompleteLavaKing
 * pays the prize and moves on. Stages are changed after the profile is built, so the component
 * must read the shared configuration as it stands.
 */
#include "core/services/TimeController.h"
#include "meta/events/TimedEventTest.h"
#include "meta/events/lava_king/LavaKingComponent.h"
#include "meta/events/lava_king/LavaKingConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {
namespace {

constexpr int Day = 86400;

/// A current profile with the lava king: a crowd of 1000 and three lives, a continue on offer for 30 minutes, and a
/// first stage of three levels whose first step is fixed at 650 competitors.
class LavaKingTest : public TimedEventTest {
protected:
    LavaKingTest() {
        King->Players = 1000;
        King->Lives = 3;
        King->ResetAfterMinutes = 30;
        LavaKingConfig::StageData stage;
        stage.Gems = 100;
        // Each pair is the range for the crowd left after that level: 650 after the first win, 300
        // to 400 after the second. Equal ends make the draw predictable.
        stage.PlayersBySteps = {{650, 650}, {300, 400}, {100, 150}};
        King->Stages = {stage};
        MakeProfile({King, Wallet});
        Profile->GameStart();
    }

    LavaKingComponent& Run() const { return Profile->LavaKing(); }

    Ref<LavaKingConfig> King = New<LavaKingConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
};

TEST_F(LavaKingTest, ARunStartsOnceADayWithTheWholeCrowdAndIsNotCarriedIntoTheNextDay) {
    EXPECT_TRUE(Run().CanActivate());
    EXPECT_FALSE(Run().IsActivated());
    Run().Activate();
    EXPECT_TRUE(Run().IsActivated());
    EXPECT_FALSE(Run().CanActivate());
    EXPECT_EQ(Run().Players(), 1000);
    EXPECT_EQ(Run().StartPlayers(), 1000);
    EXPECT_EQ(Run().Lives(), 3);
    // The win leaves the run at level 1 with a smaller crowd, so the checks for the next day can
    // tell a fresh run from a carried one.
    Run().Win();
    SetClock(Now + Day);
    EXPECT_TRUE(Run().CanActivate());
    EXPECT_FALSE(Run().IsActivated());
    Run().Activate();
    EXPECT_EQ(Run().Level(), 0);
    EXPECT_EQ(Run().Players(), 1000);
}

TEST_F(LavaKingTest, TheCrowdOfALevelIsDrawnOnceForTheDay) {
    Run().Activate();
    Run().Win();
    Run().Win();
    // Two wins reach level 2, whose range has different ends. Only such a level can show that
    // repeated reads do not draw again.
    const int second = Run().Players();
    EXPECT_GE(second, 300);
    EXPECT_LE(second, 400);
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(Run().GetPlayersAt(0, 2), second);
    }
}

TEST_F(LavaKingTest, ALossThinsTheCrowdByTheShareOfLivesLost) {
    Run().Activate();
    Run().Lose();
    // a = 1000, b = 650, c = 1/3: 217 have passed, 117 are out.
    const LavaKingComponent::LevelPlayersState state = Run().GetLevelPlayersState(0, 0, 1);
    // One life of three counts for a third: 650 / 3 rounds to 217 competitors already through, and
    // (1000 - 650) / 3 rounds to 117 out. That leaves 1000 - 117 = 883 in total, of which 666 are
    // still on the level.
    EXPECT_EQ(state.NextLevelPlayers, 217);
    EXPECT_EQ(state.TotalPlayers, 883);
    EXPECT_EQ(state.CurrentLevelPlayers, 1000 - 217 - 117);
    EXPECT_EQ(Run().Players(), 883);
    EXPECT_EQ(Run().Lives(), 2);
    EXPECT_TRUE(Run().IsAvailable());
}

TEST_F(LavaKingTest, TheLastLifeLocksTheRunWithAContinueOnOfferThatRefillsTheLives) {
    Run().Activate();
    Run().Lose();
    Run().Lose();
    Run().Lose();
    EXPECT_FALSE(Run().IsAvailable());
    // Three deaths out of three remove the whole difference, so the crowd equals the 650 of the
    // next level although the level was not won.
    EXPECT_EQ(Run().Players(), 650);
    EXPECT_EQ(Run().LockTimestamp(), Now + 30 * 60);
    EXPECT_TRUE(Run().IsLivesResetAvailable());
    // One second before the lock ends the continue can still be bought. It refills the lives and
    // clears the deaths of this level.
    SetClock(Now + 30 * 60 - 1);
    EXPECT_EQ(Run().LivesRestoreTimeLeft(), 1);
    Run().BuyContinue();
    EXPECT_TRUE(Run().IsAvailable());
    EXPECT_EQ(Run().Lives(), 3);
    EXPECT_EQ(Run().DeathsAtCurrentLevel(), 0);
    Run().Lose();
    Run().Lose();
    Run().Lose();
    // The second lock began at Now + 1799 and so runs to Now + 3599. The clock is two seconds past
    // that, and the offer has lapsed.
    SetClock(Now + 2 * 30 * 60 + 1);
    EXPECT_FALSE(Run().IsLivesResetAvailable());
}

TEST_F(LavaKingTest, ClearingTheLastLevelSharesThePrizeAndCompletesTheRun) {
    // One level with a crowd of seven makes the stage end after a single win, and 100 gems do not
    // divide evenly by seven.
    King->Stages[0].PlayersBySteps = {{7, 7}};
    Run().Activate();
    Run().Win();
    EXPECT_TRUE(Run().ActiveStageCompleted());
    const int gemsBefore = Profile->Resources().Gems();
    // A further win on a cleared stage changes nothing.
    Run().Win();
    EXPECT_EQ(Run().Level(), 1);
    const Ref<ReceivedRewards> prize = Run().CompleteLavaKing();
    ASSERT_TRUE(prize);
    // Integer division drops the remainder, so the player's share is 14 gems. A second call pays
    // nothing because the run is already complete.
    EXPECT_EQ(Profile->Resources().Gems() - gemsBefore, 100 / 7);
    EXPECT_TRUE(Run().FullyCompleted());
    EXPECT_FALSE(Run().CompleteLavaKing());
}

TEST_F(LavaKingTest, TheNextStageStartsWithTheCrowdStillInAndFullLives) {
    LavaKingConfig::StageData second;
    second.Gems = 50;
    second.PlayersBySteps = {{20, 20}, {5, 5}};
    King->Stages[0].PlayersBySteps = {{40, 40}};
    King->Stages.push_back(second);
    Run().Activate();
    // The loss costs a life before the stage is cleared; without it, three lives at the next stage
    // would not prove a refill.
    Run().Lose();
    Run().Win();
    Run().CompleteLavaKing();
    EXPECT_FALSE(Run().FullyCompleted());
    EXPECT_EQ(Run().Stage(), 1);
    EXPECT_EQ(Run().Level(), 0);
    // The 40 left at the end of the first stage become the starting crowd of the second, not the
    // configured 1000.
    EXPECT_EQ(Run().StartPlayers(), 40);
    EXPECT_EQ(Run().Lives(), 3);
    // The start of a stage is the end of the one before.
    EXPECT_EQ(Run().GetPlayersAt(1, 0), 40);
}

TEST_F(LavaKingTest, TheLevelBonusIsGrantedOnTheLevelItWaitsAt) {
    LavaKingConfig::LevelBonusReward bonus;
    bonus.Level = 2;
    bonus.Reward = New<GemsReward>(10);
    King->Stages[0].LevelBonuses = {bonus};
    Run().Activate();
    Run().Win();
    // After one win the run stands at level 1 and the bonus waits at 2, so nothing is paid. The
    // second win reaches it, and the call both checks and grants the ten gems.
    EXPECT_FALSE(Run().CheckAndCollectLevelBonus());
    const int gemsBefore = Profile->Resources().Gems();
    Run().Win();
    EXPECT_TRUE(Run().CheckAndCollectLevelBonus());
    EXPECT_EQ(Profile->Resources().Gems() - gemsBefore, 10);
}

}
}
