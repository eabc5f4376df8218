/*
 * Plays tower defence fights through a live runtime that is stepped frame by frame, from peace
 * into battle, on to a win or a loss, and back to peace. A test edits Config and the stage's
 * spawn, calls PrepareScene to build the runtime, opens the fight with StartBattle and steps until
 * Finished, counted by the fixture's OnBattleFinished listener, shows the end. The finished fight
 * stays in Battle::Active until DisposeBattle, and EnterPeaceState then settles the stage that
 * comes next. Runtime, battle, physics layers and profile are shared global state, so several
 * tests also check what is left behind.
 */
#include "battle/behaviours/components/Pursuit.h"
#include "battle/behaviours/level/Goal.h"
#include "battle/behaviours/level/LevelGoals.h"
#include "battle/fixture/CountingAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/UnitMove.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/runtime/MoveAlongPath.h"
#include "modes/tower_defence/runtime/RewardsByStage.h"
#include "modes/tower_defence/runtime/SplineWayPoints.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"
#include "modes/tower_defence/runtime/TurrholdSceneTest.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"

namespace game {
namespace {

using State = TurrholdBattle::TurrholdState;

/// Two dummies that stand still where they are put, and a wave that ends when both are dead.
constexpr std::string_view TwoDummies = R"({
    "EnemiesSpawnConfig": { "DistanceToHero": [3, 4], "SpawnMarkTime": 0 },
    "Wave": { "Goals": [{ "Condtion": "Unit::KillAllEnemiesAtWave" }],
              "SpawnProcesses": [{ "StartTime": 0.1, "EnemiesGroup": { "Enemy": "Tests/Battle/Dummy", "Count": 2 } }] } })";

class TurrholdBattleTest : public TurrholdSceneTest {
protected:
    // Reads through the active runtime, so it can be used after PrepareScene and until
    // TurrholdBattle::Dispose.
    TurrholdComponent& Event() const { return *Runtime().Component; }
    // The at(0) throws when the landscape has no base, so the test without one must not come here.
    TurrholdBase& TheBase() const { return *Runtime().Bases.at(0); }

    // Plays one fight to its victory. The last wait is for Finished above zero, so the helper fits
    // the first fight of a test; a later one would pass that wait at once. A failed ASSERT here
    // leaves the helper but not the calling test.
    void WinAFight() {
        Runtime().StartBattle();
        // The wave begins at 0.1 s, so no enemy stands right after StartBattle. Killing before the
        // wait would hit nobody and the fight would go on.
        ASSERT_TRUE(StepUntil([] { return !Battle::Active->Enemies.empty(); }, 2.0f));
        KillEnemies();
        ASSERT_TRUE(StepUntil([this] { return Finished > 0; }, 5.0f));
    }
};

TEST_F(TurrholdBattleTest, ThePreparedSceneIsAtPeaceOnItsLandscapeWithItsBaseAndLanes) {
    TurrholdBattle& runtime = PrepareScene();
    EXPECT_EQ(runtime.State, State::Peace);
    EXPECT_FALSE(Battle::Active);
    ASSERT_TRUE(runtime.PersistentHero);
    ASSERT_TRUE(runtime.PersistentLandscape);
    ASSERT_EQ(runtime.Bases.size(), 1u);
    // The fixture's BaseMaxHealth of 100 has reached the base by the time the scene is at peace.
    EXPECT_EQ(TheBase().CurrentHealth, 100.0f);
    ASSERT_EQ(runtime.Splines.size(), 1u);
    // One lane on each side of the middle one: LanesPerSide of 1 gives 1 + 1 + 1 = 3.
    EXPECT_EQ(runtime.Splines[0]->Lanes().size(), 3u);
    EXPECT_TRUE(runtime.CanStartBattle());

    // In peace the hero walks by itself, with no battle to step it.
    const Vector2 start = runtime.PersistentHero->Transform->Position;
    runtime.PersistentHero->Move->SetDirection(Vector2::Right);
    StepSeconds(0.5f);
    EXPECT_GT(runtime.PersistentHero->Transform->Position.X, start.X + 1.0f);
}

