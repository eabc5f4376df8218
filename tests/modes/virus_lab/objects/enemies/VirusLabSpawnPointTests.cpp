/*
 * Checks how a spawn point fills its group, restores killed enemies over time and remembers its
 * state between visits. The state lives in the event profile under the point's id, so a test
 * prepares it there before the point's Init, or makes a second point with the same id to act as a
 * later visit. Kills lower the stored count, the clock raises it by whole respawn intervals, and
 * ticks then spawn units until the living group matches the count.
 */
#include "battle/behaviours/components/Pursuit.h"
#include "battle/fixture/BattleTest.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitAnimations.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/objects/loot/VirusLabProfileFixture.h"

#include <string>

namespace game {
namespace {

constexpr int Minute = 60;

/// Spawn points of the test dummy in a running battle, over a running event whose clock the test moves.
class VirusLabSpawnPointTest : public BattleTest, public VirusLabProfileFixture {
protected:
    void SetUp() override {
        StartEvent();
        StartBattle();
    }

    /// Frames of the world's logic, which ticks its points.
    static void Tick(VirusLabSpawnPoint& point, int frames) {
        // The point is ticked by hand and before the world's step, in each frame.
        for (int i = 0; i < frames; ++i) {
            point.Tick(0.02f);
            Step();
        }
    }

    // The extra fields come last in the object, so a key given again here replaces the default
    // before it. The test of the tiny interval relies on this for RespawnMinutes.
    Handle<VirusLabSpawnPoint> Point(const std::string& fields) {
        const std::string json = R"({ "Position": [0, 4], "VirusLabSpawnPoint": { "Enemy": "Tests/Battle/Dummy",
            "PointId": 150, "MaxCount": 3, "RespawnMinutes": 5, )" +
                                 fields + " } }";
        return SpawnWith<VirusLabSpawnPoint>(json);
    }
};

TEST_F(VirusLabSpawnPointTest, ARespawningGroupCatchesUpWholeIntervalsWhileTheGameWasClosed) {
    // One enemy was alive 12 minutes ago. With 5 minute intervals two have passed, so 1 + 2 = 3
    // enemies, and the clock moves on by 10 minutes, which leaves 2 minutes towards the next
    // interval.
    VirusLab().SaveSpawnPointRespawn(150, 1, Now - 12 * Minute);
    const Handle<VirusLabSpawnPoint> point = Point(R"("RespawnCount": 1)");
    point->Init();
    EXPECT_EQ(point->AliveEnemies, 3) << "two intervals restore two enemies";
    EXPECT_EQ(point->RespawnTimestamp, Now - 2 * Minute) << "the part of an interval carries over";
    EXPECT_EQ(point->AliveUnits().size(), 3u);

    // Four minutes are less than one interval, so neither the count nor the timestamp may change.
    // Moving the timestamp to Now here would lose the time already waited.
    VirusLab().SaveSpawnPointRespawn(150, 1, Now - 4 * Minute);
    const Handle<VirusLabSpawnPoint> early = Point(R"("RespawnCount": 1)");
    early->Init();
    EXPECT_EQ(early->AliveEnemies, 1);
    EXPECT_EQ(early->RespawnTimestamp, Now - 4 * Minute);
}

TEST_F(VirusLabSpawnPointTest, TheFirstKillOfAFullGroupStartsTheClockAndKilledEnemiesComeBack) {
    const Handle<VirusLabSpawnPoint> point = Point(R"("RespawnCount": 1)");
    point->Init();
    ASSERT_EQ(point->AliveUnits().size(), 3u);

    Kill(*point->AliveUnits().front());
    EXPECT_EQ(point->AliveEnemies, 2);
    EXPECT_EQ(point->RespawnTimestamp, Now);

    // A second kill in an already reduced group must not touch the clock, or steady killing would
    // put off the respawn for ever.
    SetClock(Now + Minute);
    Kill(*point->AliveUnits().front());
    EXPECT_EQ(point->AliveEnemies, 1);
    EXPECT_EQ(point->RespawnTimestamp, Now) << "only a full group restarts the clock";
    const auto saved = VirusLab().TryGetSpawnPointRespawn(150);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->first, 1);

