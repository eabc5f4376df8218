/*
 * Runs the executors that change the battlefield: they create units and drops, instantiate or
 * switch scene objects, act on units in range and lay down areas. The tests read the outcome from
 * the lists of the battle, such as its enemies, drops and affect areas, or by searching the scene.
 * Several tests run the same executor twice, because pooled objects and long-running sequences can
 * carry state from one use into the next. Content that a test needs is added as small templates
 * before the battle starts, and the executors then refer to it by name.
 */
#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/PooledObjects.h"
#include "battle/behaviours/executors/UnitActionExecutors.h"
#include "battle/fixture/LevelScriptTest.h"
#include "battle/fixture/Scripted.h"
#include "battle/runtime/hud/BossWaveUI.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/ui/Label.h"

namespace game {

using WorldExecutorsTest = LevelScriptTest;

TEST_F(WorldExecutorsTest, UnitsAreCreatedInsideTheArena) {
    // Left without its closing brace, so that a case can close it or add a field first.
    const std::string one = R"({"$type": "CreateUnitExecutor", "Unit": "Tests/Battle/Dummy")";
    const struct {
        std::string Json;
        float X;
        // The greatest X at which the unit may stand, or nothing if no unit may appear.
        std::optional<float> FarthestX;
    } cases[] = {
        {one + "}", 5, 5},
        {one + "}", 21, 20.5f},
        {one + "}", 40, std::nullopt},
        {one + R"(, "SkipCheckPointInsideArea": true})", 40, 40},
        {R"({"$type": "CreateRandomUnitExecutor", "Units": ["Tests/Battle/Dummy"]})", 5, 5},
    };
    // A point slightly outside the arena is pulled in, so 21 ends at 20.5 or less. A point as far
    // out as 40 yields no unit and an error, unless the check is skipped, in which case 40 is used
    // as it is.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Json + std::to_string(each.X));
        StartBattle();
        RunExecutor(each.Json, {each.X, 0});
        // An assertion that ends the test, since the lines below index the first enemy.
        ASSERT_EQ(TheBattle().Enemies.size(), each.FarthestX ? 1u : 0u);
        if (each.FarthestX) {
            EXPECT_NEAR(TheBattle().Enemies[0]->Transform->Position.X, each.X, 3);
            EXPECT_LE(TheBattle().Enemies[0]->Transform->Position.X, *each.FarthestX);
        } else {
            TakeError("");
        }
    }
}

TEST_F(WorldExecutorsTest, ASequenceWaitsForASpawnMark) {
    // An empty template is enough for a mark: the test looks at the timing and not at the mark.
    AddContent("templates/Mark.json", "{}");
    const std::string script = Script(R"([{"$type": "CreateUnitExecutor", "Unit": "Tests/Battle/Dummy",
        "SpawnMark": "Mark", "SpawnTime": 1, "UnitAction": "SetInfiniteHealth"}, @a])");
    StartBattle();
    RunExecutor(script, {5, 0});
    // The sequence is held until the mark's second is over, so the variable is still 0 at 0.9 and
    // becomes 1, together with the enemy, by 1.1.
    StepSeconds(0.9f);
    EXPECT_EQ(Variable("a"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Variable("a"), 1);
    EXPECT_EQ(TheBattle().Enemies.size(), 1u);

    RunExecutor(script, {-5, 0});
    // Cancelling the marks must release the waiting sequence, or whatever follows the spawn in a
    // script would never run.
    TheBattle().CancelAllSpawnMarks();
    Step();
    EXPECT_EQ(Variable("a"), 2);
    RunExecutor(script, {-5, 0});
    // Completing the wave while a mark is standing drops its spawn. The count of 1 covers both
    // later runs: neither the cancelled mark nor this one added an enemy.
    TheBattle().WaveCompleted = true;
    StepSeconds(1.1f);
    EXPECT_EQ(TheBattle().Enemies.size(), 1u);
}

