/*
 * Puts the game's own enemies into a battle and checks how they hurt, move, die and return from
 * the pool. The fixture installs the game's battle config, and Begin starts a battle with a hero
 * of a million health, whose loss then measures the damage dealt. A test spawns enemies by config
 * name, steps the battle for a time or until a condition holds, and reads health, positions and
 * the battle's lists. Begin has to come before any spawn, and a test may call it again for a new
 * battle.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/unit/EnemyStats.h"
#include "engine/assets/Content.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

namespace {

/// The game's own enemies and settings, against an unarmed hero who stands still and outlasts them.
class BestiaryTest : public BattleTest {
protected:
    static constexpr Vector2 SpawnPoint = {7.0f, 3.0f};

    BestiaryTest() {
        const Ref<BattleConfig> config = Assets::Require<BattleConfig>("BattleConfig");
        // Meta is carried over from the config in use, so this has to happen before SetConfig puts
        // the new one in its place.
        config->Meta = Battle::Config->Meta;
        Battle::SetConfig(config);
    }

    void Begin() {
        StartBattle();
        TheHero().Health->SetMaxHealth(1e6f);
    }

    static Unit& Spawn(std::string_view name, Vector2 position = SpawnPoint) {
        return *TheBattle().CreateUnit(*Assets::Require<EnemyConfig>("Enemies/" + std::string(name)), position);
    }

    static std::vector<Ref<EnemyConfig>> AllEnemies() {
        std::vector<Ref<EnemyConfig>> enemies;
        for (const std::string& name : Content::List("configs/Enemies", ".json")) {
            enemies.push_back(Assets::Require<EnemyConfig>("Enemies/" + name));
        }
        return enemies;
    }

    static float HeroLoss() { return TheHero().Health->MaxHealth() - TheHero().Health->Health; }

    /// Kills all enemies, and those that they leave behind, and waits for their shots and deaths to end.
    static void ClearField() {
        const auto isClear = [] {
            // The loop walks a copy of Units, since a kill may change the list: a splitter, for
            // one, leaves new enemies at once. Those are killed at the next call of isClear.
            for (const Ref<Unit>& unit : std::vector(TheBattle().Units)) {
                if (!Cast<Hero>(unit)) {
                    Kill(*unit, TheHero());
                }
            }
            return TheBattle().Units.size() == 1 && TheBattle().DeadUnits.empty();
        };
        ASSERT_TRUE(StepUntil(isClear));
        // Whatever still appears in these eight seconds is killed by the second wait.
        StepSeconds(8.0f);
        ASSERT_TRUE(StepUntil(isClear));
    }

    // Checks one life of a unit fresh from its spawn: full health, a loss for the hero within 15
    // seconds exactly if Damage is above zero, and a changed position exactly if Speed is not
    // zero. The wait ends early only on a loss, so a harmless enemy takes the full 15 seconds.
    static void ExpectLife(const EnemyConfig& config, Unit& unit) {
        EXPECT_EQ(unit.Health->Health, config.Stats->Health);
        // The second life runs in the same battle as the first, so only a loss beyond the present
        // one counts.
        const float lossBefore = HeroLoss();
        const bool hurts = StepUntil([&] { return HeroLoss() > lossBefore; }, 15.0f);
        EXPECT_EQ(hurts, config.Stats->Damage > 0.0f);
        EXPECT_EQ(unit.Transform->Position.IsNear(SpawnPoint), config.Stats->Speed == 0.0f);
    }
};

TEST_F(BestiaryTest, EveryEnemyActsDiesAndLivesAgainFromItsPool) {
    Localization::LoadAtOnce();
    ASSERT_GE(AllEnemies().size(), 15u);
    for (const Ref<EnemyConfig>& config : AllEnemies()) {
        SCOPED_TRACE(config->Name);
        EXPECT_TRUE(config->Icon);
        EXPECT_EQ(Localized(config->Name).find("enemy."), std::string::npos);
        Begin();
        const Ref<Unit> first = TheBattle().CreateUnit(*config, SpawnPoint);
        ExpectLife(*config, *first);
        ClearField();

        // For all but bosses this must be the very object that died, so the second ExpectLife also
        // shows that its health and place were set anew.
        const Ref<Unit> second = TheBattle().CreateUnit(*config, SpawnPoint);
        // A death with a close-up keeps its unit.
        EXPECT_EQ(second == first, config->Type != EnemyClass::Boss);
        ExpectLife(*config, *second);
        ClearField();
    }
}

TEST_F(BestiaryTest, BossesAreFiercerInTheSecondHalfAndCanDieAtAnyMoment) {
    for (const char* name : {"Gravemaw", "Rustking", "MotherMire"}) {
        SCOPED_TRACE(name);
        // Each call fights a new battle, takes the given share of the boss's health in one hit and
        // returns the hero's loss after 40 seconds. A share of 0.4 leaves the boss 60% of its
        // health and 0.6 leaves 40%, one on each side of the half.
        const auto lossOverTime = [&](float healthLost) {
            Begin();
            Unit& boss = Spawn(name);
            Hit(boss, boss.Health->MaxHealth() * healthLost);
            StepSeconds(40.0f);
            return HeroLoss();
        };
        const float calm = lossOverTime(0.4f);
        const float enraged = lossOverTime(0.6f);
        EXPECT_GT(calm, 1000.0f);
        EXPECT_GT(enraged, calm);

        // The boss is killed at 0.5, 1.8, 3.1 seconds and so on up to 9.6, eight moments in all,
        // each in a battle of its own. The three seconds after the kill let the death play out.
        for (float seconds = 0.5f; seconds < 10.0f; seconds += 1.3f) {
            Begin();
            Unit& boss = Spawn(name);
            StepSeconds(seconds);
            Kill(boss, TheHero());
            StepSeconds(3.0f);
        }
    }
}

TEST_F(BestiaryTest, AnExploderHurtsOnlyByItsBlastAndOnlyIfItsFuseBurnsDown) {
    Begin();
    Unit& shotInTime = Spawn("Exploder", {0.5f, 0.0f});
    StepSeconds(0.7f);
    Kill(shotInTime);
    // As long as the second exploder below gets for its whole fuse, so a blast that outlived the
    // kill would show by now.
    StepSeconds(2.0f);
    EXPECT_EQ(HeroLoss(), 0.0f);

    Spawn("Exploder", {0.5f, 0.0f});
    StepSeconds(2.0f);
    EXPECT_GT(HeroLoss(), 0.0f);
    EXPECT_TRUE(TheBattle().Enemies.empty());
}

TEST_F(BestiaryTest, ASplitterLeavesItsBloblingsAtOnce) {
    Begin();
    Kill(Spawn("Splitter"));
    // Counted with no step after the kill. The filter keeps a dead splitter that is still listed
    // out of the count.
    EXPECT_EQ(std::ranges::count_if(TheBattle().Enemies, [](const Ref<Unit>& unit) { return !unit->Health->IsDead; }),
              3);
}

TEST_F(BestiaryTest, ASpitterBacksAwayAndAHealerMendsAllButBosses) {
    Begin();
    const Unit& spitter = Spawn("Spitter", {2.0f, 0.0f});
    EXPECT_TRUE(StepUntil([&] { return spitter.DistanceToHero > 4.5f; }));

    Begin();
    Unit& patient = SpawnEnemy({5.0f, 1.0f}, R"({"Type": "Basic"})");
    Unit& boss = SpawnEnemy({5.0f, -1.0f}, R"({"Type": "Boss"})");
    Hit(patient, 20.0f);
    Hit(boss, 20.0f);
    // The healer stands one unit from each of the two, so distance cannot be why the boss is
    // passed over. The boss was left with 10 health and must still have exactly that once the
    // patient is mended.
    Spawn("Healer", {5.0f, 0.0f});
    EXPECT_TRUE(StepUntil([&] { return patient.Health->Health > 10.0f; }));
    EXPECT_EQ(boss.Health->Health, 10.0f);
}

TEST_F(BestiaryTest, AGunOpensASafeAndItSpillsLootOnTheWay) {
    for (const char* name : {"Safe", "GemSafe"}) {
        Begin();
        GivePistol();
        const Unit& safe = Spawn(name, {7.0f, 0.0f});
        ASSERT_TRUE(StepUntil([] { return !TheBattle().Drops.empty(); })) << name;
        // The first drop must come while the safe is still alive and in its place; only the last
        // wait lets the pistol finish it.
        EXPECT_FALSE(safe.Health->IsDead);
        EXPECT_TRUE(safe.Transform->Position.IsNear({7.0f, 0.0f}));
        EXPECT_TRUE(StepUntil([] { return TheBattle().Enemies.empty(); }));
    }
}

TEST_F(BestiaryTest, OnlyAFlyerCrossesAWall) {
    // The wall is 1 wide around x = 3, from 2.5 to 3.5, and units spawn at x = 7. Below 2 a unit
    // is past it, above 3 it is not. Its length of 40 keeps the walker from going round it in
    // time.
    UseLandscape(R"({"Template": "Levels/Tests/Flat",
                     "Children": [{"Position": [3, 0], "BoxCollider": {"Size": [1, 40]}}]})");
    Begin();
    const Unit& walker = Spawn("Walker");
    const Unit& flyer = Spawn("Flyer");
    EXPECT_TRUE(StepUntil([&] { return flyer.Transform->Position.X < 2.0f; }));
    // More time for the walker, so that it is not found behind the wall merely for being slower
    // than the flyer.
    StepSeconds(3.0f);
    EXPECT_GT(walker.Transform->Position.X, 3.0f);
}

}

}