TEST_F(TurrholdBattleTest, AWonFightIsReportedOnceAndTheSceneReturnsToPeaceAtTheNextStage) {
    UseStageSpawn(TwoDummies);
    // The arena has a single stage. Were it limited, the win would use it up: CurrentStage would
    // stay bounded at 0, and CanStartBattle would be false for that reason instead of the
    // cooldown.
    Config->Arenas[0]->LastStageUnlimited = true;
    const Ref<RewardsByStage> firstStage = New<RewardsByStage>();
    // Stage numbers in reward entries count from one, so this entry covers the stage with index 0
    // that is played here.
    firstStage->Stage = 1;
    firstStage->Rewards = {New<TurrholdCoinsReward>(), New<TurrholdCoinsReward>()};
    Config->Rewards = {firstStage};
    TurrholdBattle& runtime = PrepareScene();
    // Kept from before the fight, to show that StartBattle puts another hero in place of the one
    // that walked in peace.
    const Handle<Hero> peaceHero = runtime.PersistentHero;

    WinAFight();
    EXPECT_NE(runtime.PersistentHero, peaceHero) << "each fight starts on a fresh hero";
    EXPECT_EQ(runtime.State, State::BattleWin);
    EXPECT_EQ(Finished, 1);
    EXPECT_TRUE(LastVictory);
    EXPECT_EQ(LastRewards, firstStage->Rewards) << "the won stage's rewards go to the screens";
    EXPECT_EQ(Event().CompletedStages(), 1);
    EXPECT_FALSE(runtime.CanStartBattle()) << "the cooldown follows every fight";
    EXPECT_TRUE(Battle::Active) << "drops keep flying until the screens dispose the fight";

    // A start that is not allowed is ignored: the state stays at the win and the finished fight is
    // not replaced.
    runtime.StartBattle();
    EXPECT_EQ(runtime.State, State::BattleWin);

    // Goals are put in by hand so that DisposeBattle has something to clear. The two lists are
    // summed because the check does not depend on which of them Init fills.
    LevelGoals::Init({New<GoalConfig>(), New<GoalConfig>()}, {});
    ASSERT_EQ(LevelGoals::Instance->Goals.size() + LevelGoals::Instance->ActiveGoals.size(), 2u);
    runtime.DisposeBattle(true);
    EXPECT_FALSE(Battle::Active);
    EXPECT_TRUE(LevelGoals::Instance->Goals.empty()) << "the fight's goals go with it";
    EXPECT_TRUE(LevelGoals::Instance->ActiveGoals.empty());
    // Disposing removes the battle but leaves the state alone. The move to peace, and with it the
    // step to the next stage, belongs to EnterPeaceState.
    EXPECT_EQ(runtime.State, State::BattleWin);
    runtime.EnterPeaceState();
    EXPECT_EQ(runtime.State, State::Peace);
    EXPECT_EQ(Event().CurrentStage(), 1);
    EXPECT_EQ(TheBase().CurrentHealth, 100.0f);

    // A second disposal has no battle to remove. It must leave an error in the log and must not
    // announce the fight again.
    runtime.DisposeBattle(true);
    EXPECT_TRUE(TakeError("[TurrholdBattle] DisposeBattle вызван повторно"));
    EXPECT_EQ(Finished, 1);
}