TEST_F(WorldExecutorsTest, DropsLandWithinTheFallDistance) {
    StartBattle();
    // Repeated twelve times because the distance is drawn from a range, so a single drop could
    // land inside it by luck.
    RunExecutor(R"({"$type": "RepeatExecutor", "Repeat": 12,
        "Executor": {"$type": "DropExecutor", "Items": "Tests/Battle/Coin", "FallDistance": [2, 4]}})",
                {10, 10});
    StepSeconds(3);
    ASSERT_EQ(TheBattle().Drops.size(), 12u);
    for (const Handle<Drop> drop : TheBattle().Drops) {
        // Written as 3 with a tolerance of 1.01, which is the range from 2 to 4 with a little
        // slack.
        EXPECT_NEAR(Vector2::Distance(drop->GetTransform().Position2D(), {10, 10}), 3, 1.01f);
    }
}

TEST_F(WorldExecutorsTest, APooledObjectStartsFromTheTemplatesScale) {
    AddContent("templates/Puff.json", R"({"Scale": 2, "ReturnToSceneObjectPoolWithDelay": {"Delay": 0.1}})");
    AddContent("templates/Bare.json", "{}");
    StartBattle();
    // The object goes back to the pool between the uses, as the wait of 0.2 outlasts its delay of
    // 0.1. Each use must give 2 * 3 = 6; multiplying the scale left over from the first use would
    // give 18.
    for (int use = 0; use < 2; ++use) {
        RunExecutor(R"({"$type": "InstantiateSceneObjectExecutor", "Template": "Puff", "FromPool": true,
            "Modifiers": {"$type": "InstantiateSceneObjectExecutor::MultiplyScale", "Value": 3}})");
        EXPECT_EQ(Scenes::FindObject("Puff")->GetTransform().LocalScale().X, 6);
        StepSeconds(0.2f);
    }
    // Inactive objects are counted too, so a total of one proves that the second use took the
    // object of the first.
    EXPECT_EQ(Scenes::FindComponents<ReturnToSceneObjectPoolWithDelay>(Inactive::Include).size(), 1u);

    // The pool knows an object by one of its components, so a template without any cannot be
    // pooled and is reported by name.
    RunExecutor(R"({"$type": "InstantiateSceneObjectExecutor", "Template": "Bare", "FromPool": true})");
    EXPECT_TRUE(TakeError("Attach any component to Bare"));
}

// A template made ahead is known by the part through which its users take it: a shot by its projectile, an impact by
// its returner. Each use then takes the one made ahead, and no other is made.
TEST_F(WorldExecutorsTest, ObjectsMadeAheadAreTheOnesTheirUsersTake) {
    // In both templates the part that serves as the key is listed after other components, so a key
    // that simply took the first one would not match what the users ask for.
    AddContent("templates/Puff.json", R"({"SoundFx": {}, "ReturnToSceneObjectPoolWithDelay": {"Delay": 0.1}})");
    AddContent("templates/Shot.json", R"({"PhysicsBody": {"Type": "Kinematic"},
        "CircleCollider": {"IsTrigger": true, "Radius": 0.2}, "DirectProjectile": {"Collider": "."}})");
    StartBattle();
    DirectProjectileFactory::SetPoolingEnabled(true);
    const Handle<SceneObject> bullet = Templates::Require("Shot");
    for (const Handle<SceneObject>& original : {bullet, Templates::Require("Puff")}) {
        // One object of each kind is made ahead. The counts at the end include inactive objects,
        // so any further copy made by a user would raise them to two.
        TheBattle().Pool->Prepare(Cast<SceneItem>(PooledObjects::KeyOf(*original)), 1);
    }

    const Handle<DirectProjectile> shot = DirectProjectileFactory::Create(bullet->GetComponent<DirectProjectile>(), {});
    RunExecutor(R"({"$type": "InstantiateSceneObjectExecutor", "Template": "Puff", "FromPool": true})");
    EXPECT_TRUE(shot->IsActiveAndEnabled());
    EXPECT_EQ(Scenes::FindComponents<DirectProjectile>(Inactive::Include).size(), 1u);
    EXPECT_EQ(Scenes::FindComponents<ReturnToSceneObjectPoolWithDelay>(Inactive::Include).size(), 1u);
    DirectProjectileFactory::TryRelease(*shot);
}

