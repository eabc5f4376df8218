/*
 * Checks the rules attached to projectiles: actions run at launch, on a hit, periodically or at
 * the end, and the conditions that filter them. Tests built on Launch place a projectile, apply an
 * init action with the shared Context and report hits by calling OnUnitHit, so they depend on no
 * flight or collision. The others fire a pistol and step the battle. Results show in health or in
 * the trace, where a noted unit gives "a" and a noted position "x".
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/IProjectileCondition.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/BattleCameraShaker.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/weapons/Weapon.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "engine/scene/Scenes.h"

namespace game {

namespace {

using ProjectileRulesTest = VocabularyTest;

/// Launches projectiles that stand still and hit only when told to.
class LaunchTest : public VocabularyTest {
protected:
    // Passed to every launch. Tests set its Weapon, ShootIndex or Owner before launching, and a
    // change holds for later launches in the same test.
    ProjectileInitContext Context{TheHero(), {}, {}, {}, {}, {}, {}};

    // Position and damage are set before the action is applied, so it can use both. The scene owns
    // the object and a hit may destroy it, so don't use the returned reference past that point.
    Projectile& Launch(const Ref<IProjectileInitAction>& action, Vector2 position = {}) {
        const Handle<Projectile> projectile = Battle::NewSceneObject("Shot")->AddComponent<Projectile>();
        projectile->GetTransform().SetPosition2D(position);
        projectile->Damage = 10;
        action->Apply(*projectile, Context);
        return *projectile;
    }

    static Ref<IProjectileInitAction> InitAction(const std::string& kind, const std::string& fields) {
        return Parse<IProjectileInitAction>(Kind("ProjectileInitActions::" + kind, fields));
    }
};

const std::string kNoteHit = R"({"$type": "ProjectileActions::UnitAction", "Action": "NoteA"})";
const std::string kNotePosition =
    R"({"$type": "ProjectileActions::RunExecutor", "Executor": {"$type": "NotePosition"}})";

TEST_F(ProjectileRulesTest, APistolHurtsThroughTheShorthand) {
    GivePistol(R"({"ProjectileInitAction": "DamageOnHit"})");
    Unit& enemy = SpawnEnemy({4, 0});
    // The wait ends with the first damage, so the values read are those of one shot. Velocity has
    // length 1 here: a direction, not the speed.
    ASSERT_TRUE(StepUntil([&] { return enemy.Health->Health < 30; }));
    const Damage& hit = enemy.Health->LastDamage;
    EXPECT_EQ(hit.Value, 10);
    EXPECT_TRUE(hit.Dealer == &TheHero());
    EXPECT_EQ(hit.DamageType, DamageType::Ranged);
    EXPECT_NEAR(hit.Velocity.Magnitude(), 1, 1e-4);
    EXPECT_FALSE(hit.CritDisabled);
}

TEST_F(LaunchTest, ConditionsFilterTwoHitsOfTheThirdShot) {
    Context.Weapon = GivePistol();
    Context.ShootIndex = 3;
    Unit& enemy = SpawnEnemy({15, 0});
    // Both projectiles carry shot number 3. EveryShotNum 3.5 works as 3 and matches, 2 does not,
    // and 0 matches nothing instead of failing. OncePerShot lets one of the two hits through
    // because they share that number and the same action object.
    const struct {
        const char* Kind;
        const char* Fields;
        const char* Trace;
    } cases[] = {
        {"ByChance", R"("Percent": 0)", ""},
        {"ByChance", R"("Percent": 100)", "aa"},
        {"ByUnit", R"("Unit": "Enemy")", "aa"},
        {"ByShotCount", R"("EveryShotNum": 3.5)", "aa"},
        {"ByShotCount", R"("EveryShotNum": 2)", ""},
        {"ByShotCount", R"("EveryShotNum": 0)", ""},
        {"OncePerShot", "", "a"},
        {"ByVariable", R"("Value": 1, "Comparer": "> 1")", ""},
    };
    for (const auto& [kind, fields, trace] : cases) {
        const std::string condition = Kind(std::string("ProjectileConditions::") + kind, fields);
        const std::string filter =
            Kind("ProjectileActions::ByCondition", R"("Condition": )" + condition + R"(, "Action": )" + kNoteHit);
        const auto action = InitAction("ProjectileHitAction", R"("Action": )" + filter);
        Launch(action).OnUnitHit(enemy);
        Launch(action).OnUnitHit(enemy);
        EXPECT_EQ(TakeTrace(), trace) << condition;
    }

    // A launch by a script counts no attacks: each of its hits is a shot of its own.
    Context.ShootIndex = -1;
    const std::string once =
        Kind("ProjectileActions::ByCondition",
             R"("Condition": {"$type": "ProjectileConditions::OncePerShot"}, "Action": )" + kNoteHit);
    const auto onceAction = InitAction("ProjectileHitAction", R"("Action": )" + once);
    Launch(onceAction).OnUnitHit(enemy);
    Launch(onceAction).OnUnitHit(enemy);
    EXPECT_EQ(TakeTrace(), "aa");
}

TEST_F(LaunchTest, OnceCountsForEachProjectile) {
    Unit& enemy = SpawnEnemy({5, 0});
    const auto action = InitAction("ProjectileHitAction", R"("Once": true, "Action": ["DamageOnHit"])");
    // Each projectile is told of two hits but deals its 10 once: 30 - 10 - 10 leaves 10, although
    // both launches use the same action object.
    for (int shot = 0; shot < 2; ++shot) {
        Projectile& projectile = Launch(action);
        projectile.OnUnitHit(enemy);
        projectile.OnUnitHit(enemy);
    }
    EXPECT_EQ(enemy.Health->Health, 10);
}

TEST_F(LaunchTest, APeriodicActionCountsForEachProjectile) {
    // The first run comes after an Interval, not at launch, and a Count of 2.5 means two runs. The
    // second launch gets its own two, so the count must not be shared through the action.
    const auto twice = InitAction("PeriodicAction", R"("Interval": 0.2, "Count": 2.5, "Action": )" + kNotePosition);
    for (int shot = 0; shot < 2; ++shot) {
        Launch(twice);
        StepSeconds(0.1f);
        EXPECT_EQ(TakeTrace(), "");
        StepSeconds(1);
        EXPECT_EQ(TakeTrace(), "xx");
    }

    // An Interval of 0 runs once a frame, so three steps give three notes, and none follow once
    // the projectile is destroyed.
    Projectile& restless = Launch(InitAction("PeriodicAction", R"("Interval": 0, "Action": )" + kNotePosition));
    Step(3);
    restless.Destroy();
    Step(3);
    EXPECT_EQ(TakeTrace(), "xxx");
}

TEST_F(LaunchTest, ABlastEndsItsProjectileAndItsPooledVisualKeepsItsSize) {
    AddContent("templates/Flash.json",
               R"({"Scale": 2, "SpriteRenderer": {}, "ReturnToSceneObjectPoolWithDelay": {"Delay": 0.1}})");
    Unit& enemy = SpawnEnemy({2, 0});
    Step();
    const std::string blast =
        Kind("ProjectileActions::Explosion",
             R"("Range": 3, "ExplosionFx": "Flash", "FromPool": true, "UnitLayerMask": ["Hero", "Enemy"])");
    const std::string onHit = Kind("ProjectileInitActions::ProjectileHitAction", R"("Action": )" + blast);
    const std::string onEnd = Kind("ProjectileInitActions::OnDestroyAction", R"("Action": )" + kNotePosition);
    const auto action = Parse<IProjectileInitAction>("[" + onHit + ", " + onEnd + "]");

    for (int shot = 0; shot < 2; ++shot) {
        Launch(action, {1, 0}).OnUnitHit(enemy);
        // Inactive objects are counted too, so finding one after the second shot shows that the
        // pooled flash was used again.
        const auto flashes =
            TheBattle().BattleSpawnedRoot->GetComponentsInChildren<ReturnToSceneObjectPoolWithDelay>(Inactive::Include);
        ASSERT_EQ(flashes.size(), 1u);
        // The template's Scale of 2 times the Range of 3. If the reused flash were scaled from its
        // last size, the second shot would show 18.
        EXPECT_EQ(flashes[0]->GetTransform().LocalScale().X, 6);
        // Longer than the flash's Delay of 0.1, so it is back in the pool before the next shot.
        StepSeconds(0.5f);
    }
    EXPECT_EQ(TakeTrace(), "xx");
    EXPECT_EQ(enemy.Health->Health, 10);
    EXPECT_EQ(TheHero().Health->Health, 100);
}

TEST_F(LaunchTest, ProjectileActionsActOnTheShotAndOnTheUnitsAround) {
    ApplyToHero("AddExplosionAction", R"("Action": "NoteB")");
    Unit& enemy = SpawnEnemy({2, 0}, R"({"Stats": {"Health": 1000}})");
    Step();
    // Left without its closing brace so that the rows can add further fields.
    const std::string blast = R"({"$type": "ProjectileActions::Explosion", "Range": 3, "UnitAction": "NoteA",
        "UnitLayerMask": ["Hero", "Enemy"])";
    // The letters also give the order: "a" for the unit hit, "b" for the hero's explosion action,
    // "x" for the projectile's end. The blast destroys its projectile unless DestroyProjectile is
    // false.
    const struct {
        std::string Action;
        const char* Trace;
        float EnemyLoss;
    } cases[] = {
        {Kind("ProjectileHitActions::List", R"("Actions": [)" + kNoteHit + ", " + kNoteHit + "]"), "aa", 0},
        {Kind("ProjectileActions::List", R"("Actions": [{"$type": "ProjectileActions::Destroy"}])"), "x", 0},
        {blast + "}", "abx", 10},
        {blast + R"(, "DestroyProjectile": false})", "ab", 10},
    };
    const std::string onEnd = Kind("ProjectileInitActions::OnDestroyAction", R"("Action": )" + kNotePosition);
    for (const auto& [action, trace, enemyLoss] : cases) {
        const std::string onHit = Kind("ProjectileInitActions::ProjectileHitAction", R"("Action": )" + action);
        const float health = enemy.Health->Health;
        Launch(Parse<IProjectileInitAction>("[" + onHit + ", " + onEnd + "]"), {1, 0}).OnUnitHit(enemy);
        EXPECT_EQ(TakeTrace(), trace) << action;
        EXPECT_EQ(health - enemy.Health->Health, enemyLoss) << action;
        EXPECT_EQ(TheHero().Health->Health, 100) << action;
    }

    // Launched by the enemy, the blast spares it and hurts the hero, who gets no explosion actions of its own.
    Context.Owner = enemy;
    Launch(
        Parse<IProjectileInitAction>(Kind("ProjectileInitActions::ProjectileHitAction", R"("Action": )" + blast + "}")),
        {1, 0})
        .OnUnitHit(enemy);
    EXPECT_EQ(TakeTrace(), "a");
    EXPECT_TRUE(NotedUnit == &TheHero());
    EXPECT_EQ(TheHero().Health->Health, 90);
}

TEST_F(LaunchTest, AHitShakesTheCameraByItsForce) {
    const auto camera = Spawn(R"({"Template": "Battle/Camera"})")->GetComponentInChildren<BattleCamera>();
    BattleCameraShaker::Register(camera);
    // Small takes the first entry and Hard the second, so after half a second the 0.1 second shake
    // is over and the 1 second one still runs.
    Battle::Config->UI.CameraShakeConfigs = {{.Duration = 0.1f, .Amount = 1}, {.Duration = 1, .Amount = 1}};
    Unit& enemy = SpawnEnemy({5, 0});
    const struct {
        const char* Fields;
        bool ShakesAfterHalfASecond;
    } cases[] = {
        {R"("Force": "Small")", false},
        {R"("Force": "Hard")", true},
        {R"("Force": "Custom", "Params": {"Duration": 0.2, "Amount": 1})", false},
        {R"("Force": "Custom", "Params": {"Duration": 0.8, "Amount": 1})", true},
    };
    for (const auto& [fields, shakes] : cases) {
        const std::string shake = Kind("ProjectileActions::CameraShakeOnHit", fields);
        Launch(InitAction("ProjectileHitAction", R"("Action": )" + shake)).OnUnitHit(enemy);
        StepSeconds(0.5f);
        EXPECT_EQ(camera->ShakeOffset != Vector3(), shakes) << fields;
        // Lets the longest shake run out so that it cannot count for the next row.
        StepSeconds(1);
    }
}

TEST_F(LaunchTest, HitActionsChooseTheirUnitAndPlace) {
    // The shot is at (2, 0), 2 away from the hero: a Range of 1.9 misses the hero and 2 just
    // includes it. The action then runs on the hero, not on the enemy hit, while ExecutorOnHit
    // gets the enemy's place, (5, 0).
    const struct {
        std::string Action;
        const char* Trace;
    } cases[] = {
        {Kind("ProjectileActions::HeroInRange", R"("Range": 1.9, "Action": )" + kNoteHit), ""},
        {Kind("ProjectileActions::HeroInRange", R"("Range": 2, "Action": )" + kNoteHit), "a"},
        {Kind("ProjectileActions::ExecutorOnHit", R"("Executor": {"$type": "NotePosition"})"), "x"},
    };
    Unit& enemy = SpawnEnemy({5, 0});
    for (const auto& [action, trace] : cases) {
        Launch(InitAction("ProjectileHitAction", R"("Action": )" + action), {2, 0}).OnUnitHit(enemy);
        EXPECT_EQ(TakeTrace(), trace) << action;
    }
    EXPECT_TRUE(NotedUnit == &TheHero());
    EXPECT_EQ(NotedPosition, Vector2(5, 0));
}

TEST_F(ProjectileRulesTest, EverySecondBulletIsLaunchedAsAGhost) {
    const std::string ghost = Kind("ProjectileInitActions::Direct::DirectProjectileActions",
                                   R"("Actions": [{"$type": "DirectProjectile::SetGhost", "IsGhost": true}])");
    const std::string second = Kind("ProjectileConditions::ByShotCount", R"("EveryShotNum": 2)");
    GivePistol(R"({"ProjectileInitAction": )" +
               Kind("ProjectileActions::InitByCondition", R"("Condition": )" + second + R"(, "True": )" + ghost) + "}");
    SpawnEnemy({7, 0});
    for (const bool isGhost : {false, true, false}) {
        // Waits for a bullet to appear and then to be gone, so the loop looks at shots 1, 2 and 3
        // one at a time. With EveryShotNum 2, just the second is a ghost.
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindComponent<Projectile>()); }));
        EXPECT_EQ(Scenes::FindComponent<Projectile>()->IsGhost, isGhost);
        ASSERT_TRUE(StepUntil([] { return !Scenes::FindComponent<Projectile>(); }));
    }
}

TEST_F(LaunchTest, WallConditionsTellGhostsApart) {
    Projectile& ghost = Launch(Parse<IProjectileInitAction>("[]"));
    ghost.IsGhost = true;
    // An empty list is met, whereas Any with no conditions is not.
    const std::pair<const char*, bool> cases[] = {
        {"[]", true},
        {R"("Any")", false},
        {R"(["Ghost", "AlwaysTrue"])", true},
        {R"({"$type": "ProjectileConditions::Not", "Condition": "Ghost"})", false},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(Parse<IProjectileCondition>(json)->IsMet(ghost), expected) << json;
    }
}

TEST_F(ProjectileRulesTest, APooledBulletLeavesItsPeriodicActionBehind) {
    DirectProjectileFactory::SetPoolingEnabled(true);
    const std::string periodic =
        Kind("ProjectileInitActions::PeriodicAction", R"("Interval": 0.6, "Action": )" + kNotePosition);
    // Bullets reach the enemy before the Interval of 0.6 is up, so no flight is long enough for a
    // note. One would appear if a reused bullet kept the periodic action and its elapsed time from
    // earlier flights.
    GivePistol(R"({"Firerate": 0.2, "ProjectileInitAction": ["DamageOnHit", )" + periodic + "]}");
    Unit& enemy = SpawnEnemy({4, 0}, R"({"Stats": {"Health": 1000}})");
    StepSeconds(3);
    // More than 100 lost at 10 a hit means over ten hits, so bullets had many chances to be
    // reused.
    EXPECT_LT(enemy.Health->Health, 900);
    EXPECT_EQ(TakeTrace(), "");
}

}

}
