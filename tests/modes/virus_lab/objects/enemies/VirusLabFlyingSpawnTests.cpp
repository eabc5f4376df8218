/*
 * Checks how many flyers the spawn may release, how its countdown behaves while it is blocked, and
 * how a flyer's health follows the hero's attack. Kills are recorded in the event profile at a
 * chosen clock time, and their effect is read back from the spawn's limit, countdown and block
 * flag. The event is started before the battle and the spawn, which finds the profile through the
 * current player.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStats.h"
#include "modes/virus_lab/objects/enemies/VirusLabFlyingSpawn.h"
#include "modes/virus_lab/objects/loot/VirusLabProfileFixture.h"

namespace game {
namespace {

constexpr int Hour = 3600;

/// The flying spawn of the test dummy in a running battle, over a running event whose clock the test moves.
class VirusLabFlyingSpawnTest : public BattleTest, public VirusLabProfileFixture {
protected:
    Handle<VirusLabFlyingSpawn> Spawn;

    void SetUp() override {
        StartEvent();
        StartBattle();
        Spawn = SpawnWith<VirusLabFlyingSpawn>(R"({ "VirusLabFlyingSpawn": { "Enemy": "Tests/Battle/Dummy",
            "SpawnIntervalSeconds": 1, "MaxAlive": 5, "MaxPerWindow": 5, "WindowHours": 4 } })");
        Spawn->Init();
    }

    void KillsAt(int timestamp, int count) {
        SetClock(timestamp);
        for (int i = 0; i < count; ++i) {
            VirusLab().AddFlyingKill();
        }
    }
};

TEST_F(VirusLabFlyingSpawnTest, TheRollingKillWindowLimitsTheFlyers) {
    KillsAt(Now, 4);
    EXPECT_EQ(Spawn->GetSpawnLimit(), 1) << "one kill is left in the window";
    KillsAt(Now + 60, 1);
    EXPECT_EQ(Spawn->GetSpawnLimit(), 0);

    // The window is 4 hours, so the four kills made at Now are out one second after it ends, while
    // the kill made at Now + 60 still counts: 5 - 1 = 4. That kill leaves at 4 h + 61 s.
    SetClock(Now + 4 * Hour + 1);
    EXPECT_EQ(Spawn->GetSpawnLimit(), 4) << "the four oldest kills have left the window";
    SetClock(Now + 4 * Hour + 61);
    EXPECT_EQ(Spawn->GetSpawnLimit(), 5);
}

TEST_F(VirusLabFlyingSpawnTest, ABlockedSpawnStartsAWholeIntervalOver) {
    Spawn->Tick(0.6f);
    EXPECT_FLOAT_EQ(Spawn->TimeLeft, 0.4f);

    // Five kills use up MaxPerWindow, so the limit is 0 and this tick blocks the spawn.
    KillsAt(Now, 5);
    Spawn->Tick(0.6f);
    EXPECT_TRUE(Spawn->Blocked);
    EXPECT_FLOAT_EQ(Spawn->TimeLeft, 0.4f) << "the countdown stands still while blocked";

    SetClock(Now + 5 * Hour);
    // The tick that lifts the block starts from the whole second and takes its own 0.6 s off.
    // Going on from the old 0.4 s would have run the countdown out in this frame.
    Spawn->Tick(0.6f);
    EXPECT_FALSE(Spawn->Blocked);
    EXPECT_FLOAT_EQ(Spawn->TimeLeft, 0.4f) << "a full interval, less this frame";
}

TEST_F(VirusLabFlyingSpawnTest, AFlyerHasAtLeastTheHealthOfTheHerosAttack) {
    // The larger value wins: attack 1 gives 1 * 15 = 15, below the fixed 30, while attack 4 gives
    // 60.
    Spawn->Health = 30.0f;
    Spawn->HealthScaleFromAttack = 15.0f;
    TheHero().Stats->Attack = 1.0f;
    EXPECT_FLOAT_EQ(Spawn->GetHealth(), 30.0f);
    TheHero().Stats->Attack = 4.0f;
    EXPECT_FLOAT_EQ(Spawn->GetHealth(), 60.0f);
}

}
}