TEST_F(TurrholdBattleTest, AFallenBaseLosesTheFightOnlyAfterItsReactionDelay) {
    UseStageSpawn(TwoDummies);
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    // Goes past the spawn at 0.1 s, so both dummies stand when the base falls and the later check
    // for an empty enemy list means something.
    StepSeconds(0.2f);

    // Far more than the 100 health of the base, so one hit fells it. The loss is not immediate:
    // BaseDeathDelay is set and the state remains Battle.
    TheBase().TakeDamage(1000.0f);
    EXPECT_EQ(runtime.State, State::Battle);
    EXPECT_TRUE(runtime.BaseDeathDelay);
    // The reaction lasts 1 s in the fixture's config. After 0.8 s the fight must still run, and
    // the wait of up to 0.5 s that follows spans the moment at 1.0 s.
    StepSeconds(0.8f);
    EXPECT_EQ(runtime.State, State::Battle);
    ASSERT_TRUE(StepUntil([this] { return Finished > 0; }, 0.5f));
    EXPECT_EQ(runtime.State, State::BattleLose);
    EXPECT_FALSE(LastVictory);
    EXPECT_TRUE(LastRewards.empty());
    // Nobody killed the dummies, so it is the loss itself that cleared them.
    EXPECT_TRUE(Battle::Active->Enemies.empty());
    EXPECT_EQ(Event().CompletedStages(), 0);
    EXPECT_FALSE(runtime.BaseDeathDelay);
}

TEST_F(TurrholdBattleTest, ABattleThatCompletesWhileABaseIsFallingIsLostOnceAndTheReactionIsCancelled) {
    UseStageSpawn(TwoDummies);
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    StepSeconds(0.2f);
    TheBase().TakeDamage(1000.0f);

    // Win is called while the reaction to the fallen base is still pending. The fallen base
    // outweighs it: the fight is reported at once, as a loss.
    Battle::Active->Win();
    EXPECT_EQ(Finished, 1);
    EXPECT_EQ(runtime.State, State::BattleLose);
    EXPECT_FALSE(runtime.BaseDeathDelay);
    // Twice the reaction time of 1 s. A reaction that was left running would fire in this span and
    // raise Finished to 2.
    StepSeconds(2.0f);
    EXPECT_EQ(Finished, 1);
}

TEST_F(TurrholdBattleTest, LeavingForTheMenuDuringAFightIsALossThatStartsTheCooldown) {
    UseStageSpawn(TwoDummies);
    TurrholdBattle& runtime = PrepareScene();
    // Called in peace first: with no fight running, the exit must not announce a loss.
    runtime.ExitEvent();
    EXPECT_EQ(Finished, 0) << "nothing to end in peace";

    runtime.StartBattle();
    runtime.ExitEvent();
    EXPECT_EQ(runtime.State, State::BattleLose);
    EXPECT_EQ(Finished, 1);
    EXPECT_FALSE(LastVictory);
    EXPECT_GT(Event().BattleCooldownRemain(), 0);

    // The same order as after a win, dispose and then peace. The stage index stays at 0 because a
    // loss completes nothing.
    runtime.DisposeBattle(false);
    runtime.EnterPeaceState();
    EXPECT_EQ(Event().CurrentStage(), 0) << "a lost stage is played again";
    EXPECT_FALSE(runtime.CanStartBattle());
    // The cooldown of the abandoned fight is still running, so this start must change neither the
    // state nor Battle::Active.
    runtime.StartBattle();
    EXPECT_EQ(runtime.State, State::Peace);
    EXPECT_FALSE(Battle::Active);
}

TEST_F(TurrholdBattleTest, LeavingTheSceneDuringAFightReportsNothingAndGivesTheLayersBack) {
    UseStageSpawn(TwoDummies);
    const BattleConfig::LayersConfig& layers = Battle::Config->Layers;
    // Both layer pairs are read before PrepareScene, since the runtime switches collisions off for
    // its fights. Read later, they could hold the changed values and the final comparison would
    // prove nothing.
    const bool enemiesTouched = Physics::LayersCollide(layers.Enemy, layers.Enemy);
    const bool quietOnesTouched = Physics::LayersCollide(layers.EnemyNoCollision, layers.EnemyNoCollision);
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    EXPECT_TRUE(runtime.LayerCollisionsModified);
    EXPECT_FALSE(Physics::LayersCollide(layers.Enemy, layers.Enemy));

    // Unlike ExitEvent, tearing down the runtime in mid-fight is no loss: it announces nothing and
    // starts no cooldown, but it must still restore the layer collisions.
    TurrholdBattle::Dispose();
    EXPECT_FALSE(TurrholdBattle::Active);
    EXPECT_EQ(Finished, 0);
    // The component is fetched from the profile because Event() goes through the runtime, which no
    // longer exists here.
    EXPECT_EQ(Player->GetComponents<TurrholdComponent>().front()->BattleCooldownRemain(), 0);
    EXPECT_EQ(Physics::LayersCollide(layers.Enemy, layers.Enemy), enemiesTouched);
    EXPECT_EQ(Physics::LayersCollide(layers.EnemyNoCollision, layers.EnemyNoCollision), quietOnesTouched);
}

