/*
 * Steps a small battle by hand and checks what a step does to units, deaths, targets, behaviours
 * and spawn marks. The tests start a battle first, place units around the hero near the origin,
 * advance with Step, StepSeconds or StepUntil, and then read the battle's lists and counters.
 * Units are pooled, so the same object can come back as another unit, and some tests check that
 * nothing carries over from the earlier use. Many expected numbers rest on a step of 0.02 s and a
 * walker speed of 2 units per second.
 */
#include "battle/fixture/BattleTest.h"

#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/scene/Transform.h"
#include "support/AllocationCounter.h"

namespace game {

namespace {

using BattleStepTest = BattleTest;

TEST_F(BattleStepTest, TheHeroShootsAWalkerDead) {
    Battle& battle = StartBattle();
    GivePistol();
    const UnitUse walker = SpawnWalker({10, 0});
    // 25 steps of 0.02 s are half a second, in which the walker gets from 10 to 9.
    Step(25);
    EXPECT_NEAR(walker.Get()->Transform->Position.X, 9, 0.1f);

    ASSERT_TRUE(StepUntil([&] { return battle.Enemies.empty(); }));
    EXPECT_EQ(TheStats().Kills, 1);
    EXPECT_EQ(TheStats().Damage, 30);
    EXPECT_EQ(TheHero().Health->Health, 100);
    EXPECT_TRUE(battle.Arena->EnemiesNeedKillForComplete.empty());
    // A dead unit leaves Enemies at once but waits in DeadUnits before its use ends; walker.Get()
    // turns empty only after that.
    EXPECT_EQ(battle.DeadUnits.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !walker.Get(); }, 1));
}

TEST_F(BattleStepTest, AWalkerReachesAndHurtsAnUnarmedHero) {
    StartBattle();
    SpawnWalker({3, 0});
    // Stopping at the first loss of health means that exactly one hit has landed, so the 90 below
    // is the damage of a single blow.
    ASSERT_TRUE(StepUntil([] { return TheHero().Health->Health < 100; }));
    EXPECT_EQ(TheHero().Health->Health, 90);
}

TEST_F(BattleStepTest, DeathsAreCountedBySideEvenWhenTheirHandlersChangeTheLists) {
    Battle& battle = StartBattle();
    Unit& safe = SpawnEnemy({3, 0}, R"({"MarkAsSafeUnit": true})");
    Unit& ally = SpawnEnemy({6, 0}, R"({"Type": "Neutral"})");
    const Handle<Unit> bystander = SpawnEnemy({9, 0});
    int destroyed = 0;
    battle.OnUnitDestroy.Add([&] { ++destroyed; });
    // Destroying a third unit inside the death handler changes the battle's lists while deaths are
    // still being handled. It must upset neither the handling nor the counts.
    battle.OnUnitDeath.Add([bystander] { TheBattle().DestroyUnit(*bystander); });

    Kill(safe);
    Kill(ally);
    Step();
    // Two deaths add up to three counts because one of them goes into two counters. The bystander
    // was destroyed, not killed, and appears in none of them.
    EXPECT_EQ(TheStats().Kills, 1);
    EXPECT_EQ(TheStats().SafeKills, 1);
    EXPECT_EQ(TheStats().AlliesKills, 1);
    EXPECT_EQ(TheStats().KillsByType.size(), 2u);
    EXPECT_EQ(battle.Units.size(), 1u);
    EXPECT_TRUE(battle.Enemies.empty() && battle.Allies.empty());
    // Only the bystander has been destroyed so far. The two killed units follow within the next
    // second, which brings the count to 3.
    EXPECT_EQ(destroyed, 1);
    StepSeconds(1);
    EXPECT_EQ(destroyed, 3);
    // This is a peak, not the present number: the hero and three enemies, though just the hero is
    // left.
    EXPECT_EQ(battle.PerfomanceStats.MaxUnits, 4);
}

