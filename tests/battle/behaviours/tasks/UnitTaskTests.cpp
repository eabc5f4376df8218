/*
 * Runs behaviour tree tasks on a live enemy and checks whether they succeed, how long they take
 * and what they change. Start wraps JSON nodes in a one-shot tree whose last node raises the Done
 * flag, and Succeeds steps the battle until that flag is up or time runs out. The unit lives
 * through the whole test, so timers, effects, targets and position carry over from one tree to the
 * next, while tree variables start afresh. Results are read from the tree's variables, the hero's
 * health, the unit's position, or counts of marks and projectiles in the scene.
 */
#include "battle/behaviours/components/Navigation.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/projectiles/HitMarks.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/behaviour_tree/Blackboard.h"
#include "engine/behaviour_tree/TreeTask.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

// This is a fragment without outer braces; the fixture's constructor adds them. Each setup is
// found by its name and its kind together, so "Gun" is no use where an executor or projectile
// setup is wanted. Gun reaches 7 units, enough for a hero 6 units away, and fires two shots of 3
// damage. Spit does 5 damage, and Pause is an executor that lasts 0.5 s.
constexpr const char* Setups = R"("View": "Tests/Battle/ChargerView", "Components": [
    {"$type": "ProjectileSetup::Creator", "Name": "Spit", "Projectile": "Tests/Battle/EnemyBullet",
     "Config": {"Speed": 20, "Lifetime": 1}, "InitAction": "DamageOnHit", "Damage": 5},
    {"$type": "WeaponSetup::Creator", "Name": "Gun", "Projectile": "Tests/Battle/EnemyBullet", "Config": 20,
     "InitAction": "DamageOnHit", "Damage": 3, "Range": 7, "PauseBetweenProjectiles": 0.1,
     "FindTarget": {"$type": "HeroAsTarget", "ProjectilesCount": 2}},
    {"$type": "ExecutorSetup::Creator", "Name": "Pause", "Executor": 0.5}])";

/// A unit at (6, 0) with setups, which runs one tree at a time.
class UnitTaskTest : public BattleTest {
protected:
    Handle<Unit> Actor;

    UnitTaskTest() {
        // Gives the status effect cases a "Rage" config to name.
        AddContent("configs/Rage.json", R"({"$type": "StatusEffectConfig"})");
        StartBattle();
        Actor = SpawnEnemy({6, 0}, std::string("{") + Setups + "}");
    }

    // Leaves out the comma when there are no fields, so a bare action is still valid JSON.
    static std::string Action(const std::string& name, const std::string& fields = "") {
        return R"({"$type": "Tasks::Actions::)" + name + "\"" + (fields.empty() ? "" : ", " + fields) + "}";
    }

    // Needs at least one field, since the comma after the type is always written.
    static std::string Condition(const std::string& name, const std::string& fields) {
        return R"({"$type": "Tasks::Conditions::)" + name + "\", " + fields + "}";
    }

    /// Runs the nodes in turn, once.
    void Start(const std::string& nodes) {
        // SetFlag comes last in the sequence, so Done turns true only if every node before it
        // succeeded. Near and Far are there for nodes that take their distances from variables.
        Actor->Transform->SetBehaviourTree(
            Parse<BehaviourTree>(R"({"Repeat": false, "Variables": {"Done": false, "Near": 2, "Far": 3}, "Root": [)" +
                                 nodes + R"(, {"$type": "Tree::SetFlag", "Flag": "$Done"}]})"));
    }

    // False means that a node failed or that it was still running when the time ran out. Work
    // longer than the default 0.1 s therefore needs a larger limit.
    bool Succeeds(const std::string& nodes, float seconds = 0.1f) {
        Start(nodes);
        return StepUntil([this] { return Variable<bool>("Done"); }, seconds);
    }

    // Reads the tree set by the latest Start, so a value must be fetched before the next Start or
    // Succeeds replaces it.
    template <class T>
    T Variable(const std::string& name) {
        return Actor->Transform->BehaviourTreeOwner->Variables().Get<T>(name);
    }

    Vector2 Position() const { return Actor->Transform->Position; }
    // Both counts cover the whole scene, not just what Actor created.
    static size_t Marks() { return Scenes::FindComponents<HitMark>().size(); }
    static size_t Shots() { return Scenes::FindComponents<Projectile>().size(); }
};