TEST_F(TurrholdBattleTest, AWinWithoutAnEnemyDeathDropsTheStageRewardBesideTheHero) {
    // A wave of 0.5 s that spawns nothing. It is won by running out of time, so there is no place
    // of a last enemy's death to drop the reward at.
    UseStageSpawn(R"({ "Wave": { "WaveDuration": 0.5 } })");
    Config->StageRewardDrop = Assets::Require<DropItemConfig>("Tests/Battle/Coin");
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    ASSERT_TRUE(StepUntil([this] { return Finished > 0; }, 5.0f));
    EXPECT_TRUE(LastVictory);
    // An assertion and not an expectation, because the first drop is indexed right after it.
    ASSERT_EQ(Battle::Active->Drops.size(), 1u);
    const Vector2 expected = runtime.PersistentHero->Transform->Position + Vector2{4.0f, 0.0f};  // 2 x CoinDropDistance
    EXPECT_LT(Vector2::Distance(Battle::Active->Drops[0]->GetTransform().Position().XY(), expected), 1.0f);
}

TEST_F(TurrholdBattleTest, EveryNewEnemyIsFittedToALaneWithTheEventsAndTheStagesActions) {
    const Ref<CountingAction> eventAction = New<CountingAction>();
    const Ref<CountingAction> stageAction = New<CountingAction>();
    // The null entry stands for an empty slot in the list and must be skipped without stopping the
    // enemy's setup.
    Config->OnEnemyCreated = {eventAction, nullptr};
    Config->Arenas[0]->Stages[0]->OnEnemyCreated = {stageAction};
    // The enemy's own speed is 2, so the result is 3. Applying the scale a second time, for
    // instance when the mover is exchanged, would show as 4.5.
    Config->EnemySpeedScale = 1.5f;
    TurrholdBattle& runtime = PrepareScene();
    // The stage keeps the fixture's quiet spawn, so the action counts below come from the enemy
    // placed by the test.
    runtime.StartBattle();

    // Lane points are 2 apart from y = 12 downwards, so the one with index 5 has y = 12 - 5 x 2 =
    // 2, level with this enemy.
    Unit& enemy = SpawnEnemy({0.4f, 2.0f});
    EXPECT_EQ(eventAction->Count, 1);
    EXPECT_EQ(stageAction->Count, 1);
    EXPECT_EQ(stageAction->LastOwner, &enemy);
    EXPECT_FLOAT_EQ(enemy.Move->Speed(), 3.0f);  // 2 x 1.5, once
    const auto* mover = Cast<MoveAlongPath>(enemy.Move.Get());
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->PointIndex, 5);  // the middle lane's point at (0, 2)
    const std::vector<SplineWayPoints::Lane>& lanes = runtime.Splines[0]->Lanes();
    EXPECT_NE(std::find(lanes.begin(), lanes.end(), mover->Points), lanes.end())
        << "one of the set's lanes, unjittered";
    EXPECT_NEAR(enemy.Transform->Body->Collider->Radius(), enemy.Transform->ColliderSize * 0.7f, 1e-4f);

    // One that stood in the battle before gets a lane, but not the actions.
    Runtime().StripEnemyMovement(enemy);
    EXPECT_EQ(eventAction->Count, 1);

    // The listed components go, and a walker no longer makes for the hero.
    Config->EnemyComponentBlacklist = {New<MoveToHero::Creator>()};
    // The blacklist was filled after the fight began, so this also shows that the config is read
    // when an enemy is created and not copied at the start.
    Unit& walker = SpawnWalker({0.0f, 10.0f});
    EXPECT_FALSE(walker.GetComponent<MoveToHero>());
    EXPECT_TRUE(Cast<MoveAlongPath>(walker.Move.Get()));
}