// The step looks for the dead only after a death; a unit that joins the list dead already is found all the same.
TEST_F(BattleStepTest, TheDeadAreTakenOutHoweverTheyCameToCountAsDead) {
    Battle& battle = StartBattle();
    Unit& revived = SpawnEnemy({3, 0});
    const Ref<Unit> late = &SpawnEnemy({6, 0});
    Unit& killed = SpawnEnemy({9, 0});
    Step();

    // The unit is alive again before the step looks for the dead, so it must stay in Units and
    // give no kill, even though a death was reported.
    revived.Health->OnDeath.Add([&] { revived.Health->Revive(); });
    Kill(revived);
    // Taken out of the list before it dies, this unit cannot be found by the next step, which is
    // why Kills is still 0 there.
    std::erase(battle.Units, late);
    Kill(*late);
    Step();
    EXPECT_EQ(TheStats().Kills, 0);
    EXPECT_NE(std::ranges::find(battle.Units, &revived, &Ref<Unit>::Get), battle.Units.end());

    // The unit comes back already dead and no new death is reported, yet the next step has to take
    // it out and count it.
    battle.Units.push_back(late);
    Step();
    EXPECT_EQ(TheStats().Kills, 1);
    EXPECT_EQ(std::ranges::find(battle.Units, late), battle.Units.end());

    // An ordinary death afterwards shows that the search still works once the two odd cases are
    // over.
    Kill(killed);
    Step();
    EXPECT_EQ(TheStats().Kills, 2);
    EXPECT_EQ(battle.Units.size(), 2u) << "the hero and the revived one";
}

// After each step every unit stands where its own body does, however the list of units changed since the last.
TEST_F(BattleStepTest, EachUnitFollowsItsOwnBodyAsTheListChanges) {
    Battle& battle = StartBattle();
    Unit& first = SpawnWalker({9, 0});
    const Ref<Unit> middle = &SpawnWalker({0, 9});
    Unit& last = SpawnWalker({-9, 0});
    Step(3);
    // Erasing from the middle moves the later unit to another index, and the spawn below brings
    // the list back to its former length. Anything that pairs units with bodies by index, or
    // notices changes by the length alone, would mix them up here.
    std::erase(battle.Units, middle);
    Unit& joined = SpawnWalker({0, -9});
    Step(3);
    for (Unit* unit : {&first, &last, &joined}) {
        const Vector2 body = unit->Transform->Body->GetTransform().Position2D();
        EXPECT_EQ(unit->Transform->Position, body);
        EXPECT_EQ(unit->Transform->TargetPosition, body + unit->Transform->HitOffset);
    }
    EXPECT_GT(last.Transform->Position.X, -9.0f) << "it walks to the hero, so a stale position would show";
}

TEST_F(BattleStepTest, AUnitThatFailsDoesNotStopTheStep) {
    struct Broken final : IUpdatable {
        void Update(float) override { Throw("broken component"); }
    };
    Battle& battle = StartBattle();
    // The failing component belongs to a unit spawned before the walker, so the walker's progress
    // shows that the step went on after the error.
    SpawnEnemy({0, 9}).Add(New<Broken>());
    Unit& walker = SpawnWalker({9, 0});
    Step(5);
    EXPECT_TRUE(TakeError("broken component"));
    EXPECT_EQ(battle.Tick, 5);
    EXPECT_LT(walker.Transform->Position.X, 9);
}