TEST_F(UnitTaskTest, Outcomes) {
    // Both health rows see the health this hit leaves: the default check against 50 passes and
    // LessThan 50 does not.
    Hit(*Actor, 14);
    const std::string rage = R"("Effect": "Rage")";
    const std::string gun = R"("WeaponSetupId": "Gun")";
    // The order of rows matters, because they share one unit. Launching from Gun fails until a row
    // has collected targets. TeleportToHero then puts the unit 12 units away, beyond Gun's range
    // of 7: refreshing still leaves a target to face, but collecting again finds none. Likewise,
    // IncludeRemoved finds Rage only because earlier rows added and removed it.
    const std::pair<std::string, bool> cases[] = {
        {Condition("CheckHealthPercent", R"("Health": 50)"), true},
        {Condition("CheckHealthPercent", R"("Health": 50, "CheckType": "LessThan")"), false},
        {Condition("CheckDistanceToHero", R"("valueB": 5, "checkType": "GreaterThan")"), true},
        {Condition("CheckAttackNotLocked", R"("Invert": false)"), true},
        {Condition("CheckTimer", R"("Id": "Roar")"), true},
        {Action("SetTimer", R"("Id": "Roar", "Time": 9)") + "," + Condition("CheckTimer", R"("Id": "Roar")"), false},
        {Condition("IsHeroMoving", R"("Value": false)"), true},
        {Condition("IsMoving", R"("Value": true)"), false},
        {Action("HasStatusEffect", rage), false},
        {Action("AddStatusEffect", rage) + "," + Action("HasStatusEffect", rage), true},
        {Action("RemoveStatusEffect", rage) + "," + Action("HasStatusEffect", rage), false},
        {Action("HasStatusEffect", rage + R"(, "IncludeRemoved": true)"), true},
        {Action("LaunchWeaponProjectiles", gun), false},
        {Action("SetFacingToWeaponTarget", gun), false},
        {Action("CollectWeaponTargets", gun) + "," + Condition("CheckWeaponHasTargets", gun), true},
        {Action("TeleportToHero", R"("Distance": 12)"), true},
        {Action("RefreshWeaponTargets", gun) + "," + Action("SetFacingToWeaponTarget", gun), true},
        {Action("CollectWeaponTargets", gun) + "," + Condition("CheckWeaponHasTargets", gun), false},
        {Action("GetHeroNavPosition"), false},
        {Action("GetRandomPointAroundTarget", R"("MinRadius": 50, "MaxRadius": 60, "SkipPointNotInsideArea": true)"),
         false},
        {Action("ShowCircleIndicator", R"("Mark": "Marks/Circle", "Time": 0)"), true},
        {Action("PlayUnitFx", R"("FxTemplate": "Marks/Circle", "Size": 2)"), true},
        {Action("RunExecutor", R"("ExecutorSetupId": "Pause")"), true},
        {Action("MoveToHero", R"("NoWait": true)"), true},
        {Action("MoveFromHero", R"("HasReachDistance": true)"), false},
    };
    for (const auto& [nodes, succeeds] : cases) {
        EXPECT_EQ(Succeeds(nodes), succeeds) << nodes;
    }
    // The same node succeeded in the table, so the lock alone makes it fail here.
    Actor->Effects->LockAddEffects = true;
    EXPECT_FALSE(Succeeds(Action("RunExecutor", R"("ExecutorSetupId": "Pause")")));
}

TEST_F(UnitTaskTest, ReportsWhatIsMissing) {
    // The "not found" setup rows name a setup that exists under another kind, which shows that
    // lookup goes by kind too. The last three rows fail because this unit was spawned without
    // navigation components.
    const std::pair<std::string, const char*> cases[] = {
        {Action("AddStatusEffect"), "Add status effect, null effect"},
        {Action("PlayUnitAnimation"), "Play unit animation with empty animation id"},
        {Action("PlayUnitFx"), "PlayFx null FX prefab"},
        {Action("RunExecutor", R"("ExecutorSetupId": "Gun")"), "Executor setup id = Gun not found"},
        {Action("LaunchProjectile", R"("ProjectileSetupId": "Gun")"), "Projectile setup id = Gun not found"},
        {Action("CollectWeaponTargets", R"("WeaponSetupId": "Spit")"), "Weapon setup id = Spit not found"},
        {Action("MoveToNavPoint"), "MoveToNavPoint NavInfo component not found"},
        {Action("MoveWithNavPath"), "MoveWithNavPath MoveByNavPath component not found"},
        {Action("EnableNavDistanceMap"), "EnableNavDistanceMap NavDistanceMap component not found"},
    };
    for (const auto& [node, error] : cases) {
        EXPECT_FALSE(Succeeds(node)) << node;
        EXPECT_TRUE(TakeError(error)) << error;
    }
}

