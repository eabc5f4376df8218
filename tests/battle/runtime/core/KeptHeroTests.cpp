/*
 * Plays fight after fight with one hero and one landscape, run by uneven frames as a scene would
 * run them. PrepareScene comes first: it builds both in a first battle and hands the hero to the
 * SceneDriver. StartFight then makes a new battle around them, and EndFight disposes of it but
 * keeps the hero. While a battle is active the driver passes time to it; otherwise it moves the
 * hero itself. The spawn settings have to be in place before StartFight, which loads them.
 */
#include "battle/fixture/BattleTest.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/IUnitDrop.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/assets/Content.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

/// Runs a battle's logic by frames and its physics by fixed steps, and between battles walks the hero by itself.
class SceneDriver final : public Component {
public:
    // Has to be set before a frame runs without a battle, because both methods then use it
    // directly.
    Ref<game::Hero> Hero;

private:
    void EachFrame() override {
        if (Battle::Active) {
            Battle::Active->UpdateLogic(Time::Delta());
        } else {
            Hero->Transform->View->UpdateTickables(Time::Delta());
        }
    }

    void EachFixedStep() override {
        if (Battle::Active) {
            Battle::Active->UpdatePhysics(Time::FixedStep);
            // The active battle has done the physics of this step, so the hero must not be moved a
            // second time below.
            return;
        }
        // The order matters: the hero sets its motion, the physics world advances, and then the
        // transform takes over where the body ended up.
        Hero->UpdatePhysics(Time::FixedStep);
        Physics::Step(Time::FixedStep);
        Hero->Transform->SyncPosition();
    }
};

/// A scene whose first battle only builds the hero and the landscape, which all its fights then share.
class KeptHeroTest : public BattleTest {
protected:
    Handle<SceneDriver> Driver;
    Handle<Landscape> Ground;

    // Read from the driver on each call, so a test that replaces the driver's hero changes what
    // StartFight and EndFight work on.
    Hero& KeptHero() const { return *Driver->Hero; }

    void PrepareScene() {
        Settings->BattleType = BattleType::Turrhold;
        Battle::Create()->Start(Settings, {}, false);
        Ground = TheBattle().Arena->Landscape;
        Driver = SceneObject::Create("Driver")->AddComponent<SceneDriver>();
        // Must come before EndFight, which asks the driver which hero to keep.
        Driver->Hero = TheHero();
        EndFight();
    }

    void StartFight() {
        Battle::Create()->StartWithEnvironment(Settings, {}, KeptHero(), *Ground, Settings->LoadMainSpawn());
        TheBattle().Arena->StartNextWave();
    }

    void EndFight() {
        Battle::DisposeWithKeepHero(KeptHero());
        // A few frames without a battle let the driver run the hero alone before anything else
        // happens.
        Play(0.1f);
    }

    /// In frames that hold no fixed step, one, or several.
    static void Play(float seconds) {
        constexpr float FrameTimes[] = {0.004f, 0.016f, 0.007f, 0.05f, 0.033f};
        // Runs whole frames only, so it may overshoot by part of the last one: 0.1 s takes all
        // five frames, 0.11 s together.
        for (size_t frame = 0; seconds > 0.0f; ++frame) {
            const float time = FrameTimes[frame % std::size(FrameTimes)];
            Loop::Frame(time);
            seconds -= time;
        }
    }

    static WeaponConfig& Pistol() { return *Assets::Require<WeaponConfig>("Tests/Battle/Pistol"); }
};

// Three spawns 2 s apart leave time to kill everyone before the wave's 8 s are over.
constexpr std::string_view ThreeWalkers = R"({
    "EnemiesSpawnConfig": {"DistanceToHero": [5, 7], "SpawnMarkTime": 0.3},
    "Wave": {"WaveDuration": 8, "SpawnProcesses": [
        {"EnemiesGroup": "Tests/Battle/Walker", "SpawnsCount": 3, "SpawnInterval": 2}]}})";

TEST_F(KeptHeroTest, BetweenFightsTheHeroWalksAndChangesWeaponsWithinTheSameWalls) {
    PrepareScene();
    ASSERT_TRUE(Ground);
    KeptHero().AddWeapon(Pistol());
    KeptHero().Move->SetDirection(Vector2::Right);
    // The hero walks 5 units per second, so one second brings it to about 5.
    Play(1.0f);
    EXPECT_NEAR(KeptHero().Transform->Position.X, 5.0f, 0.4f);

    KeptHero().RemoveWeapon(Pistol());
    // Five more seconds would carry it to about 30; the wall stops it near 19.5. Taking the weapon
    // away does not interrupt the walk.
    Play(5.0f);
    EXPECT_NEAR(KeptHero().Transform->Position.X, 19.5f, 0.5f);
    EXPECT_TRUE(KeptHero().GetWeapons().empty());
}