TEST_F(WorldExecutorsTest, AnObjectIsAttachedTurnedAndDestroyed) {
    AddContent("templates/Splat.json", "{}");
    StartBattle();
    // The hit moves straight up, which is an angle of 90 degrees; with the offset of 10 the object
    // must be turned to 100.
    TheHero().Health->LastDamage.Velocity = {0, 2};
    RunExecutor(R"({"$type": "InstantiateSceneObjectExecutor", "Template": "Splat", "DestroyAfterTime": 0.5,
        "AttachTo": {"$type": "InstantiateSceneObjectExecutor::AttachToOwner"},
        "Modifiers": {"$type": "InstantiateSceneObjectExecutor::RotateToDamageDirection", "AngleOffset": 10}})");
    const Handle<SceneObject> splat = Scenes::FindObject("Splat");
    // The hero moves after the object was made, so the object is at X 4 only if it is attached to
    // him and not merely placed where he stood.
    Stand({4, 0});
    EXPECT_NEAR(splat->GetTransform().EulerAngles().Z, 100, 0.01f);
    EXPECT_NEAR(splat->GetTransform().Position().X, 4, 0.01f);
    StepSeconds(0.5f);
    // A handle turns false once its object is destroyed.
    EXPECT_FALSE(splat);
}

TEST_F(WorldExecutorsTest, AnObjectPlacedAtAPointOfTheLevelTravelsWithTheHero) {
    AddContent("templates/Flag.json", "{}");
    StartWith(R"({"Name": "Pole", "Position": [9, 3]},
        {"Template": "Props/Zone", "Position": [9, 0], "OnTriggerEnterExitRunExecutor": {"EnterExecutor": {
            "$type": "OverrideExecutorPosition",
            "Position": {"$type": "OverrideExecutorPosition::ScenePoint", "Transform": "Pole"},
            "Executor": {"$type": "InstantiateSceneObjectExecutor", "Template": "Flag",
                "AttachTo": {"$type": "InstantiateSceneObjectExecutor::AttachToHero"}}}}})");
    // The flag appears at the pole, at (9, 3), while the hero stands at (9, 0). Attaching keeps
    // this offset of (0, 3), so it must be at (2, 3) once he is at (2, 0).
    Stand({9, 0});
    Stand({2, 0});
    EXPECT_NEAR(Vector2::Distance(Scenes::FindObject("Flag")->GetTransform().Position2D(), {2, 3}), 0, 0.01f);
}

TEST_F(WorldExecutorsTest, ABossCardShowsItsEnemy) {
    StartBattle();
    RunExecutor(R"({"$type": "InstantiateSceneObjectExecutor", "Template": "UI/Battle/BossWave",
        "Modifiers": {"$type": "InstantiateSceneObjectExecutor::InitEnemyIcon", "Config": "Enemies/Gravemaw"}})");
    EXPECT_EQ(First<BossWaveUI>()->Name->GetText(), "Gravemaw");
    EXPECT_EQ(First<BossWaveUI>()->BossParent->ChildCount(), 1);
}

TEST_F(WorldExecutorsTest, ObjectsOfTheLevelAreSwitched) {
    // Bare numbers in the sequence are waits in seconds. A name that cannot be found is logged and
    // the sequence goes on, which the variable set after the missing Door shows. Leaving out
    // Active switches an object off, as with Wall. Rock is destroyed well before the last step
    // looks for it, so that step reports it as missing.
    StartWith(R"({"Name": "Gate", "Active": false,
        "ForSearchInactiveSceneObject": {}}, {"Name": "Wall"}, {"Name": "Rock"},
        {"Template": "Props/Zone", "Position": [9, 0], "OnTriggerEnterExitRunExecutor": {"EnterExecutor": [
            {"$type": "SetActiveSceneObjectByNameExecutor", "ObjectName": "Gate", "Active": true},
            {"$type": "SetActiveSceneObjectByNameExecutor", "ObjectName": "Door"},
            {"$type": "SetActiveSceneObjectExecutor", "Object": "Wall"},
            {"$type": "DestroyChildObjectExecutor", "Object": "Rock"}, 0.01,
            {"$type": "SetBattleVariableExecutor", "Name": "a", "Value": 7}, 0.05,
            {"$type": "SetActiveSceneObjectExecutor", "Object": "Rock"}]}})");
    // Long enough for the two waits, which add up to 0.06 seconds.
    Stand({9, 0}, 0.2f);
    EXPECT_TRUE(Scenes::FindObject("Gate"));
    EXPECT_FALSE(Scenes::FindObject("Wall"));
    EXPECT_EQ(Variable("a"), 7);
    EXPECT_TRUE(TakeError("Door not found"));
    EXPECT_TRUE(TakeError("SetActiveSceneObjectExecutor Object not found"));
}

