/*
 * Runs whole battles on small JSON spawns to check how an arena moves through its waves: when a
 * wave starts, what completes it, which enemies it counts and who carries rewards. Tests usually
 * set up the spawn and settings, call StartBattle, advance time in steps and then read the arena,
 * wave and stats. Config changes come before StartBattle, so that the battle is built with them.
 * TheArena and TheWave look up the current objects on each call, so a test that needs an earlier
 * arena or wave keeps its own reference.
 */
#include "battle/behaviours/level/Condition.h"
#include "battle/behaviours/level/Goal.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/arena/SpawnProcess.h"
#include "battle/runtime/hud/BattleStartTimerCountdownUI.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/IDroppedReward.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/scene/Templates.h"
#include "presentation/localisation/Localization.h"

namespace game {

namespace {

// Acts as its own creator: Create hands back this same object, so flipping IsOn in a test reaches
// the condition the running goal checks. A creator that returned a new object would cut that link.
class Switch final : public Condition, public IConditionCreator {
public:
    bool IsOn = false;

    bool IsMet() override { return IsOn; }
    Ref<Condition> Create() override { return this; }
};

// The smallest reward that can be handed out. It refuses to merge, so the number of tokens stays
// the number of rewards.
class Token final : public IDroppedReward {
public:
    Ref<Sprite> IconDrop() const override { return {}; }
    int AmountDrop() const override { return 1; }
    Ref<IDroppedReward> WithAmountDrop(int) const override { return CopyDrop(); }
    Handle<DropBase> Template() const override { return {}; }
    bool MergeDrop(const IDroppedReward&) override { return false; }
    Ref<IDroppedReward> CopyDrop() const override { return New<Token>(); }
};

class ThreeRewards final : public IMetaHandler {
public:
    std::vector<Ref<IDroppedReward>> GetRewardsForRegularEnemiesDrop(int) override {
        return {New<Token>(), New<Token>(), New<Token>()};
    }
};

class ArenaTest : public BattleTest {
protected:
    static Arena& TheArena() { return *TheBattle().Arena; }
    static ArenaWave& TheWave() { return *TheArena().CurrentWave; }
    // Relies on the main spawn giving the same wave config on each call, since the goals test
    // writes conditions through it and later compares a goal's address.
    ArenaWaveConfig& WaveConfig() const { return *Settings->LoadMainSpawn()->Wave; }
};

TEST_F(ArenaTest, TimedWavesFollowOneAnotherToTheWin) {
    UseSpawn(R"({"Wave": {"WaveDuration": 1}, "MultiWaves": true, "ExtraSpawns": [{"Waves": [{"WaveDuration": 1}]}]})");
    StartBattle();
    std::vector<bool> results;
    TheArena().OnWaveCompleted.Add([&results](bool win) { results.push_back(win); });
    EXPECT_EQ(TheArena().WavesCount, 2);

    // The first wave is still running, so this call must be refused with an error and leave that
    // wave in place.
    TheArena().StartNextWave();
    EXPECT_TRUE(TakeError("Start next wave before previous completed"));
    // A step is 0.02 seconds, so 48 steps reach 0.96, just short of the one-second wave, and the 4
    // below take it to 1.04.
    Step(48);
    const Ref<ArenaWave> first = TheWave();
    EXPECT_FALSE(first->IsCompleted);
    EXPECT_NEAR(TheStats().WaveDurationTime, 0.96f, 0.03f);
    Step(4);
    EXPECT_TRUE(first->IsCompleted);
    // Completing a finished wave again must do nothing; otherwise results would hold a third entry
    // at the end.
    first->Complete();

    ASSERT_TRUE(StepUntil([] { return TheStats().Result == BattleStats::Results::Win; }));
    EXPECT_EQ(TheArena().CurrentWaveIndex, 1);
    EXPECT_EQ(results, (std::vector{true, true}));
}

TEST_F(ArenaTest, GoalsDecideAWaveInPlaceOfItsTimer) {
    for (const bool win : {true, false}) {
        UseSpawn(R"({"Wave": {"WaveDuration": 0.1, "Goals": [{"FailLevel": true}]}})");
        const auto completed = New<Switch>();
        const auto failed = New<Switch>();
        // The conditions go in before StartBattle, and each pass sets a new spawn, so neither
        // outcome inherits the switches of the other.
        WaveConfig().Goals[0]->Condtion = completed;
        WaveConfig().Goals[0]->FailCondtion = failed;
        StartBattle();
        GivePistol();
        // Ten times the wave's duration: with goals present, running out of time does not complete
        // it.
        StepSeconds(1.0f);
        ASSERT_FALSE(TheWave().IsCompleted);

        (win ? completed : failed)->IsOn = true;
        ASSERT_TRUE(StepUntil([] { return TheStats().Result != BattleStats::Results::None; }));
        EXPECT_EQ(TheStats().Result, win ? BattleStats::Results::Win : BattleStats::Results::Lose);
        EXPECT_EQ(TheStats().CompleteGoal->Config, WaveConfig().Goals[0]);
        // A loss takes the pistol away and stops the hero, while a win leaves both as they were.
        EXPECT_EQ(TheHero().GetWeapons().size(), win ? 1u : 0u);
        EXPECT_EQ(TheHero().Move->Speed() > 0.0f, win);
    }
}

TEST_F(ArenaTest, AWaveWaitsForTheHolderInWhatIsShownBeforeIt) {
    AddContent("templates/Intro.json", R"({"Children": [{"Name": "Hold", "BattleWaitStartHolder": {}}]})");
    UseSpawn(R"({"Wave": {"ShowBeforeWave": "Intro"}})");
    StartBattle();
    StepSeconds(1.0f);
    EXPECT_FALSE(TheWave().IsStarted);

    // Removing the holder alone is enough to release the wave; the rest of the intro stays in the
    // scene.
    Destroy(TheBattle().BattleSpawnedRoot->FindDescendant("Hold")->GetSceneObject());
    Step(2);
    EXPECT_TRUE(TheWave().IsStarted);
}

TEST_F(ArenaTest, OnlyFightsBetweenPlayersCountDown) {
    Localization::LoadAtOnce();
    BattleConfig::UIs& ui = Battle::Config->UI;
    // The holder on PauseObject is what keeps the wave waiting while the countdown is shown.
    ui.BattleStartTimerUI = Templates::Parse(R"({"BattleStartTimerCountdownUI": {}, "Children": [
        {"Name": "TimerText", "Rect": "Fill", "Label": ""}, {"Name": "Animation"},
        {"Name": "PauseObject", "BattleWaitStartHolder": {}}]})")
                                ->GetComponent<BattleStartTimerCountdownUI>();
    // With a negative length, a clan war begins without a wait, like the main mode.
    ui.ClanWarStartCountdownSeconds = -1.0f;
    // Pvp has to come last, because the check after the loop continues with its battle: still
    // waiting at 0.8 seconds, started by 1.2.
    for (const BattleType type : {BattleType::Main, BattleType::ClanWar, BattleType::Pvp}) {
        Settings->BattleType = type;
        StartBattle();
        StepSeconds(0.8f);
        EXPECT_EQ(TheWave().IsStarted, type != BattleType::Pvp);
    }
    StepSeconds(0.4f);
    EXPECT_TRUE(TheWave().IsStarted);
}

