/*
 * Plays short battles with the bot in control of the hero and checks what it decides, where it
 * walks and what it records. Most tests build a small landscape from JSON, start the battle,
 * attach the bot, then add enemies, drops or goals and step until a rule or a result appears. The
 * decision's name tells which rule won, while positions, health and the remaining drops show that
 * it was acted on. Static counters and registries such as `BotStats` and `ObjectiveRegistries` are
 * read or filled directly beside the bot's own context.
 */
#include "battle/behaviours/bot/BotBehaviours.h"
#include "battle/behaviours/bot/BotDamageStats.h"
#include "battle/behaviours/bot/BotStats.h"
#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/behaviours/bot/BotV4LootGoal.h"
#include "battle/behaviours/level/ObjectiveRegistries.h"
#include "battle/behaviours/level/TimeChest.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/scene/Scenes.h"

namespace game {

namespace {

class BotBattleTest : public BattleTest {
protected:
    /// On the flat floor, with those nodes added.
    void StartWith(const std::string& children = {}) {
        // The nodes are spliced between the brackets of a JSON array, so several must be separated
        // by commas, and none leaves a valid empty array. The bot comes last because it is
        // attached to the hero that the started battle provides.
        UseLandscape(R"({"Template": "Levels/Tests/Flat", "Children": [)" + children + "]}");
        StartBattle();
        BotV4Core::Attach(TheHero());
    }

    static BotV4Core& Bot() { return *TheHero().GetSingleComponent<BotV4Core>(); }
    static Vector2 HeroPosition() { return TheHero().Transform->Position; }

    // Stops at the first step in which the rule is chosen, so a later change of mind does not
    // matter; a rule that never wins makes this false.
    static bool Decides(std::string_view rule) {
        return StepUntil([rule] { return Bot().Decision() == rule; });
    }

    static bool Reaches(Vector2 point, float distance) {
        return StepUntil([=] { return Vector2::Distance(HeroPosition(), point) <= distance; });
    }

    static Handle<Drop> DropAt(std::string_view item, Vector2 position) {
        return TheBattle().CreateDrop(*Assets::Require<DropItemConfig>(item), position);
    }

    /// Whether the bot, after its next plan, sees a threat on that spot.
    static bool Fears(Vector2 point) {
        // The danger grid is read only after a new plan has been counted, as an older one may not
        // know an area that was just added. Zero steps to a threat means that the threat covers
        // the point itself.
        const int plans = BotStats::Repicks;
        EXPECT_TRUE(StepUntil([plans] { return BotStats::Repicks > plans; }));
        return Bot().DebugCtx().Danger->StepsAt(*Bot().DebugCtx().Grid, point) == 0;
    }
};

TEST_F(BotBattleTest, ItWalksAroundAWallToKillAFarEnemy) {
    // The wall is 16 long and centred on the straight line to the enemy, covering y from -8 to 8,
    // so the hero has to go round one of its ends.
    StartWith(R"({"Position": [5, 0], "BoxCollider": {"Size": [1, 16]}})");
    const size_t components = TheHero().Updatables.size();
    // Attaching a second time must add no component, or the hero would be updated by two bots.
    BotV4Core::Attach(TheHero());
    EXPECT_EQ(TheHero().Updatables.size(), components);

    GivePistol();
    SpawnEnemy({17, 0});
    EXPECT_TRUE(Decides("Seek"));
    EXPECT_TRUE(StepUntil([] { return TheBattle().Enemies.empty(); }));
    EXPECT_EQ(Bot().Diag.Stucks, 0);
}

TEST_F(BotBattleTest, ItKeepsAwayFromAWalker) {
    StartWith();
    SpawnWalker({4, 0});
    StepSeconds(20);
    EXPECT_GT(BotStats::FleeRepicks, 0);
    EXPECT_EQ(TheHero().Health->Health, 100);
}

TEST_F(BotBattleTest, AShotIsSeenComing) {
    StartWith();
    AddContent("templates/Spit.json", R"({"Layer": "HeroTrigger",
        "CircleCollider": {"IsTrigger": true, "Radius": 0.1}, "DirectProjectile": {"Collider": "."}})");
    // At speed 8 for 3 seconds a shot can fly 24 units, enough to cover the 12 to the hero. With
    // the health still at 100 when the bot flees, the decision comes from seeing the shot and not
    // from being hit.
    SpawnEnemy({12, 0}, R"({"Components": [{"$type": "LaunchProjectile", "Projectile": "Spit", "Damage": 10,
        "Config": {"Speed": 8, "Lifetime": 3}, "ProjectileInitAction": "DamageOnHit", "Firerate": 1, "Range": 15}]})");
    ASSERT_TRUE(Decides("FleeSurrounded"));
    EXPECT_GT(Bot().DebugCtx().Danger->Projectiles, 0);
    EXPECT_EQ(TheHero().Health->Health, 100);
}