// Each node works for about half a second: three shots have two pauses of 0.25 s between them, and
// the move covers only 1 of its 2 units because ReachDistance is 1.
TEST_F(UnitTaskTest, LastsAsLongAsItsWork) {
    const std::string cases[] = {
        Action("RunExecutor", R"("ExecutorSetupId": "Pause", "Wait": true)"),
        Action("PlayUnitAnimation", R"("AnimationId": "Roar", "Type": "Once", "Time": 0.5, "WaitForCompletion": true)"),
        Action("ShowLineIndicator", R"("Mark": "Marks/Line", "Direction": [2, 0], "Length": 3, "Time": 0.5)"),
        Action("LaunchProjectile",
               R"("ProjectileSetupId": "Spit", "ProjectilesCount": 3, "PauseBetweenProjectiles": 0.25)"),
        Action("MoveToPoint", R"("Point": [6, 2], "HasReachDistance": true, "ReachDistance": 1)"),
    };
    for (const std::string& node : cases) {
        const float start = TheBattle().Time;
        EXPECT_TRUE(Succeeds(node, 2)) << node;
        // Accepts 0.47 to 0.61 s, which leaves room for the extra steps around the work itself.
        EXPECT_NEAR(TheBattle().Time - start, 0.54f, 0.07f) << node;
    }
    // At rate 2, one second of animation fits into the Time of 0.5.
    EXPECT_EQ(Actor->Transform->View->AnimatorAnimations->Animator->GetFloat("RoarSpeed"), 2);
    // Three Spit shots took 3 * 5 from 100. They need about 0.3 s to cover 6 units at speed 20, so
    // the move that follows them gives the last one time to land.
    EXPECT_EQ(TheHero().Health->Health, 85);
    EXPECT_EQ(Marks(), 0u);
}

TEST_F(UnitTaskTest, ChargesAlongASavedDirection) {
    EXPECT_TRUE(Succeeds(
        Action("GetDirectionToHero", R"("SaveTo": "$Aim")") + "," +
            Action("Charge", R"("Direction": "$Aim", "Acceleration": 50, "Duration": 1, "StoppingDuration": 0.5)"),
        2));
    // The hero is at the origin, so the charge runs towards lower X. One second at speed 3 covers
    // 3 units, and slowing evenly to zero over 0.5 s adds 3 * 0.5 / 2 = 0.75, ending near 2.25.
    EXPECT_NEAR(Position().X, 6 - 3 - 0.75f, 0.15f);
    // Charge velocity can be added again, so the finished charge has released it.
    EXPECT_TRUE(Actor->Move->CanAddVelocity(AddedVelocityType::Charge));
}

TEST_F(UnitTaskTest, RandomPointsLieBeyondTheHero) {
    // The points are random, so the rule is tried on twenty draws.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(
            Succeeds(Action("GetRandomPointAroundHero", R"("OutPoint": "$To", "MinRadius": 2, "MaxRadius": 3)")));
        // The unit stands at positive X and the hero at the origin, so a point beyond the hero has
        // X of zero or less.
        EXPECT_LE(Variable<Vector2>("To").X, 0);
        // This is the ring from radius 2 to 3, plus 0.001 for rounding.
        EXPECT_NEAR(Variable<Vector2>("To").Magnitude(), 2.5f, 0.501f);
    }
}

TEST_F(UnitTaskTest, WalksTheNavigationGrid) {
    // The navigation tasks look these components up on the unit and fail with an error without
    // them.
    Actor->Add(New<NavInfo>(*Actor));
    Actor->Add(New<MoveByNavPath>(*Actor));
    Actor->Add(New<NavDistanceMap>(*Actor));
    // No path leads to this far point, so calculating one fails, yet MoveToNavPoint accepts the
    // same point.
    EXPECT_FALSE(Succeeds(Action("CalculateNavPath", R"("ToPoint": [90, 0])")));
    EXPECT_TRUE(Succeeds(Action("MoveToNavPoint", R"("Point": [90, 0])")));
    // The first node stores its path in $Way and the second walks it, so their order is fixed.
    EXPECT_TRUE(Succeeds(Action("CalculateNavPath", R"("ToPoint": [8, 3], "OutPath": "$Way")") + "," +
                             Action("MoveWithNavPath", R"("Path": "$Way")"),
                         5));
    EXPECT_LT(Vector2::Distance(Position(), {8, 3}), 0.15f);

    EXPECT_TRUE(Succeeds(Action("EnableNavDistanceMap", R"("AttentionDistance": 5)")));
    EXPECT_TRUE(Succeeds(
        Action("GetRandomPositionInNavArea", R"("OutPoint": "$To", "MinDistance": "$Near", "MaxDistance": "$Far")")));
    // Near and Far ask for 2 to 3 units; the check accepts 1.2 to 3.8. The unit has to stay where
    // it was when the point was drawn, as its position is read afterwards.
    EXPECT_NEAR(Vector2::Distance(Variable<Vector2>("To"), Position()), 2.5f, 1.3f);
}