TEST_F(BattleStepTest, AQuietStepAllocatesNothing) {
    Battle& battle = StartBattle();
    GivePistol();
    // Ten walkers stand 36 degrees apart on a circle of radius 15, so the measured step has both
    // movement and an armed hero to deal with.
    for (int i = 0; i < 10; ++i) {
        SpawnWalker(Vector2::FromHeading(36.0f * i) * 15.0f);
    }
    // The first steps may still grow lists and buffers; the count starts after them.
    Step(10);
    const AllocationCounter allocations;
    // Update is called directly so that the Step helper's own work stays out of the count.
    battle.Update(0.02f);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(BattleStepTest, ABehaviourIsTickedOnlyWhileEnabled) {
    struct Counter final : BattleBehaviourWithUpdate {
        int Ticks = 0;
        // Ticks 1 and 2 leave it enabled and tick 3 switches it off, since 3 % 3 is 0. Five steps
        // therefore give three ticks, and after it is enabled by hand the next step gives the
        // fourth.
        void DoUpdate(float) override { SetEnabled(++Ticks % 3 != 0); }
    };
    StartBattle();
    const auto counter = Battle::NewSceneObject("Counter")->AddComponent<Counter>();
    Step(5);
    EXPECT_EQ(counter->Ticks, 3);
    counter->SetEnabled(true);
    Step();
    EXPECT_EQ(counter->Ticks, 4);
}

TEST_F(BattleStepTest, AUnitStaysFrozenUntilEachFreezeIsUndone) {
    Battle& battle = StartBattle();
    Unit& walker = SpawnWalker({9, 0});
    // Freezes are counted: two of them and one unfreeze leave one in force, so the walker may not
    // move at all and its attack stays locked.
    battle.FreezeUnit(walker);
    battle.FreezeUnit(walker);
    battle.UnfreezeUnit(walker);
    Step(5);
    EXPECT_EQ(walker.Transform->Position.X, 9);
    EXPECT_TRUE(walker.AttackLocker.IsLocked());

    battle.UnfreezeUnit(walker);
    // This call is one more than the freezes made. It must leave the walker free to move and
    // attack.
    battle.UnfreezeUnit(walker);
    Step();
    EXPECT_LT(walker.Transform->Position.X, 9);
    EXPECT_FALSE(walker.AttackLocker.IsLocked());
}

TEST_F(BattleStepTest, SpawnMarksFireOrAreCancelledAndGoBackToThePool) {
    Battle& battle = StartBattle();
    std::string events;
    // Places a mark at the origin that logs its outcome, and returns the mark's transform so that
    // its reuse can be recognised.
    const auto place = [&](float time) {
        const Ref<SpawnMarkHandler> mark = battle.CreateSpawnMark({});
        mark->SpawnTime = time;
        mark->OnSpawn.Add([&] { events += "spawn "; });
        mark->OnCancel.Add([&] { events += "cancel "; });
        return mark->Mark;
    };
    const Handle<Transform> first = place(0.1f);
    place(5);
    // Ten steps are 0.2 s, so the mark of 0.1 s has fired and gone back to the pool while the one
    // of 5 s still waits.
    Step(10);
    EXPECT_TRUE(place(5) == first);
    battle.CancelAllSpawnMarks();
    // Each of the three marks reports once: the first spawned, and the two still waiting were
    // cancelled.
    EXPECT_EQ(events, "spawn cancel cancel ");
    EXPECT_TRUE(battle.SpawnMarks.empty());
}

TEST_F(BattleStepTest, ADecoyDrawsOnlyTheUnitsInItsRangeWhileItLasts) {
    Battle& battle = StartBattle();
    Unit& decoy = SpawnEnemy({6, 0}, R"({"Type": "Neutral"})");
    const auto target = New<UnitBattleTarget>(decoy);
    // The range is squared, so 25 means 5 units. From the decoy at 6, the unit at 2 is 4 away (16,
    // inside) and the one at -2 is 8 away (64, outside). Both are 2 from the hero, so just the
    // decoy's range tells them apart.
    target->SqrForceTargetRange = 25;
    target->TimeEnd = 1;
    battle.AddBattleTarget(target);
    Unit& inRange = SpawnEnemy({2, 0});
    Unit& beyond = SpawnEnemy({-2, 0});
    Step();
    EXPECT_TRUE(inRange.Target == target);
    EXPECT_TRUE(beyond.Target->GetUnit() == battle.Hero);

    // With the hero invisible and the decoy past its end time, no valid target remains, although
    // the hero's own entry is still in Targets.
    TheHero().IsInvisibleForTarget = true;
    StepSeconds(1.1f);
    EXPECT_EQ(battle.Targets.size(), 1u);
    EXPECT_FALSE(battle.GetValidTarget(inRange));
    TheHero().IsInvisibleForTarget = false;
    Step(2);
    EXPECT_TRUE(inRange.Target->GetUnit() == battle.Hero);
}

TEST_F(BattleStepTest, ADecoyOrALockEndsWhenItsUnitGoesBackToThePool) {
    Battle& battle = StartBattle();
    const Ref<EnemyConfig> kind = MakeEnemy(R"({"Type": "Neutral"})");
    const Ref<Unit> decoy = battle.CreateUnit(*kind, {6, 0});
    const auto target = New<UnitBattleTarget>(decoy);
    target->SqrForceTargetRange = 25;
    battle.AddBattleTarget(target);
    LockedUnitBattleTarget lock;
    lock.Unit = decoy;
    // An end time that is never reached leaves the loss of the unit as the one thing that can end
    // this lock.
    lock.TimeEnd = std::numeric_limits<float>::max();
    EXPECT_TRUE(lock.Update());
    Unit& chaser = SpawnEnemy({2, 0});
    Step();
    ASSERT_TRUE(chaser.Target == target);

    battle.DestroyUnit(*decoy);
    // The pool hands out the same object again, alive and of the same kind. Comparing pointers or
    // asking whether it lives would keep the old target going, so a target has to tell one use of
    // a unit from the next.
    ASSERT_TRUE(battle.CreateUnit(*kind, {3, 0}) == decoy);
    EXPECT_FALSE(lock.Update());
    Step();
    EXPECT_EQ(battle.Targets.size(), 1u);
    EXPECT_TRUE(chaser.Target->GetUnit() == battle.Hero);
}

TEST_F(BattleStepTest, ALockEndsOnTimeOrNearTheHero) {
    Battle& battle = StartBattle();
    LockedUnitBattleTarget lock;
    lock.Unit = SpawnEnemy({4, 0});
    lock.TimeEnd = 1;
    // Also squared: 9 means 3 units. At 4 from the hero (16) the lock holds, at 2 (4) it ends.
    lock.HeroRadiusSqr = 9;
    EXPECT_TRUE(lock.Update());
    lock.Unit->Transform->Teleport({2, 0});
    EXPECT_FALSE(lock.Update());
    // A radius of 0 takes the distance out of play, so the same position now keeps the lock and
    // time alone can end it.
    lock.HeroRadiusSqr = 0;
    EXPECT_TRUE(lock.Update());
    // Time equal to TimeEnd already counts as over.
    battle.Time = 1;
    EXPECT_FALSE(lock.Update());
}

TEST_F(BattleStepTest, RangeQueries) {
    using namespace BattleExtensions;
    using Units = std::vector<Ref<Unit>>;
    Battle& battle = StartBattle();
    const Ref<Unit> ally = SpawnEnemy({0, 2}, R"({"Type": "Neutral"})");
    const Ref<Unit> right = SpawnEnemy({3, 0});
    const Ref<Unit> left = SpawnEnemy({-3, 0});
    SpawnEnemy({9, 0});

    // Both enemies are exactly 3 away, so the range includes its edge and the tie goes to the one
    // spawned first. The ally at 2 is nearer but is no enemy.
    EXPECT_EQ(GetNearestEnemyInRange(battle, {}, 3), right.Get());
    // The predicate names the units to leave out, not those to accept: right is skipped and left
    // is found.
    EXPECT_EQ(GetNearestEnemyInRange(battle, {}, 3, [&](Unit& unit) { return right == &unit; }), left.Get());
    EXPECT_EQ(GetNearestEnemyInRange(battle, {}, 2.9f), nullptr);
    // The order is part of the expectation: enemies first, then allies, then the hero.
    EXPECT_TRUE(GetUnitsInRange(battle, {}, 3, UnitInRangeType::All).ToList() ==
                (Units{right, left, ally, battle.Hero}));
    // The hero stands in range too but is not counted as an ally.
    EXPECT_TRUE(GetUnitsInRange(battle, {}, 3, UnitInRangeType::Ally).ToList() == Units{ally});
    // It reaches the edge of a body, which has two colliders.
    EXPECT_TRUE(GetUnitsInRangeByPhysics({2, -1}, 1) == Units{right});
}

TEST_F(BattleStepTest, AUnitThatLeavesFrozenThawsInItsNextUse) {
    Battle& battle = StartBattle();
    Unit& first = SpawnWalker({5, 0});
    battle.FreezeUnit(first);
    battle.DestroyUnit(first);

    Unit& second = SpawnWalker({5, 0});
    ASSERT_EQ(&first, &second);
    // One freeze and one unfreeze must be enough in the new use. A freeze left over from the
    // previous use would still hold the unit at 5.
    battle.FreezeUnit(second);
    battle.UnfreezeUnit(second);
    StepSeconds(1.0f);
    EXPECT_LT(second.Transform->Position.X, 4.0f);
}

}

}