TEST_F(BotBattleTest, AFastEnemyForcesAPlanAtOnce) {
    StartWith();
    Step(3);
    // At speed 10 the 4 units to the hero take about 0.4 seconds, so the bot cannot wait for its
    // next regular plan.
    SpawnEnemy({4, 0}, R"({"Stats": {"Speed": 10}, "Components": ["MoveToHero"]})");
    Step(5);
    EXPECT_EQ(BotStats::DangerForces, 1);
    EXPECT_EQ(Bot().Decision(), "FleeSurrounded");
}

TEST_F(BotBattleTest, DropsAreRankedByUse) {
    StartWith();
    Step(2);
    BotV4Context& context = Bot().DebugCtx();
    // Each call makes a real drop, out at (15, 15), and asks for its tier; -1 is the answer for an
    // item with no present use.
    const auto tier = [&](std::string_view item) { return BotV4LootGoal::TierOf(context, *DropAt(item, {15, 15})); };
    EXPECT_EQ(tier("Drops/Gold"), -1);
    EXPECT_EQ(tier("Drops/Magnet"), 0);
    EXPECT_EQ(tier("Drops/Fuel"), 3);
    EXPECT_EQ(tier("Drops/Health"), -1);

    // Changes only the bot's view of the hero, not the unit's health. One missing point is enough
    // to lift health from -1 to 1, and gold goes from -1 to 2 once it is registered as a goal's
    // drop.
    context.HeroHealth = 99;
    ObjectiveRegistries::GoalDrops::Add(Assets::Require<DropItemConfig>("Drops/Gold"));
    EXPECT_EQ(tier("Drops/Health"), 1);
    EXPECT_EQ(tier("Drops/Gold"), 2);
}

TEST_F(BotBattleTest, AHurtHeroFetchesHealthAndLeavesGold) {
    StartWith();
    // Gold is 6 units away and health about 10.3, so a bot that went for the nearest drop would
    // take the gold first. The single drop left at the end is that gold.
    DropAt("Drops/Gold", {-6, 0});
    DropAt("Drops/Health", {9, 5});
    Hit(TheHero(), 20);
    EXPECT_TRUE(StepUntil([] { return TheHero().Health->Health == 100; }));
    StepSeconds(5);
    EXPECT_EQ(TheBattle().Drops.size(), 1u);
}

TEST_F(BotBattleTest, OnlyAreasThatCanHurtAreFeared) {
    AddContent("configs/BotV2Config.json", R"({"$type": "BotV2Config", "HarmlessAreas": ["Listed"]})");
    AddContent("configs/Haste.json", R"({"$type": "StatusEffectConfig",
        "AddAction": {"$type": "UnitActions::SpeedUp", "ToPercent": 150}})");
    const std::string damage = R"("StayAction": {"$type": "UnitActions::Damage", "Value": 1})";
    const std::string adding = R"("EnterAction": {"$type": "UnitActions::AddStatusEffect", "Effect": )";
    // Each case holds the area's name, its action and whether it should be feared. Fire and Listed
    // do the same damage and differ only in the name found in `HarmlessAreas`. An area with no
    // action at all is feared, a speed-up is not, and an added status effect is judged by what it
    // does: Haste only speeds up, Poison hurts.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"Fire", damage, true},
        {"Listed", damage, false},
        {"Unknown", "", true},
        {"Wind", R"("EnterAction": {"$type": "UnitActions::SpeedUp", "ToPercent": 150})", false},
        {"Spring", adding + R"("Haste"})", false},
        {"Swamp", adding + R"("StatusEffects/Poison"})", true},
    };
    for (const auto& [name, fields, isFeared] : cases) {
        StartWith(R"({"Name": ")" + name + R"(", "Position": [10, 0], "UnitsTrigger": {},
            "CircleCollider": {"IsTrigger": true, "Radius": 2}, "LevelAffectAreaCreator": {)" +
                  fields + "}}");
        Step(3);
        // The area's edge is at x = 12, yet 12.5 and 12.9 still count as inside and 13.1 does not:
        // the bot keeps a margin of about one unit round a harmful area.
        EXPECT_EQ(Fears({12.5f, 0}), isFeared) << name;
        EXPECT_EQ(BotV4Danger::InHarmfulArea(&TheBattle(), {12.9f, 0}), isFeared) << name;
        EXPECT_FALSE(BotV4Danger::InHarmfulArea(&TheBattle(), {13.1f, 0})) << name;
    }

    StartWith();
    // An area made by an executor during the battle is not feared here, though it has the same
    // damage action. The count of one proves that it exists, so the missing fear is not due to a
    // missing area.
    RunExecutor(R"({"$type": "Executors::AddAreaExecutor", "Shape": 2, "Time": 9, )" + damage + "}", {10, 0});
    EXPECT_FALSE(Fears({10, 0}));
    EXPECT_EQ(TheBattle().AffectAreas.size(), 1u);
}