TEST_F(ArenaTest, CountsLeaveOutBossesAndNeutralsAndTakeInFeatures) {
    UseSpawn(R"({"Wave": {"DisablePushSpawn": true, "SpawnProcesses": ["Tests/Arena/Boss", "Tests/Arena/Neutral",
        {"EnemiesGroup": {"Enemy": "Tests/Battle/Dummy", "Count": 3}}]}})");
    // Both scales multiply the group sizes: 3 * 2 * 2 = 12 dummies and 1 * 2 * 2 = 4 elites, 16 in
    // total. The boss and the neutral add nothing to it.
    Settings->Scale.Amount = 2.0f;
    Settings->Features->AmountScales = {{.Scale = 2.0f}};
    Settings->Features->AdditionalSpawnProcesses = {
        Parse<SpawnProcessConfig>(R"({"StartTime": 9, "EnemiesGroup": "Tests/Arena/Elite"})")};
    StartBattle();
    EXPECT_EQ(TheWave().TotalEnemiesCount, 16);
    EXPECT_EQ(TheArena().TotalRegularEnemiesForDropCount, 12);
    EXPECT_EQ(TheArena().ElitesDropFromTo().Max, 4);

    // The dummies are out by now but the elites wait for second 9, so 12 are active, 16 remain and
    // one process is still at work.
    StepSeconds(0.5f);
    EXPECT_EQ(TheWave().ActiveEnemiesCount, 12);
    EXPECT_EQ(TheWave().RemainedEnemies, 16);
    EXPECT_EQ(TheWave().ActiveSpawnProcessesCount(), 1);
    EXPECT_FALSE(TheWave().AllSpawnsNeedKillCompleted());
}

TEST_F(ArenaTest, TheSoonestCountedSpawnIsPushedWhenFewEnemiesAreLeft) {
    // A mark time of zero lets a pushed enemy appear without a delay, so the short steps below are
    // enough to see it.
    UseSpawn(R"({"EnemiesSpawnConfig": {"SpawnMarkTime": 0}, "Wave": {"SpawnProcesses": [
        {"EnemiesGroup": {"Enemy": "Tests/Battle/Dummy", "Count": 5}},
        {"StartTime": 20, "EnemiesGroup": "Tests/Arena/Boss"},
        {"StartTime": 26, "EnemiesGroup": "Tests/Battle/Dummy"},
        {"StartTime": 25, "EnemiesGroup": "Tests/Battle/Dummy"},
        {"StartTime": 25, "EnemiesGroup": "Tests/Battle/Dummy"}]}})");
    StartBattle();
    StepSeconds(1.0f);
    ASSERT_EQ(TheBattle().Enemies.size(), 5u);

    // Going from five enemies to four is what sets off the push.
    TheBattle().DestroyUnit(*TheBattle().Enemies.front());
    StepSeconds(1.0f);
    std::vector<int> done;
    for (const Ref<SpawnProcess>& process : TheWave().SpawnProcesses) {
        done.push_back(process->SpawnsDone);
    }
    // The boss at 20 is the soonest but is not counted, so the choice falls to the spawns at 25.
    // Of those two the first in the list wins, and only one is pushed.
    EXPECT_EQ(done, (std::vector{1, 0, 0, 1, 0}));
}