// The pinned time depends on the seed, on the spawn distances and on the walkers' speed; a change
// to one of them, or to how the random numbers are drawn, calls for a new pinned value.
TEST_F(TurrholdBattleTest, EnemiesWalkTheLaneToTheBaseAndASeededFightEndsAlwaysTheSame) {
    // Six walkers of 10 damage walk down the lane to a base of 50 health that nobody defends.
    UseStageSpawn(R"({
        "EnemiesSpawnConfig": { "Seed": 7, "DistanceToHero": [14, 18], "SpawnMarkTime": 0 },
        "Wave": { "Goals": [{ "Condtion": "Unit::KillAllEnemiesAtWave" }],
                  "SpawnProcesses": [{ "StartTime": 0.1, "SpawnInterval": 1, "SpawnsCount": 3,
                                       "EnemiesGroup": { "Enemy": "Tests/Battle/Walker", "Count": 2 } }] } })");
    // Must be set before PrepareScene makes the base. At 10 damage a walker, the fifth brings 50
    // health to zero.
    Config->BaseMaxHealth = 50.0f;
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    // Three spawns of two walkers come at about 0.1, 1.1 and 2.1 s, so all six stand together
    // within the 3 s.
    ASSERT_TRUE(StepUntil([] { return Battle::Active->Enemies.size() == 6; }, 3.0f));
    const Vector2 start = Battle::Active->Enemies[0]->Transform->Position;
    StepSeconds(1.0f);
    EXPECT_GT(Vector2::Distance(Battle::Active->Enemies[0]->Transform->Position, start), 1.5f) << "they walk";

    // A time no battle can have, so the pinned comparison fails if the base is never destroyed.
    float fallen = -1.0f;
    TheBase().OnDestroyed.Add([&fallen](TurrholdBase&) { fallen = Battle::Active->Time; });
    ASSERT_TRUE(StepUntil([this] { return Finished > 0; }, 60.0f));
    // Pinned from a run: the fifth walker to arrive brings the base down, and the loss follows a second later.
    EXPECT_NEAR(fallen, 15.18f, 0.02f);
    // The gap is the ReactionDuration of 1 s, with a small allowance for whole steps.
    EXPECT_NEAR(Battle::Active->Time - fallen, 1.0f, 0.03f);
    EXPECT_FALSE(LastVictory);
    EXPECT_EQ(TheBase().CurrentHealth, 0.0f);
    EXPECT_EQ(runtime.State, State::BattleLose);
}

}
}