TEST_F(WorldExecutorsTest, UnitsInRangeAreHitAndPushed) {
    // The number is the hero's health afterwards: 100 is untouched, 95 is one hit of 5. The enemy
    // in range is hit in all three cases, also with None.
    const std::pair<std::string, float> cases[] = {{"None", 100}, {"Enemy", 100}, {"All", 95}};
    for (const auto& [type, heroHealth] : cases) {
        SCOPED_TRACE(type);
        StartBattle();
        const Unit& near = SpawnEnemy({2, 0});
        const Unit& far = SpawnEnemy({-9, 0});
        Step();
        RunExecutor(R"({"$type": "UnitActionInRangeExecutor", "Range": 3, "ExplosionKnockbackForce": 10,
            "Action": {"$type": "UnitActions::Damage", "Value": 5}, "ByUnitType": ")" +
                    type + "\"}");
        StepSeconds(0.3f);
        EXPECT_EQ(near.Health->Health, 25);
        // The push leads away from the centre, so the near enemy moves outwards from 2. The hero
        // stands on the centre itself and must not move even when he is hit.
        EXPECT_GT(near.Transform->Position.X, 2.3f);
        EXPECT_EQ(far.Health->Health, 30);
        EXPECT_EQ(TheHero().Health->Health, heroHealth);
        EXPECT_EQ(TheHero().Transform->Position, Vector2::Zero);
    }
}

TEST_F(WorldExecutorsTest, AWalkSkipsUnitsThatLeaveOrArriveMeanwhile) {
    StartBattle();
    for (const float x : {2.0f, 4.0f, 6.0f}) {
        SpawnEnemy({x, 0});
    }
    int visits = 0;
    const auto inRange = Parse<UnitActionInRangeExecutor>(R"({"Range": 9, "ByUnitType": "Enemy"})");
    // The first visit changes the list of enemies while it is being walked: one that was due is
    // destroyed, and a new one appears within range. Two visits remain, for the units that were
    // there at the start and still are.
    inRange->Action = New<Scripted::Action>([&visits](Unit&, const UnitActionContext&) {
        if (++visits == 1) {
            TheBattle().DestroyUnit(*TheBattle().Enemies[1]);
            SpawnEnemy({-3, 0});
        }
    });
    inRange->Run(New<ExecutorContext>());
    EXPECT_EQ(visits, 2);

    // A copy, so that the indices hold and the killed unit can still be named after the battle
    // drops it.
    const std::vector<Ref<Unit>> enemies = TheBattle().Enemies;
    RunExecutor(R"({"$type": "UnitActionInSelectedUnitsExecutor", "Interval": 0.09,
        "Selector": {"$type": "UnitSelectors::UnitByCondition", "Condition": "Enemy"},
        "Action": {"$type": "UnitActions::Damage", "Value": 5}})");
    // The first unit is hit at once, and the second dies before its turn. Its turn must cost no
    // interval: the third is hit in the fifth step, when a single wait of 0.09 is over, and not
    // after two waits.
    Kill(*enemies[1]);
    Step(4);
    EXPECT_EQ(enemies[0]->Health->Health, 25);
    EXPECT_EQ(enemies[2]->Health->Health, 30);
    Step();
    EXPECT_EQ(enemies[2]->Health->Health, 25);
}