    // One interval after the first kill brings 1 + 1 = 2 enemies. Three frames are more than the
    // one spawn needs, which also shows that no extra unit appears.
    SetClock(Now + 5 * Minute);
    Tick(*point, 3);
    EXPECT_EQ(point->AliveEnemies, 2);
    EXPECT_EQ(point->AliveUnits().size(), 2u) << "one enemy a frame until the group is as large as it should be";
}

TEST_F(VirusLabSpawnPointTest, AnIntervalThatRoundsToNoSecondsNeverRespawns) {
    // 0.008 minutes are 0.48 s, which round to 0. Whole intervals cannot be counted with a length
    // of 0, so the point has to treat it as no respawn at all.
    const Handle<VirusLabSpawnPoint> point = Point(R"("RespawnMinutes": 0.008)");
    point->Init();
    Kill(*point->AliveUnits().front());
    SetClock(Now + 60 * Minute);
    Tick(*point, 3);
    EXPECT_EQ(point->AliveEnemies, 2);
    EXPECT_EQ(point->AliveUnits().size(), 2u);
}

TEST_F(VirusLabSpawnPointTest, AOneShotGroupSpawnsWhatIsLeftAndStaysCleared) {
    // Two of the three enemies are already recorded as killed, so Init spawns only 3 - 2 = 1.
    VirusLab().AddSpawnPointKill(150);
    VirusLab().AddSpawnPointKill(150);
    const Handle<VirusLabSpawnPoint> point = Point(R"("SpawnOnce": true)");
    point->Init();
    ASSERT_EQ(point->AliveUnits().size(), 1u);
    EXPECT_FALSE(point->IsCleared());

    Kill(*point->AliveUnits().front());
    EXPECT_EQ(point->Killed(), 3);
    EXPECT_TRUE(point->IsCleared());

    // Ten hours would be 120 respawn intervals. A point that spawns once ignores them, and the new
    // point learns from the kills saved under the same id that nothing is left.
    SetClock(Now + 600 * Minute);
    const Handle<VirusLabSpawnPoint> again = Point(R"("SpawnOnce": true)");
    again->Init();
    Tick(*again, 3);
    EXPECT_TRUE(again->AliveUnits().empty());
}

TEST_F(VirusLabSpawnPointTest, APointWithoutAnEnemyStaysInert) {
    const Handle<VirusLabSpawnPoint> point = SpawnWith<VirusLabSpawnPoint>(R"({ "Name": "Empty",
        "VirusLabSpawnPoint": { "PointId": 151 } })");
    point->Init();
    // Init reports the point by its object's name and leaves it uninitialized, so the ticks after
    // it must cope with a point that was never set up.
    EXPECT_TRUE(TakeError("VirusLabSpawnPoint 'Empty' has no enemy assigned"));
    Tick(*point, 2);
    EXPECT_FALSE(point->Initialized);
    EXPECT_TRUE(point->AliveUnits().empty());
}

TEST_F(VirusLabSpawnPointTest, TheBrainReplacesTheEnemysBehaviourButItsFigureStillWalks) {
    const std::string json = R"({ "Position": [0, 4], "VirusLabSpawnPoint": { "Enemy": "Enemies/Walker",
        "PointId": 152, "MaxCount": 1, "RespawnMinutes": 5 } })";
    const Handle<VirusLabSpawnPoint> point = SpawnWith<VirusLabSpawnPoint>(json);
    point->Init();
    ASSERT_EQ(point->AliveUnits().size(), 1u);
    const Unit& walker = *point->AliveUnits().front();
    EXPECT_NE(walker.GetComponent<HeroAnimations>(), nullptr) << "the walk animation follows the brain's moves";
    EXPECT_EQ(walker.GetComponent<MoveToHero>(), nullptr) << "the enemy's own chase is left out";

    // Ten frames of 0.02 s, 0.2 s in all, are enough for the brain to start a move and for the
    // animation to pick it up.
    Tick(*point, 10);
    const Handle<engine::Animator> animator = walker.Transform->View->AnimatorAnimations->Animator;
    EXPECT_TRUE(animator->GetBool(engine::AnimatorId("IsMoving"))) << "it wanders off at once";
}

}
}