namespace game {
namespace {

TEST_F(TurrholdBattleTest, APathWalkerSkipsWhatItHasPassedHeadsForAStandingBaseAndIgnoresPushes) {
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    Unit& enemy = SpawnEnemy({0.3f, 1.6f});
    // Lanes are ordered across the path, so with three of them index 1 is the centre one.
    const SplineWayPoints::Lane middle =
        runtime.Splines[0]->Lanes()[1];  // (0, 12) down to (0, -8); the sixth at (0, 2)
    // The pair holds the index of the spline and that of its nearest point. From (0.3, 1.6) the
    // point (0, 2) is 0.5 away, while the next one, (0, 0), is about 1.6 away.
    EXPECT_EQ(runtime.FindClosestSpline({0.3f, 1.6f}), std::make_pair(0, 5));

    // A second mover is built by hand over the enemy's current one and takes its speed from it.
    // The test calls it directly and leaves the enemy's own mover in place.
    MoveAlongPath mover(&runtime, &enemy, middle, 5, enemy.Move.Get());
    EXPECT_FLOAT_EQ(mover.Speed(), enemy.Move->Speed());
    EXPECT_TRUE(mover.FindTarget().IsNear(middle[6])) << "the point at (0, 2) lies behind it already";
    EXPECT_EQ(mover.PointIndex, 6);

    // An index equal to the number of points means that the lane is finished, and from there the
    // base itself is the target.
    mover.PointIndex = static_cast<int>(middle.size());
    EXPECT_TRUE(mover.FindTarget().IsNear(TheBase().Position()));
    // This fells the one base there is. FindTarget then has nothing to offer, and a single update
    // must leave the mover standing.
    TheBase().TakeDamage(1000.0f);
    mover.Update(Time::FixedStep);
    EXPECT_FALSE(mover.IsMoving()) << "with no base left it stays where it is";

    // The question and the act are checked apart, since a caller may push without asking first;
    // both must refuse.
    EXPECT_FALSE(mover.CanAddVelocity(AddedVelocityType::Knockback));
    EXPECT_FALSE(mover.AddVelocity(AddedVelocityType::Knockback, {5.0f, 0.0f}, 1.0f));
    // Facing still follows a direction set from outside, although the mover has nowhere to go: -1
    // is left.
    mover.SetDirection({-1.0f, 0.0f});
    EXPECT_EQ(mover.FacingDirection(), -1.0f);
}

}
}

namespace game {
namespace {

// The override is tied to one enemy asset and must not spread to enemies made from another config.
// The wave spawns nothing and lasts an hour, so the units are those the test creates.
TEST_F(TurrholdBattleTest, AnEnemyWithATreeOfItsOwnKeepsItAndOneWithoutASolidSizeBecomesATrigger) {
    UseStageSpawn(R"({
        "EnemiesSpawnConfig": { "Overrides": [
            { "Enemy": "Tests/Battle/Dummy", "BehaviourTreeOverride": true, "BehaviourTree": "Trees/Charger" }] },
        "Wave": { "WaveDuration": 3600 } })");
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();

    // Created from the very asset that the override names; SpawnEnemy, used for the others, does
    // not give a unit that the override matches.
    Unit& guarded = *Battle::Active->CreateUnit(*Assets::Require<EnemyConfig>("Tests/Battle/Dummy"), {0.0f, 4.0f});
    EXPECT_TRUE(runtime.HasBehaviourTreeOverride(guarded));
    EXPECT_TRUE(Cast<MoveAlongPath>(guarded.Move.Get())) << "it still walks a lane";
    Unit& plain = SpawnEnemy({0.0f, 6.0f});
    EXPECT_FALSE(runtime.HasBehaviourTreeOverride(plain)) << "another kind of enemy";

    // With a size of 0 there is no radius to collide with, so the collider becomes a trigger. The
    // plain enemy beside it shows that this is not done to the others.
    Unit& flat = SpawnEnemy({0.0f, 8.0f}, R"({ "Stats": { "Size": 0 } })");
    EXPECT_TRUE(flat.Transform->Body->Collider->IsTrigger());
    EXPECT_FALSE(plain.Transform->Body->Collider->IsTrigger());
}

}
}

namespace game {
namespace {

TEST_F(TurrholdBattleTest, AHeroKilledInAFightLosesItAndIsBackOnItsFeetInPeace) {
    UseStageSpawn(TwoDummies);
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    // The hero's death is the second way to lose besides a fallen base, and it needs no damage to
    // the base.
    Kill(*runtime.PersistentHero);
    ASSERT_TRUE(StepUntil([this] { return Finished > 0; }, 10.0f));
    EXPECT_FALSE(LastVictory);
    EXPECT_EQ(runtime.State, State::BattleLose);

    runtime.DisposeBattle(false);
    runtime.EnterPeaceState();
    // Taken after EnterPeaceState, because the persistent hero may be another object than the one
    // that fought.
    Hero& hero = *runtime.PersistentHero;
    EXPECT_FALSE(hero.Health->IsDead);
    // Death must leave no trace: a hero that still ignored damage or carried the old result would
    // spoil the next fight.
    EXPECT_FALSE(hero.Health->IgnoreDamage);
    EXPECT_EQ(hero.BattleStats->Result, BattleStats::Results::None);
    const Vector2 start = hero.Transform->Position;
    hero.Move->SetDirection(Vector2::Left);
    StepSeconds(0.5f);
    EXPECT_LT(hero.Transform->Position.X, start.X - 1.0f) << "it walks again";
}

}
}