TEST_F(WorldExecutorsTest, AnAreaActsOnTheUnitsInItsShapeAndOnItsSide) {
    AddContent("templates/Pool.json", R"({"CircleCollider": {"Radius": 1, "IsTrigger": true},
        "CirlceUnitsTrigger": {}})");
    // The hero stands at the origin and the enemy at X 3, so the two flags tell how far an area
    // reaches and whom it accepts. A reach of 4 covers both and 1.5 only the hero. A square of
    // width 8 extends 4 to each side and reaches the enemy, while one of height 8 grows along the
    // other axis and misses.
    const struct {
        std::string Fields;
        bool HitsHero;
        bool HitsEnemy;
    } cases[] = {
        {R"("Shape": 4)", true, true},
        {R"("Shape": 4, "ApplyToLayer": "Enemy")", false, true},
        {R"("Shape": 4, "ApplyToLayer": "Ally")", true, false},
        {R"("Shape": 4, "ApplyTo": "Enemy", "UseCircleManualScan": true, "ScanTickInterval": 0)", false, true},
        {R"("SizeModifier": 1.5)", true, false},
        {R"("SizeModifier": 4)", true, true},
        {R"("Shape": {"$type": "Executors::AddAreaExecutor::Square", "Width": 8})", true, true},
        {R"("Shape": {"$type": "Executors::AddAreaExecutor::Square", "Height": 8})", true, false},
        {R"("Shape": {"$type": "Executors::AddAreaExecutor::Custom", "Trigger": "Pool",
            "SizeMultiplayer": 4})",
         true, true},
        {R"("Shape": {"$type": "Executors::AddAreaExecutor::FromView"}, "View": "Pool",
            "SizeModifier": 4)",
         true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Fields);
        StartBattle();
        const Unit& enemy = SpawnEnemy({3, 0});
        RunExecutor(R"({"$type": "Executors::AddAreaExecutor", "Time": 0.3,
            "EnterAction": {"$type": "UnitActions::Damage", "Value": 5}, )" +
                    each.Fields + "}");
        // Longer than the area's 0.3 seconds, so the area must have left the battle's list by the
        // end as well.
        StepSeconds(0.4f);
        EXPECT_EQ(TheHero().Health->Health < 100, each.HitsHero);
        EXPECT_EQ(enemy.Health->Health < 30, each.HitsEnemy);
        EXPECT_TRUE(TheBattle().AffectAreas.empty());
    }
}

TEST_F(WorldExecutorsTest, APooledAreaIsReusedAtTheSameSize) {
    AddContent("templates/Pool.json", R"({"CircleCollider": {"Radius": 1, "IsTrigger": true},
        "CirlceUnitsTrigger": {}})");
    for (const std::string shape : {"Sphere", "FromView"}) {
        SCOPED_TRACE(shape);
        StartBattle();
        // The executor is parsed once and run twice, so both the pool and the executor itself
        // could carry something over.
        const auto executor =
            Parse<IExecutor>(R"({"$type": "Executors::AddAreaExecutor", "Time": 0.1, "View": "Pool",
            "FromPool": true, "SizeModifier": 2, "EnterAction": {"$type": "UnitActions::RunExecutor", "Executor": )" +
                             Script("@a") + R"(}, "Shape": {"$type": "Executors::AddAreaExecutor::)" + shape + "\"}}");
        std::vector<Handle<MonoUnitsTrigger>> triggers;
        for (int use = 0; use < 2; ++use) {
            executor->Run(New<ExecutorContext>());
            triggers.push_back(TheBattle().AffectAreas.at(0)->Config.Trigger);
            // The modifier of 2 must apply to the original size in each use; applied to the
            // returned object's size, the second use would give 4.
            EXPECT_EQ(triggers.back()->GetTransform().WorldScale().X, 2);
            StepSeconds(0.2f);
        }
        // The same trigger served both times, and the enter action still ran in each use: a reused
        // trigger must not remember who was inside before.
        EXPECT_EQ(triggers[0], triggers[1]);
        EXPECT_EQ(Variable("a"), 2);
    }
}

TEST_F(WorldExecutorsTest, TheViewFollowsAGrowingArea) {
    AddContent("templates/Wave.json", "{}");
    StartBattle();
    RunExecutor(R"({"$type": "Executors::AddAreaExecutor", "Time": 5, "View": "Wave", "FromPool": true,
        "Shape": {"Radius": 2, "FromRadius": 0.5, "TimeToRadius": 1}})");
    const Transform& view = Scenes::FindObject("Wave")->GetTransform();
    // One step into the growth the scale is still close to the starting radius of 0.5. After the
    // full second it must rest at 2, while the area itself lives on for 5 seconds.
    Step();
    EXPECT_NEAR(view.LocalScale().X, 0.5f, 0.1f);
    StepSeconds(1);
    EXPECT_NEAR(view.LocalScale().X, 2, 0.001f);
}

}