TEST_F(UnitTaskTest, HurtsTheHeroDirectlyAndWithAWeaponSetup) {
    const std::string gun = R"("WeaponSetupId": "Gun")";
    // With SelfDamage false the hit uses the 10 given here instead of the unit's own damage.
    // Targets must be collected before the weapon launch, which fails without them.
    EXPECT_TRUE(Succeeds(Action("DamageHero", R"("SelfDamage": false, "Damage": 10)") + "," +
                             Action("CollectWeaponTargets", gun) + "," + Action("LaunchWeaponProjectiles", gun),
                         1));
    // Lets shots still in flight reach the hero before the health is read.
    StepSeconds(1);
    EXPECT_EQ(TheHero().Health->Health, 100 - 10 - 2 * 3);
}

TEST_F(UnitTaskTest, OwnDamageIsScaledAsTheSpawnOfThisLifeAsked) {
    const Ref<EnemyConfig> config = MakeEnemy(R"({"Stats": {"Health": 30, "Damage": 4}})");
    // The tree does not repeat, so each life of the unit deals its damage once.
    config->BehaviourTree = Parse<BehaviourTree>(R"({"Repeat": false, "Root": [)" + Action("DamageHero") + "]}");
    const Ref<SpawnContext> context = New<SpawnContext>();
    context->DamageScale = 3;
    const Ref<Unit> first = TheBattle().CreateUnit(*config, {9, 0}, context);
    Step(5);
    // The unit's damage of 4 times the context's scale of 3 gives 12.
    EXPECT_EQ(TheHero().Health->Health, 100 - 12);

    Kill(*first);
    StepSeconds(3);
    // The dead unit must come back as the same object, or the check below would not show that the
    // old scale is forgotten. This spawn passes no context, so the hit is a plain 4.
    ASSERT_EQ(TheBattle().CreateUnit(*config, {9, 0}), first);
    Step(5);
    EXPECT_EQ(TheHero().Health->Health, 100 - 12 - 4);
}

TEST_F(UnitTaskTest, WarnedShotFollowsTheHeroOnlyWhenAsked) {
    // "false" has to come first: its shot misses and leaves the hero at 100, the health from which
    // the second pass expects 95.
    for (const std::string follows : {"false", "true"}) {
        // The previous pass left the hero at (0, 5).
        TheHero().Transform->Teleport({0, 0});
        Start(Action("LaunchProjectile", R"("ProjectileSetupId": "Spit", "ShowIndicator": true,
            "IndicatorParams": {"Mark": "Marks/Line", "Length": 5, "FillTime": 0.5}, "HeroParams": {"FollowTarget": )" +
                                             follows + "}"));
        // Still within the FillTime of 0.5 s, so the warning mark is up and nothing has been
        // fired.
        Step(20);
        EXPECT_EQ(Marks(), 1u);
        EXPECT_EQ(Shots(), 0u);
        // Moving the hero during the warning separates the two modes: a fixed aim goes to the old
        // spot, a following one hits for 5.
        TheHero().Transform->Teleport({0, 5});
        StepSeconds(1.5f);
        EXPECT_EQ(TheHero().Health->Health, follows == "true" ? 95 : 100);
    }
}

TEST_F(UnitTaskTest, InterruptedFanLeavesNoMarksAndAnInstantOneFires) {
    const auto fan = [](const std::string& fillTime) {
        return Action("LaunchProjectile",
                      R"("ProjectileSetupId": "Spit", "TargetMode": "Multishot", "ProjectilesCount": 4,
            "MultishotParams": {"DispersionAngle": 90}, "ShowIndicator": true,
            "IndicatorParams": {"Mark": "Marks/Line", "Length": 5, "FillTime": )" +
                          fillTime + "}");
    };
    // The timeout of 0.2 s cuts the action off before its marks fill at 0.5 s.
    Start(R"({"$type": "Tree::Timeout", "Time": 0.2, "Child": )" + fan("0.5") + "}");
    Step(5);
    EXPECT_EQ(Marks(), 4u);
    // This runs past the moment the shots would have been fired, so a late launch would show up in
    // the count.
    StepSeconds(0.7f);
    EXPECT_EQ(Marks(), 0u);
    EXPECT_EQ(Shots(), 0u);

    // With no fill time, all four shots leave within the 0.1 s limit and are still in flight when
    // counted.
    EXPECT_TRUE(Succeeds(fan("0")));
    EXPECT_EQ(Shots(), 4u);
}

}

}
