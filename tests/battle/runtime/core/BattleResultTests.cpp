/*
 * Checks when a battle is decided, who wins and what is cleaned up afterwards. Start puts a
 * recording meta handler into the configuration, starts a battle in the given mode and counts its
 * completions. Tests then end waves or kill units and step time, because most results come after a
 * delay. The outcome is read from the battle's statistics and from the last call that the handler
 * noted.
 */
#include "battle/fixture/BattleTest.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/core/RecordingMetaHandler.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/reflect/Reflection.h"

namespace game {

namespace {

using Results = BattleStats::Results;

class BattleResultTest : public BattleTest {
protected:
    Ref<RecordingMetaHandler> Meta = New<RecordingMetaHandler>();
    int Completions = 0;

    Battle& Start(BattleType type = BattleType::Main) {
        // The handler and the mode must be in place before the battle starts, or the "started"
        // call would be missing from the record.
        Battle::Config->Meta = Meta;
        Settings->BattleType = type;
        StartBattle().OnBattleCompleted.Add([this] { ++Completions; });
        return TheBattle();
    }

    static void CompleteWave() { TheBattle().Arena->CurrentWave->Complete(); }
    static bool IsDecided() { return TheStats().Result != Results::None; }

    // Works on a clone so that the shared gold item keeps its own chance. The value is a
    // percentage: 100 and 0 leave nothing to luck.
    static Ref<DropItemConfig> Coin(float autoCollectPercent) {
        const Ref<DropItemConfig> coin = Clone(*Battle::Config->Drop.Gold);
        coin->AutoCollectAtWaveEndProbability = autoCollectPercent;
        return coin;
    }
};

TEST_F(BattleResultTest, WavesFollowEachOtherAndTheLastClearsTheFieldAndWins) {
    // The extra spawn supplies the second wave, so the index moves from 0 to 1 after the first
    // second.
    UseSpawn(R"({"Wave": {"WaveDuration": 1}, "MultiWaves": true, "ExtraSpawns": [{"Waves": [{"WaveDuration": 1}]}]})");
    Battle& battle = Start();
    ASSERT_TRUE(StepUntil([&] { return battle.Arena->CurrentWaveIndex == 1; }));
    EXPECT_FALSE(battle.WaveCompleted);
    EXPECT_EQ(Meta->Calls.back(), "started");

    SpawnEnemy({5, 0});
    // The flag exempts this unit from the clean-up, which makes it the one enemy left at the end.
    SpawnEnemy({-5, 0}, R"({"SkipDestroyAtWaveAnd": true})");
    const Ref<DropItemConfig> kept = Coin(100);
    battle.CreateDrop(*kept, {15, 0});
    battle.CreateDrop(*Coin(0), {-15, 0});
    ASSERT_TRUE(StepUntil(IsDecided));
    Step();
    EXPECT_EQ(TheStats().Result, Results::Win);
    EXPECT_EQ(TheStats().CompletedWavesCount, 2);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Meta->Calls.back(), "won");
    EXPECT_EQ(battle.Enemies.size(), 1u);
    // Units removed by the clean-up do not count as kills.
    EXPECT_EQ(TheStats().Kills, 0);
    EXPECT_TRUE(battle.Drops.empty());
    EXPECT_EQ(TheStats().GetDropCollectedCount(), 1);
    // The second list leaves items out of the count. The total falls from 1 to 0 without the kept
    // coin, so that coin was the one collected and the other simply vanished.
    EXPECT_EQ(TheStats().GetDropCollectedCount({}, {kept}), 0);
}

TEST_F(BattleResultTest, TheCleanUpSparesWhatWasReusedMeanwhile) {
    // Equal ends make the delay a fixed 0.1 s, which leaves time to destroy and recreate things
    // before the clean-up reaches them.
    Battle::Config->Effects.WaveCompleteUnitDestroyTime = {0.1f, 0.1f};
    Battle& battle = Start();
    const Ref<EnemyConfig> kind = MakeEnemy();
    const Ref<DropItemConfig> coin = Coin(100);
    coin->DestroyImmediateAfterWaveEnd = true;
    const Ref<Unit> unit = battle.CreateUnit(*kind, {5, 0});
    const Handle<Drop> drop = battle.CreateDrop(*coin, {15, 0});
    Unit& dying = SpawnEnemy({-5, 0});
    CompleteWave();

    Kill(dying);
    battle.DestroyUnit(*unit);
    battle.DestroyDrop(*drop);
    // Destroyed units and drops are handed out again as the same objects. The test proves
    // something only if that happens here, hence the assertions: a clean-up still aimed at the
    // earlier life must not remove the new one.
    ASSERT_TRUE(battle.CreateUnit(*kind, {5, 0}) == unit);
    ASSERT_TRUE(battle.CreateDrop(*coin, {15, 0}) == drop);
    Step(8);
    EXPECT_EQ(battle.Enemies.size(), 1u);
    EXPECT_EQ(battle.Drops.size(), 1u);
    EXPECT_EQ(dying.UseCount, 0);
}

TEST_F(BattleResultTest, TheWinWaitsForTheDeathOfABoss) {
    Start();
    Kill(SpawnEnemy({5, 0}, R"({"Type": "Boss", "DeathFx": {"$type": "WithAnimation", "Time": 2}})"));
    Step();
    CompleteWave();
    // The wave is over, but the boss's death animation lasts 2 seconds, so at 1.5 the win is still
    // held back.
    StepSeconds(1.5f);
    EXPECT_EQ(Meta->Calls.back(), "started");
    ASSERT_TRUE(StepUntil(IsDecided));
    EXPECT_EQ(Meta->Calls.back(), "boss won");
}

TEST_F(BattleResultTest, EndlessModesWinAtOnce) {
    for (const BattleType type : {BattleType::Survival, BattleType::Turrhold}) {
        // No step follows, so the result has to be set within the call itself.
        Start(type).CheatComplete();
        EXPECT_EQ(TheStats().Result, Results::Win);
        EXPECT_EQ(TheBattle().WaveCompleted, type == BattleType::Turrhold);
    }
}

TEST_F(BattleResultTest, ADeathLosesOnceAndARevivedHeroFightsOn) {
    Battle& battle = Start();
    // Reviving is refused while the hero is alive.
    EXPECT_FALSE(battle.Revive());
    Kill(TheHero());
    // The loss falls between 0.4 and 0.6 seconds after the death; that gap is the time in which a
    // revive can prevent it.
    StepSeconds(0.4f);
    EXPECT_FALSE(IsDecided());
    StepSeconds(0.2f);
    EXPECT_EQ(TheStats().Result, Results::Lose);
    EXPECT_TRUE(WasLogged("[Result] Lose @ Battle.Lose"));
    // Once a battle is decided, further results are ignored and completion is not announced again.
    battle.Win();
    battle.Lose();
    EXPECT_EQ(Completions, 1);

    ASSERT_TRUE(battle.Revive());
    // A revive takes the result back to none, so the battle can be decided anew.
    EXPECT_FALSE(IsDecided());
    EXPECT_EQ(TheStats().GetRevivePrice(), 20);
    SpawnWalker({3, 0});
    EXPECT_TRUE(StepUntil([] { return TheHero().Health->Health < 100; }));

    // This revive comes before the delayed loss, which must be dropped: a second later there is
    // still one completion, and the hero and the walker are both present.
    Kill(TheHero());
    battle.Revive();
    StepSeconds(1);
    EXPECT_EQ(battle.Units.size(), 2u);
    EXPECT_EQ(Completions, 1);
}

TEST_F(BattleResultTest, AWaveWonOverADeadHeroWaitsForTheRevive) {
    // With this off, the battle does not turn the hero's death into a loss by itself, so only the
    // completed wave could decide it.
    Meta->LeavesDeathToBattle = false;
    Battle& battle = Start();
    Kill(TheHero());
    CompleteWave();
    StepSeconds(3);
    EXPECT_FALSE(IsDecided());
    battle.Revive();
    ASSERT_TRUE(StepUntil(IsDecided));
    EXPECT_EQ(TheStats().Result, Results::Win);
}

TEST_F(BattleResultTest, WhatADeathMeansDependsOnTheMode) {
    struct Case {
        BattleType Type;
        bool OpponentDies;
        Results Result;
    };
    // An archer's death counts as a win. In Pvp the hero wins if the opponent is dead as well,
    // while in ClanWar that makes no difference.
    const Case cases[] = {{BattleType::Archer, false, Results::Win},
                          {BattleType::Pvp, true, Results::Win},
                          {BattleType::Pvp, false, Results::Lose},
                          {BattleType::ClanWar, true, Results::Lose}};
    Settings->BotsCount = 1;
    for (const Case& each : cases) {
        Battle& battle = Start(each.Type);
        // Both deaths happen before time moves on, so the delayed decision sees them together.
        Kill(TheHero());
        if (each.OpponentDies) {
            Kill(*battle.Heroes[1]);
        }
        StepSeconds(1);
        EXPECT_EQ(TheStats().Result, each.Result) << static_cast<int>(each.Type);
    }
}

TEST_F(BattleResultTest, AFailedWaveLosesAfterASecondAndTheMetaGameCanForbidAWin) {
    Meta->AllowsWin = false;
    Battle& battle = Start();
    // The win is refused outright. Had it counted, the battle would already be decided at 0.9
    // seconds, and the loss that comes one second after the failure could not follow.
    battle.Win();
    battle.Arena->CurrentWave->Fail();
    StepSeconds(0.9f);
    EXPECT_FALSE(IsDecided());
    StepSeconds(0.2f);
    EXPECT_EQ(TheStats().Result, Results::Lose);
}

}

}
