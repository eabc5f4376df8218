/*
 * Plays scripted cutscenes tick by tick and checks their order, their start conditions and how
 * they are saved. Applying a sequence outside a cutscene puts a cutscene in the player's queue; a
 * later tick starts it once the locker is free and no respawn countdown runs, and the ticks after
 * that apply its actions one at a time. Actions that set flags in the saved lab state show how far
 * the script has come. A sequence with an id is also held as pending in the saved state until it
 * finishes.
 */
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabAllAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabOnceAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabSetFlagAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabWaitAction.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneSequence.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A lab world without a scene: a profile with the event, a controller with a living hero, and flags for scripts to
/// set so that each step of a cutscene can be seen.
class VirusLabCutscenesTest : public EngineTest {
protected:
    VirusLabCutscenesTest() {
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Battle::SetConfig(Assets::Require<BattleConfig>("Tests/Battle/Config"));
        VirusLabBattle::Active = New<VirusLabBattle>();
        VirusLabBattle::Active->Hero = New<Hero>(New<UnitTransform>());
        // Ids run from 1 to 4 while the helpers take an index from 0, so SetFlag(0) sets the flag
        // with id 1.
        for (int id = 1; id <= 4; ++id) {
            const Ref<VirusLabFlagConfig> flag = New<VirusLabFlagConfig>();
            flag->FlagId = id;
            Flags.push_back(flag);
        }
    }
    ~VirusLabCutscenesTest() override {
        VirusLabBattle::Active = nullptr;
        IGetCurrentPlayer::SetProfile(nullptr);
    }

    VirusLabComponent& Lab() const { return Profile->VirusLab(); }
    VirusLabCutscenes& Player() const { return *VirusLabBattle::Active->Cutscenes; }
    // Reads the flag from the profile's lab component, so a rollback of the save shows here as
    // well.
    bool HasFlag(int index) const { return Lab().HasFlag(*Flags[index]); }

    Ref<IVirusLabAction> SetFlag(int index) const {
        const Ref<VirusLabSetFlagAction> action = New<VirusLabSetFlagAction>();
        action->Flag = Flags[index];
        return action;
    }

    // Builds a sequence from the actions. A nonzero id also switches on RestartOnStart, which
    // makes the cutscene pending when it is triggered; with id 0 it is a plain cutscene.
    Ref<VirusLabCutsceneSequence> Sequence(std::vector<Ref<IVirusLabAction>> actions, int id = 0) const {
        const Ref<VirusLabCutsceneSequence> sequence = New<VirusLabCutsceneSequence>();
        sequence->Actions = std::move(actions);
        sequence->CutsceneId = id;
        sequence->RestartOnStart = id != 0;
        return sequence;
    }

    void Tick(int count = 1) const {
        for (int i = 0; i < count; ++i) {
            // Each tick is 0.1 seconds long. That length matters only to timed steps, as flag
            // actions take one tick each whatever its size.
            Player().Tick(0.1f);
        }
    }

    // Initialised here so that it exists before the constructor body hands it to the profile.
    Ref<VirusLabConfig> Config = New<VirusLabConfig>();
    Ref<PlayerProfile> Profile;
    std::vector<Ref<VirusLabFlagConfig>> Flags;
};

TEST_F(VirusLabCutscenesTest, ACutsceneAppliesOneActionATickAndFinishesOnTheTickAfterTheLast) {
    // Tick 1 starts the cutscene, ticks 2 to 4 set the three flags, and tick 5 finds nothing left
    // and ends it.
    Sequence({SetFlag(0), SetFlag(1), SetFlag(2)})->Apply(VirusLabActionContext());
    EXPECT_FALSE(Player().IsIdle());
    Tick();
    EXPECT_FALSE(HasFlag(0)) << "the tick that starts it applies nothing";
    Tick();
    EXPECT_TRUE(HasFlag(0));
    EXPECT_FALSE(HasFlag(1));
    Tick(2);
    EXPECT_TRUE(HasFlag(2));
    EXPECT_TRUE(Player().Current);
    Tick();
    EXPECT_TRUE(Player().IsIdle());
}