TEST_F(BotBattleTest, ItHoldsTheZoneOfAGoalUntilTheWaveIsWon) {
    UseSpawn(R"({"Wave": {"Goals": [
        {"Condtion": {"$type": "Conditions::ActivateZone", "TriggerName": "Hill", "Time": 3}}]}})");
    // The node's name must equal the goal's `TriggerName`, as that is how the goal refers to its
    // zone.
    StartWith(R"({"Name": "Hill", "Template": "Props/Zone", "Position": [-10, 8]})");
    EXPECT_TRUE(Decides("Objective"));
    EXPECT_TRUE(StepUntil([] { return TheStats().Result == BattleStats::Results::Win; }, 15));
}

TEST_F(BotBattleTest, ItWaitsByAChestUntilItOpens) {
    StartWith(R"({"Template": "Props/TimeChest", "Position": [8, -6]})");
    const Handle<TimeChest> chest = Scenes::FindComponent<TimeChest>();
    EXPECT_TRUE(StepUntil([chest] { return chest->IsCollected; }));
    EXPECT_TRUE(Bot().Diag.Outcomes.Contains("Hold/Chest"));
}

TEST_F(BotBattleTest, ItTripsADoorAndThenGoesToTheSpawnPoint) {
    // The spawn point waits for the hero to enter "Door", so the first enemy proves that the bot
    // went there. With three units to come at intervals of 30, more are still due, which gives the
    // bot a reason to go on to the spawn point.
    StartWith(R"({"Position": [10, 0], "UnitSpawnPoint": {"Unit": "Tests/Battle/Dummy", "Count": 3, "SpawnInterval": 30,
            "CountInLevelGoal": true, "Condition": {"$type": "SpawnTrigger::HeroEnterZone", "Trigger": "Door"}},
        "Children": [{"Name": "Door", "Position": [-20, 0], "Layer": "HeroTrigger",
            "CircleCollider": {"IsTrigger": true, "Radius": 2}, "OnTriggerEnter2DDelegate": {}}]})");
    EXPECT_TRUE(Decides("Door"));
    EXPECT_TRUE(StepUntil([] { return !TheBattle().Enemies.empty(); }));
    EXPECT_TRUE(Decides("Spawn"));
}

TEST_F(BotBattleTest, ItFollowsAMarkAndWalksUpToANeutral) {
    StartWith(R"({"Name": "Beacon", "Position": [-9, 0]})");
    Spawn(R"({"MarksOnScreenUI": {"MarkTemplate": "UI/Battle/Mark"}})");
    const Handle<Transform> beacon = Scenes::FindObject("Beacon")->GetTransform();
    MarksOnScreenUI::Register(beacon);
    EXPECT_TRUE(Reaches({-9, 0}, 0.5f));
    EXPECT_EQ(Bot().Decision(), "Marker");

    // The mark is withdrawn first, so that it no longer competes with the neutral for the bot's
    // decision.
    MarksOnScreenUI::Unregister(beacon);
    SpawnEnemy({5, 5}, R"({"Type": "Neutral"})");
    EXPECT_TRUE(Reaches({5, 5}, 2.5f));
    EXPECT_EQ(Bot().Decision(), "Destroy");
}