namespace game {
namespace {

TEST_F(TurrholdBattleTest, TheStagesHealthScaleAndThePowerAssistReachItsEnemies) {
    UseStageSpawn(TwoDummies);
    // Both values have to be in the stage before the enemies spawn, as they are worked into the
    // maximum health: 30 x 2 = 60, and 60 x 1.3 = 78.
    Config->Arenas[0]->Stages[0]->HpScale = 2.0f;
    Config->Arenas[0]->Stages[0]->ExpectedSpentCoin = 30;  // nothing spent: power 1 + 0.01 x 30
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    ASSERT_TRUE(StepUntil([] { return !Battle::Active->Enemies.empty(); }, 2.0f));
    EXPECT_NEAR(Battle::Active->Enemies[0]->Health->MaxHealth(), 30.0f * 2.0f * 1.3f, 1e-3f);
}

TEST_F(TurrholdBattleTest, AWonStageDropsItsRewardWhereTheLastEnemyFell) {
    UseStageSpawn(TwoDummies);
    Config->StageRewardDrop = Assets::Require<DropItemConfig>("Tests/Battle/Coin");
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    ASSERT_TRUE(StepUntil([] { return Battle::Active->Enemies.size() == 2; }, 2.0f));
    // The reference keeps the unit readable after its death takes it out of the battle's list.
    const Ref<Unit> last = Battle::Active->Enemies[1];
    Kill(*Battle::Active->Enemies[0]);
    // Separates the two deaths in time, so that there is no doubt which enemy fell last.
    StepSeconds(0.1f);
    // Read just before the kill, so that nothing done to the dead unit can change the expected
    // place.
    const Vector2 fell = last->Transform->Position;
    Kill(*last);
    ASSERT_TRUE(StepUntil([this] { return Finished > 0; }, 5.0f));

    EXPECT_TRUE(runtime.HasLastEnemyDeathPosition);
    // Searched by item because other drops may lie in the battle, so neither their number nor
    // their order is relied on.
    const auto reward =
        std::find_if(Battle::Active->Drops.begin(), Battle::Active->Drops.end(),
                     [this](const Handle<Drop>& drop) { return drop->Item == Config->StageRewardDrop; });
    ASSERT_NE(reward, Battle::Active->Drops.end());
    EXPECT_LT(Vector2::Distance((*reward)->GetTransform().Position().XY(), fell), 1.0f);
}

TEST_F(TurrholdBattleTest, DropsOfTheBackLayerListAreDrawnBehindOnceTheyLand) {
    UseStageSpawn(TwoDummies);
    const Ref<DropItemConfig> chest = Assets::Require<DropItemConfig>("Drops/TurrholdStageReward");
    Config->BackLayerDrops = {chest};
    Config->BackLayerOrder = -7;
    TurrholdBattle& runtime = PrepareScene();
    runtime.StartBattle();
    const Handle<Drop> drop = Battle::Active->CreateDrop(*chest, {2.0f, 0.0f});
    // The drop has to fall and land, as the back layer is given at the landing and not when the
    // drop is created.
    drop->FallTo({3.0f, 0.0f}, false);
    // Looked up anew at each call, since the renderers may appear some frames after the drop.
    // Inactive ones are included so that no hidden part keeps its old layer.
    const auto renderers = [&drop] { return drop->GetComponentsInChildren<Renderer>(Inactive::Include); };
    // Tests for an empty list before indexing it. The wait ends on the first renderer, and the
    // loop then holds the rest to the same layer and order.
    ASSERT_TRUE(StepUntil([&] { return !renderers().empty() && renderers()[0]->SortingOrder == -7; }, 3.0f));
    for (const Handle<Renderer>& renderer : renderers()) {
        EXPECT_EQ(renderer->SortingLayer, "Back");
        EXPECT_EQ(renderer->SortingOrder, -7);
    }
}

TEST_F(TurrholdBattleTest, FightAfterFightTheSceneKeepsGoingAndLeavesTheLayersAsTheyWere) {
    UseStageSpawn(TwoDummies);
    Config->Arenas[0]->LastStageUnlimited = true;
    // Without a cooldown the second fight can start right after the first; otherwise StartBattle
    // would be ignored.
    Config->BattleCooldownSeconds = 0;
    const BattleConfig::LayersConfig& layers = Battle::Config->Layers;
    const bool quietOnesTouched = Physics::LayersCollide(layers.Enemy, layers.EnemyNoCollision);
    TurrholdBattle& runtime = PrepareScene();
    for (int fight = 0; fight < 2; ++fight) {
        runtime.StartBattle();
        ASSERT_TRUE(StepUntil([] { return !Battle::Active->Enemies.empty(); }, 2.0f));
        KillEnemies();
        // Finished counts over the whole test, so the first pass waits for 1 and the second for 2.
        ASSERT_TRUE(StepUntil([this, fight] { return Finished > fight; }, 5.0f));
        runtime.DisposeBattle(true);
        runtime.EnterPeaceState();
        StepSeconds(0.2f);
    }
    EXPECT_EQ(Finished, 2);
    EXPECT_EQ(Event().CompletedStages(), 2);
    EXPECT_TRUE(runtime.LayerCollisionsModified) << "the mode keeps them while its scene is open";

    // A later visit to the scene starts over from its own landscape.
    TurrholdBattle::Dispose();
    Step();
    EXPECT_EQ(Physics::LayersCollide(layers.Enemy, layers.EnemyNoCollision), quietOnesTouched);
    TurrholdBattle::Create(*Launcher);
    TurrholdBattle::StartArena();
    EXPECT_EQ(Runtime().State, State::Peace);
    // Still one base: the base of the disposed scene must not be found again beside the new one.
    EXPECT_EQ(Runtime().Bases.size(), 1u);
    Runtime().StartBattle();
    EXPECT_EQ(Runtime().State, State::Battle);
    // PrepareScene hooked its listener to the earlier runtime and none is added here, so the new
    // fight is recognised by its enemies and not by Finished.
    EXPECT_TRUE(StepUntil([] { return !Battle::Active->Enemies.empty(); }, 2.0f));
}

TEST_F(TurrholdBattleTest, ALandscapeWithoutABaseSaysSoAndItsFightsCanOnlyBeWon) {
    UseLandscape(R"({ "TurrholdLandscape": {}, "Children": [
        { "Name": "SpawnArea", "ArenaSpawnArea": {},
          "PolygonCollider": { "IsTrigger": true, "Points": [[-20, -20], [20, -20], [20, 20], [-20, 20]] },
          "EdgeCollider": { "Points": [[-20, -20], [20, -20], [20, 20], [-20, 20], [-20, -20]] } },
        { "Name": "HeroSpawnPoint", "Position": [8, -8] } ] })");
    // The fixture's constructor stored the name of its own landscape in the arena, so the name of
    // the replacement has to be copied over it.
    Config->Arenas[0]->LandscapeName = Settings->Infos.at(0).Landscape;
    UseStageSpawn(TwoDummies);
    TurrholdBattle& runtime = PrepareScene();
    EXPECT_TRUE(TakeError("[TurrholdBattle] No TurrholdBase found on Landscape. Battle will not function correctly."));
    // The missing base is reported but does not stop the scene from reaching peace.
    EXPECT_EQ(runtime.State, State::Peace);

    WinAFight();
    EXPECT_TRUE(LastVictory);
}

}
}