TEST_F(KeptHeroTest, FightAfterFightIsWonWithTheLogicRunByFrames) {
    UseSpawn(ThreeWalkers);
    PrepareScene();
    KeptHero().AddWeapon(Pistol());
    for (int fight = 0; fight < 3; ++fight) {
        // Kills has to read 3 in every round rather than add up to 6 and 9.
        KeptHero().BattleStatsReset();
        StartFight();
        // Stops short of the wave's 8 s: all walkers are dead, but there is no result yet. The
        // further second below passes the end and brings the win.
        Play(7.5f);
        // The wave's clock and the battle's may differ by little more than the longest frame, 0.05
        // s.
        EXPECT_NEAR(TheBattle().Arena->CurrentWave->TimeSinceStart, TheBattle().Time, 0.06f);
        EXPECT_EQ(TheStats().Kills, 3);
        EXPECT_EQ(TheStats().Result, BattleStats::Results::None);
        Play(1.0f);
        EXPECT_EQ(TheStats().Result, BattleStats::Results::Win);
        EndFight();
    }
}

TEST_F(KeptHeroTest, AFightCanReplaceTheHeroThatItWasStartedWith) {
    UseSpawn(ThreeWalkers);
    PrepareScene();
    const Handle<UnitRigidbody> oldBody = KeptHero().Transform->Body;
    StartFight();
    KeptHero().ReturnToPool();
    KeptHero().Transform->DisposeRigidbody();
    TheBattle().CreateHero({2, 0});
    // The list still holds the target made for the old hero, so the enemies need one for the new
    // hero instead.
    TheBattle().Targets.clear();
    TheBattle().AddBattleTarget(New<UnitBattleTarget>(TheHero()));
    // Without this, EndFight would try to keep the hero that was just returned to the pool.
    Driver->Hero = TheHero();
    KeptHero().AddWeapon(Pistol());

    Play(7.5f);
    EXPECT_EQ(TheStats().Kills, 3);
    EndFight();
    EXPECT_FALSE(oldBody);
    EXPECT_TRUE(KeptHero().Transform->Body);
}

TEST_F(KeptHeroTest, EveryWeaponOfTheGameOutlastsAFightThatEndsInMidAttack) {
    // Set before PrepareScene, because the hero is built there.
    Battle::Config->BattleHero = Assets::Require<BattleHeroConfig>("Hero");
    PrepareScene();
    const std::vector<std::string> names = Content::List("configs/Weapons", ".json");
    // With an empty list the loop below would pass without testing anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Ref<WeaponConfig> weapon = Assets::Require<WeaponConfig>("Weapons/" + name);
        KeptHero().AddWeapon(*weapon);
        // The second fight shows that the weapon can still hit after the first one was cut off.
        for (int fight = 0; fight < 2; ++fight) {
            StartFight();
            // The huge health keeps the enemy alive after the first hit, so the fight ends while
            // the attack is going on.
            const Ref<Unit> enemy = SpawnEnemy({1.8f, 0.0f}, R"({"Stats": {"Health": 1e5}})");
            EXPECT_TRUE(StepUntil([&] { return enemy->Health->Health < 1e5f; })) << "in fight " << fight;
            EndFight();
        }
        KeptHero().RemoveWeapon(*weapon);
    }
}

TEST_F(KeptHeroTest, NothingOfOneFightReachesIntoTheNext) {
    // The marks take 60 s, far longer than the first fight, so any that have been placed are still
    // pending when it ends.
    UseSpawn(R"({"EnemiesSpawnConfig": {"SpawnTimeScatter": 5, "SpawnMarkTime": 60},
                 "Wave": {"WaveDuration": 60, "SpawnProcesses": [
                     {"EnemiesGroup": "Tests/Battle/Dummy", "GroupsCountPerSpawn": 20}]}})");
    PrepareScene();
    const Damage touch = {.Value = 10, .IgnoreDefence = true, .UseIgnoreDamageAfterHit = true};
    KeptHero().Health->IgnoreDamageAfterHitTime = 0.5f;
    StartFight();
    Play(1.0f);
    KeptHero().Health->ReceiveDamage(touch);
    TheBattle().FreezeUnit(KeptHero());
    EndFight();

    UseSpawn(R"({"Wave": {"WaveDuration": 60}})");
    StartFight();
    // Little more than 0.1 s has passed since the first touch, less than the 0.5 s in which
    // further hits are ignored. The damage must land all the same, since this is another fight:
    // 100 - 10 - 10 = 80.
    KeptHero().Health->ReceiveDamage(touch);
    EXPECT_EQ(KeptHero().Health->Health, 80.0f);
    EXPECT_FALSE(KeptHero().AttackLocker.IsLocked());
    // Long enough to cover the first fight's spawn scatter of 5 s, so a spawn left over from it
    // would show up as a mark.
    Play(5.0f);
    EXPECT_TRUE(TheBattle().SpawnMarks.empty());
    Kill(KeptHero());
    // Three battles have held this hero by now, and still its death is counted once.
    EXPECT_EQ(TheStats().Deaths, 1);
}

TEST_F(KeptHeroTest, InALaterFightItCollectsADropThatLandsAtItsFeet) {
    UseSpawn(R"({"Wave": {"WaveDuration": 60}})");
    PrepareScene();
    // PrepareScene has already run one battle, so this is the hero's second.
    StartFight();
    Drop::Create(Parse<IUnitDrop>(R"({"$type": "DropGold", "Count": 1})"), {}, 0.5f, MinMax(1, 1), true);
    Play(2.0f);
    EXPECT_EQ(TheStats().GetDropCollectedCount(), 1);
}

}

}