TEST_F(ArenaTest, WithoutACompletedProcessPushingBeginsAfterTenSeconds) {
    UseSpawn(R"({"Wave": {"SpawnProcesses": [{"StartTime": 25, "EnemiesGroup": "Tests/Battle/Dummy"}]}})");
    StartBattle();
    // The only spawn is due at 25, so no process has completed and the ten-second limit alone
    // decides: not yet at 9.9, reached at 10.1.
    StepSeconds(9.9f);
    EXPECT_FALSE(TheWave().AllSpawnsNeedKillCompleted());
    StepSeconds(0.2f);
    EXPECT_TRUE(TheWave().AllSpawnsNeedKillCompleted());
}

TEST_F(ArenaTest, EveryRewardLandsOnTheFirstShareOfTheRegularEnemies) {
    Battle::Config->Meta = New<ThreeRewards>();
    UseSpawn(
        R"({"Wave": {"SpawnProcesses": [{"StartTime": 9, "SpawnsCount": 10, "EnemiesGroup": "Tests/Battle/Dummy"}]}})");
    // Ten regular enemies are planned, so 50 percent makes 5 carriers. Zero percent still leaves
    // one, who then takes the whole set of three rewards.
    for (const auto& [percent, carriers] : {std::pair(50.0f, 5), std::pair(0.0f, 1)}) {
        Battle::Config->Drop.UnitDropMaxCountPercent = percent;
        StartBattle();
        EXPECT_EQ(TheArena().RegularEnemiesDropFromTo().Max, carriers);
        size_t handedOut = 0;
        int lastCarrier = -1;
        for (int enemy = 0; enemy < carriers; ++enemy) {
            const size_t carried = TheArena().GetDropForRegularEnemy().size();
            handedOut += carried;
            // How the three rewards are split is left open, so the test records which enemy
            // received the last of them.
            lastCarrier = carried > 0 ? enemy : lastCarrier;
        }
        EXPECT_EQ(handedOut, 3u);
        EXPECT_TRUE(TheArena().GetDropForRegularEnemy().empty());
        // The index stops at the last enemy that received something and does not move on for calls
        // that come back empty.
        EXPECT_EQ(TheArena().CurrentRegularEnemyIndex, lastCarrier);
    }
}

TEST_F(ArenaTest, AnArenaThatWasLeftDoesNotStopTheTimerOfAnother) {
    UseSpawn(R"({"Wave": {"WaveDuration": 2}})");
    // The copy is made before the first entry is changed, so the two-second wave ends up in the
    // second arena and the first becomes the quiet one.
    Settings->Infos.push_back(Settings->Infos[0]);
    Settings->Infos[0].Spawn = "Tests/Quiet";
    StartBattle();
    // Taken before the teleport so that it still refers to the arena being left.
    Arena& first = TheArena();
    Arena& extra = *TheBattle().Arenas.at(1);
    extra.SetEnable(false);
    EXPECT_FALSE(extra.Landscape->GetSceneObject().IsActiveSelf());

    ASSERT_TRUE(TheBattle().TeleportToArena(1));
    // Stopping the old arena's wave and spawns must leave the new arena's timer running; its wave
    // still has to end within 2.1 seconds.
    first.CurrentWave->StopSpawn();
    first.EnemiesSpawner->CancelAllSpawns();
    const Ref<ArenaWave> wave = extra.CurrentWave;
    EXPECT_TRUE(StepUntil([&wave] { return wave->IsCompleted; }, 2.1f));
}

TEST_F(ArenaTest, ASpawnNameCannotLeaveTheContentFolder) {
    EXPECT_FALSE((ArenaInfo{.Spawn = "Nothing"}.LoadSpawn()));
    // Tests/Quiet is used as a spawn by its plain name in the test above, but a path that climbs
    // through parent folders gives nothing.
    EXPECT_FALSE((ArenaInfo{.Spawn = "../../configs/Spawns/Tests/Quiet"}.LoadSpawn()));
    // A main spawn is required, so a config without arenas throws, whereas LoadSpawn reports a
    // missing name with an empty result.
    EXPECT_ANY_THROW(New<ArenaConfig>()->LoadMainSpawn());
}

}

}