TEST_F(BotBattleTest, ItCatchesUpWithAnEscortedUnitAndNoCloser) {
    StartWith();
    Unit& ward = SpawnEnemy({15, 0}, R"({"Type": "Neutral", "Components": [{"$type": "MoveByPath::Creator"}]})");
    TheBattle().AddBattleTarget(New<UnitBattleTarget>(ward));
    EXPECT_TRUE(Decides("Escort"));
    EXPECT_TRUE(StepUntil([] { return Bot().Decision() != "Escort"; }));
    // The ward was spawned at x = 15 and the hero may stop between 8.95 and 11.55, so it closes in
    // but keeps roughly 3.5 to 6 units away.
    EXPECT_NEAR(HeroPosition().X, 10.25f, 1.3f);
}

TEST_F(BotBattleTest, StandingStillForTwentyPlansIsReported) {
    StartWith();
    // The bot goes on planning but no longer moves the hero, which gives a hero that wants to seek
    // the enemy and stays at the origin.
    Bot().ManualControl = true;
    GivePistol();
    SpawnEnemy({17, 0});
    ASSERT_TRUE(StepUntil([] { return Bot().Diag.Stucks == 1; }, 12));
    // The Russian log line reports the first time stuck, with the time, the number of plans, the
    // rule, the outcome, the state and the hero's position. 21 plans in 10 seconds are 20
    // intervals of half a second. These texts are matched literally, so rewording the log breaks
    // the test.
    EXPECT_TRUE(WasLogged("ЗАСТРЯЛ #1: t=10s репиков=21 правило=Seek исход=Move состояние=Seek герой=(0.0, 0.0)"));
    EXPECT_TRUE(WasLogged("шагов_до_угрозы=далеко дропа=0"));
    EXPECT_FALSE(WasLogged("[Seek]"));
    EXPECT_TRUE(Bot().DebugCtx().Path->Held.empty());
}

TEST_F(BotBattleTest, AnExtraHeroDrawsItsTreeByWeight) {
    AddContent("configs/Stay.json", R"({"$type": "BehaviourTree", "Root": {"$type": "Tree::WaitUntil"}})");
    AddContent("configs/Leave.json", R"({"$type": "BehaviourTree",
        "Root": {"$type": "Tasks::Actions::MoveToPoint", "Point": [15, 0]}})");
    Settings->BotsCount = 1;
    // Weights of 0 and 1 leave the draw only one possible result, so the test does not depend on
    // chance.
    Settings->BotBehaviours = Parse<BotBehaviours>(R"({"Behaviours": [
        {"Weight": 0, "BehaviourTree": "Stay"}, {"Weight": 1, "BehaviourTree": "Leave"}]})");
    UseLandscape(R"({"Template": "Levels/Tests/Flat", "ArenaHeroSpawns": {"Spawns": ["A", "B"]},
        "Children": [{"Name": "A", "Position": [-5, 0]}, {"Name": "B", "Position": [5, 0]}]})");
    StartBattle();
    // The spawns are at x = -5 and 5, so passing 12 takes a walk from either one, and only the
    // tree that heads for 15 does that.
    EXPECT_TRUE(StepUntil([] { return TheBattle().Heroes[1]->Transform->Position.X > 12; }));
}

TEST_F(BotBattleTest, DamageIsTalliedOnceByItsSource) {
    StartWith();
    Step();
    BotDamageStats::Track(TheHero());
    EXPECT_EQ(BotDamageStats::Summary(3), "dmg: нет урона");
    // The hits of 10 without a source and 30 from the walker add up to 40, so the walker's share
    // is 30 / 40 = 75 percent. `Summary(1)` names just the largest source; the other hit is looked
    // up in `BySource`, under a question mark for its unknown attacker.
    Hit(TheHero(), 10);
    Hit(TheHero(), 30, SpawnWalker({15, 15}));
    EXPECT_EQ(BotDamageStats::Summary(1), "dmg total=40: Walker [None]=30(75%) | killer=Walker [None]");
    EXPECT_EQ(BotDamageStats::BySource.At("? [None]"), 10);
}

}

}