TEST_F(VirusLabCutscenesTest, ANestedSequencePlaysItsActionsBeforeTheRestWithoutASecondCutscene) {
    // Tick 1 starts the cutscene and tick 2 is spent on unfolding the inner sequence, whose
    // actions go ahead of the remaining one. Ticks 3, 4 and 5 then set flags 0, 1 and 2.
    Sequence({Sequence({SetFlag(0), SetFlag(1)}, 7), SetFlag(2)})->Apply(VirusLabActionContext());
    Tick(2);
    EXPECT_TRUE(Player().Queue.empty()) << "no second cutscene";
    EXPECT_TRUE(Lab().PendingCutscenes().empty()) << "an inner sequence's id is not pending";
    Tick();
    EXPECT_TRUE(HasFlag(0));
    EXPECT_FALSE(HasFlag(2));
    Tick();
    EXPECT_TRUE(HasFlag(1));
    EXPECT_FALSE(HasFlag(2));
    Tick();
    EXPECT_TRUE(HasFlag(2));
}

TEST_F(VirusLabCutscenesTest, ARestartableCutsceneIsPendingUntilItFinishesAndItsEffectsRollBackWhenCutShort) {
    Sequence({SetFlag(0), SetFlag(1)}, 5)->Apply(VirusLabActionContext());
    // The id is pending from the moment the sequence is applied, before any tick has started the
    // cutscene.
    EXPECT_EQ(Lab().PendingCutscenes(), std::vector<int>{5});
    Tick(2);
    EXPECT_TRUE(HasFlag(0));
    // Disposing drops the cutscene without finishing it, so the pending id is not cleared. It also
    // survives the rollback, which means it was already recorded when the snapshot was taken.
    Player().Dispose();
    Lab().RollbackSave();
    EXPECT_FALSE(HasFlag(0)) << "the snapshot of the cutscene's start comes back";
    EXPECT_EQ(Lab().PendingCutscenes(), std::vector<int>{5}) << "so that it plays again on the next entry";

    // The same player is used again after Dispose(). Tick 1 starts the cutscene, tick 2 sets the
    // flag, and tick 3 ends it and clears the pending id.
    Sequence({SetFlag(0)}, 5)->Apply(VirusLabActionContext());
    Tick(3);
    EXPECT_TRUE(Player().IsIdle());
    EXPECT_TRUE(Lab().PendingCutscenes().empty());
}

TEST_F(VirusLabCutscenesTest, QueuedCutscenesWaitForTheLockerAndForALivingHero) {
    VirusLabBattle::Active->CutsceneLocker.Lock("screen");
    Sequence({SetFlag(0)})->Apply(VirusLabActionContext());
    Tick(3);
    EXPECT_FALSE(HasFlag(0));
    VirusLabBattle::Active->CutsceneLocker.Unlock("screen");
    // Set before the next tick, because with the lock gone that tick would otherwise start the
    // cutscene.
    VirusLabBattle::Active->RespawnTimeLeft = 2.0f;
    Tick(3);
    EXPECT_FALSE(HasFlag(0)) << "no start while the respawn countdown runs";
    VirusLabBattle::Active->RespawnTimeLeft = 0.0f;
    // One tick to start and one to apply the action; the earlier blocked ticks do not count
    // towards it.
    Tick(2);
    EXPECT_TRUE(HasFlag(0));
}

TEST_F(VirusLabCutscenesTest, TwoTriggeredSequencesPlayOneAfterTheOtherAndTheSecondStartsAsTheFirstEnds) {
    Sequence({SetFlag(0)})->Apply(VirusLabActionContext());
    Sequence({SetFlag(1)})->Apply(VirusLabActionContext());
    // The first tick starts the first cutscene and the second sets its flag, while the other
    // sequence waits in the queue.
    Tick(2);
    EXPECT_TRUE(HasFlag(0));
    EXPECT_EQ(Player().Queue.size(), 1u);
    // This tick ends the first cutscene and starts the second, so no idle tick lies between them.
    // As with any start, no action is applied until the next tick.
    Tick();
    EXPECT_TRUE(Player().Queue.empty()) << "the second started in the tick in which the first finished";
    EXPECT_TRUE(Player().Current);
    Tick();
    EXPECT_TRUE(HasFlag(1));
}

TEST_F(VirusLabCutscenesTest, ADialogRunsItsCallbackAtOnceWithoutACutsceneOrAfterTheCutsceneIsPlayed) {
    int calls = 0;
    // With neither of the first two arguments given there is nothing to play, so the callback runs
    // inside the call itself.
    Player().PlayDialog(nullptr, nullptr, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    // A sequence with no actions still goes through the queue: one tick starts it, the next ends
    // it, and only then does the callback run.
    Player().PlayDialog(nullptr, Sequence({}), [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    Tick();
    EXPECT_EQ(calls, 1) << "the player's tick starts it";
    Tick();
    EXPECT_EQ(calls, 2) << "an empty cutscene finishes on its own first tick";
}

TEST_F(VirusLabCutscenesTest, AStepOutsideACutsceneIsLoggedAndDropped) {
    const Ref<VirusLabWaitAction> wait = New<VirusLabWaitAction>();
    // A sequence makes its own cutscene when applied outside one, but a single step does not: it
    // logs an error and leaves the player idle.
    wait->Apply(VirusLabActionContext());
    EXPECT_TRUE(TakeError("VirusLab: cutscene step is played outside of cutscene"));
    EXPECT_TRUE(Player().IsIdle());
}

TEST_F(VirusLabCutscenesTest, AWaitHoldsTheCutsceneForItsTime) {
    const Ref<VirusLabWaitAction> wait = New<VirusLabWaitAction>();
    // Tick 1 starts the cutscene and tick 2 the wait. Ticks 3 and 4 bring it to 0.2 seconds, still
    // short of 0.25, and tick 5 passes it at 0.3, so the flag is set by tick 6.
    wait->Time = 0.25f;
    Sequence({wait, SetFlag(0)})->Apply(VirusLabActionContext());
    Tick(2);
    EXPECT_FALSE(HasFlag(0)) << "the wait has started";
    Tick(2);
    EXPECT_FALSE(HasFlag(0)) << "0.2 of 0.25 s";
    Tick(2);
    EXPECT_TRUE(HasFlag(0));
}

TEST_F(VirusLabCutscenesTest, AOnceActionRecordsItsIdAndNeverRunsAgain) {
    const Ref<VirusLabOnceAction> once = New<VirusLabOnceAction>();
    once->OnceId = 9;
    once->Action = SetFlag(0);
    once->Apply(VirusLabActionContext());
    EXPECT_TRUE(Lab().IsOnceActionDone(9));
    // The inner action is swapped under the same id, so that a second run would show up as flag 1,
    // which nothing else in the test sets.
    once->Action = SetFlag(1);
    once->Apply(VirusLabActionContext());
    EXPECT_FALSE(HasFlag(1));
    const Ref<VirusLabOnceAction> empty = New<VirusLabOnceAction>();
    empty->OnceId = 10;
    empty->Apply(VirusLabActionContext());
    EXPECT_TRUE(Lab().IsOnceActionDone(10)) << "without an inner action the id is still recorded";
}

TEST_F(VirusLabCutscenesTest, TheTreeListsEveryActionBeforeWhatItHolds) {
    const Ref<IVirusLabAction> inner = Sequence({SetFlag(1)}, 3);
    const Ref<VirusLabAllAction> all = New<VirusLabAllAction>();
    all->Actions = {SetFlag(0), nullptr, inner};
    std::vector<Ref<IVirusLabAction>> listed;
    // The result is the all action, the action for flag 0, the inner sequence and the action for
    // flag 1. The null entry is left out, which gives 4 entries and puts the inner sequence at
    // index 2.
    VirusLabActionTree::Collect(all, listed);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], all);
    EXPECT_EQ(listed[2], inner);
}

}
}
