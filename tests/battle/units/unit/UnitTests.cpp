/*
 * Exercises an enemy unit inside a running battle: the distances and directions its updates
 * measure, its list of updatable components, lookup by name, and the reset it goes through between
 * two uses from the pool. The tests start the battle before they spawn a unit, then advance time
 * in steps and read the counters that scripted tickers keep. Several tests change a unit from
 * within its own update, which is where the order of additions, removals and destruction matters.
 */
#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/Scripted.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/unit/IDisposable.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/physics/Colliders.h"
#include "support/AllocationCounter.h"

namespace game {
namespace {

using UnitTest = BattleTest;
using Scripted::Ticker;

// Has a name and counts its disposals, so one class serves both the tests of lookup by name and
// the test of what the pool does with components.
class NamedTicker final : public Ticker, public INamedComponent, public IDisposable {
public:
    std::string Name;
    int Disposals = 0;

    explicit NamedTicker(std::string name) : Name(std::move(name)) {}
    std::string_view GetName() const override { return Name; }
    void Dispose() override { ++Disposals; }
};

TEST_F(UnitTest, MeasuresTheWayToItsTargetAndKeepsOneRandomDirectionWithoutOne) {
    StartBattle();
    Unit& unit = SpawnEnemy({3, 4});
    Step(2);
    // The hero stands at the origin, so the enemy at (3, 4) is 5 away and its unit direction back
    // is (-3/5, -4/5).
    EXPECT_NEAR(unit.DistanceToTarget, 5, 1e-4);
    EXPECT_TRUE(unit.DirectionToHero.IsNear({-0.6f, -0.8f}));

    // An invisible hero leaves the unit without a target. The distance then reads 10000, and the
    // random direction is picked once: five more steps must not change it. The distance to the
    // hero does not depend on visibility and stays 5.
    TheHero().IsInvisibleForTarget = true;
    Step(2);
    const Vector2 direction = unit.DirectionToTarget;
    Step(5);
    EXPECT_EQ(unit.DistanceToTarget, 10000);
    EXPECT_EQ(unit.DirectionToTarget, direction);
    EXPECT_NEAR(direction.Magnitude(), 1, 1e-5);
    EXPECT_NEAR(unit.DistanceToHero, 5, 1e-4);
    EXPECT_EQ(TheHero().DirectionToHero, Vector2::Zero);
}

TEST_F(UnitTest, ChangesMadeDuringThePassLandAfterIt) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    const auto first = New<Ticker>();
    const auto second = New<Ticker>();
    const auto successor = New<Ticker>();
    // Removal by type covers the running ticker and the second one. The second still gets its turn
    // in this pass, while the successor survives the removal and starts with the next step, which
    // gives it two updates in three steps.
    first->OnUpdate = [&] {
        unit.RemoveUpdatableByType(TypeOf<Ticker>());
        unit.Add(successor);
    };
    unit.Add(first);
    unit.Add(second);

    Step(3);
    EXPECT_EQ(first->Updates, 1);
    EXPECT_EQ(second->Updates, 1);
    EXPECT_EQ(successor->Updates, 2);

    unit.DisableUpdate = true;
    Step();
    EXPECT_EQ(successor->Updates, 2);
}

/// A component that makes a change in its first update only.
Ref<Ticker> ChangingOnce(std::function<void()> change) {
    const auto ticker = New<Ticker>();
    // The raw pointer is captured because a ticker that held a Ref to itself in its own callback
    // would keep itself alive. The count has already risen when the callback runs, so the first
    // update sees 1.
    ticker->OnUpdate = [ticker = ticker.Get(), change = std::move(change)] {
        if (ticker->Updates == 1) {
            change();
        }
    };
    return ticker;
}

// An addition alone, and a removal alone, made during the pass land after it as a pair of them does.
TEST_F(UnitTest, AnAdditionOrARemovalAloneDuringThePassLandsAfterIt) {
    StartBattle();
    Unit& adding = SpawnEnemy({5, 0});
    const auto added = New<Ticker>();
    adding.Add(ChangingOnce([&] { adding.Add(added); }));

    Unit& removing = SpawnEnemy({-5, 0});
    const auto removed = New<Ticker>();
    // The remover is added ahead of its victim, so the removal happens before the victim's turn in
    // that pass. The victim's single update shows that the removal waited.
    removing.Add(ChangingOnce([&] { removing.Remove(removed); }));
    removing.Add(removed);

    Step(3);
    EXPECT_EQ(added->Updates, 2);
    EXPECT_EQ(removed->Updates, 1);
}

TEST_F(UnitTest, AComponentMayDestroyItsOwnUnit) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    const auto fuse = New<Ticker>();
    const auto later = New<Ticker>();
    // Destruction, unlike removal, ends the pass at once: the later component gets no turn. The
    // addition still waiting at that moment is dropped as well, so the list ends up empty.
    fuse->OnUpdate = [&] {
        unit.Add(New<Ticker>());
        TheBattle().DestroyUnit(unit);
    };
    unit.Add(fuse);
    unit.Add(later);

    Step(2);
    EXPECT_EQ(fuse->Updates, 1);
    EXPECT_EQ(later->Updates, 0);
    EXPECT_TRUE(unit.Updatables.empty());
}

TEST_F(UnitTest, TheLatestComponentTakesAName) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    const auto first = New<NamedTicker>("Gun");
    const auto second = New<NamedTicker>("Gun");
    unit.Add(first);
    unit.Add(second);
    // The clash is reported as an error, yet the newer component takes the name. Lookup by type
    // alone still finds the one added first.
    EXPECT_TRUE(TakeError("Named component Gun override existing"));
    EXPECT_EQ(unit.GetComponent<Ticker>("Gun"), second.Get());
    EXPECT_EQ(unit.GetComponent<Ticker>(), first.Get());

    // Removing the first component clears the name although the second had taken it over, so the
    // lookup by name finds nothing.
    unit.Remove(first);
    EXPECT_EQ(unit.GetComponent<Ticker>("Gun"), nullptr);

    unit.Add(New<NamedTicker>(""));
    EXPECT_TRUE(TakeError("Named component with empty name"));
}

TEST_F(UnitTest, ComesBackFromThePoolClean) {
    StartBattle();
    const auto kind = MakeEnemy();
    const Ref<Unit> unit = TheBattle().CreateUnit(*kind, {5, 0});
    // Refers to one use of the unit and not to the object, so it must read null once the same
    // object serves again.
    const UnitUse firstUse(*unit);
    const SceneObject& body = unit->Transform->GetCollider()->GetSceneObject();
    // Read before the unit becomes an obstacle, since that moves the body to the environment
    // layer.
    const int layer = body.Layer();
    const auto component = New<NamedTicker>("Gun");
    int destructions = 0;
    unit->Add(component);
    unit->OnDestroy.Add([&] { ++destructions; });
    unit->SetTimer("Cooldown", 5);
    unit->AttackLocker.Lock("Stun");
    ApplyAction(R"({"$type": "UnitActions::UnitSleep", "DisableUpdate": true, "SimulatePhysics": false})", *unit);
    unit->SetIsObstacle(true);
    EXPECT_EQ(body.Layer(), Battle::Config->Layers.Environment);
    EXPECT_EQ(unit->Transform->Constraints(), BodyConstraints::FreezeAll);

    TheBattle().DestroyUnit(*unit);
    // The pool has to return the same object. With a fresh unit the checks below would pass
    // without proving any reset, hence the assertion that stops the test.
    ASSERT_TRUE(TheBattle().CreateUnit(*kind, {5, 0}) == unit);

    EXPECT_EQ(firstUse.Get(), nullptr);
    EXPECT_EQ(component->Disposals, 1);
    EXPECT_EQ(unit->GetComponent<Ticker>("Gun"), nullptr);
    EXPECT_EQ(unit->GetTimer("Cooldown"), 0);
    EXPECT_FALSE(unit->AttackLocker.IsLocked());
    EXPECT_FALSE(unit->DisableUpdate);
    EXPECT_TRUE(unit->Transform->Simulated());
    EXPECT_FALSE(unit->Health->IsDead);
    EXPECT_EQ(body.Layer(), layer);
    EXPECT_EQ(unit->Transform->Constraints(), BodyConstraints::FreezeRotation);

    TheBattle().DestroyUnit(*unit);
    // The handler ran for the first destruction and was dropped with that use, so destroying the
    // second use leaves the count at 1.
    EXPECT_EQ(destructions, 1);
}

TEST_F(UnitTest, AFlyerDoesNotAvoidWallsUntilItLands) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    unit.Move->SetAvoidObstaclesRadius(2);
    unit.SetIsFlying(true);
    // The repeated call is deliberate: it must not store the radius of 0 over the remembered 2,
    // which landing has to restore.
    unit.SetIsFlying(true);
    EXPECT_EQ(unit.Move->AvoidObstaclesRadius(), 0);
    unit.SetIsFlying(false);
    EXPECT_EQ(unit.Move->AvoidObstaclesRadius(), 2);
}

TEST_F(UnitTest, ItsTicksAllocateNothing) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0}, R"({"Components": [{"$type": "HeroAnimations::Creator"}]})");
    unit.Move->SetDirection(Vector2::Up);
    unit.Move->SetAvoidObstaclesRadius(1);
    const auto push = unit.Move->AddVelocity(AddedVelocityType::Knockback, {1, 0}, 0.1f);
    unit.SetTimer("Cooldown", 1);
    // Two steps run before counting starts, so that what the unit sets up on its first updates is
    // not counted.
    Step(2);

    const AllocationCounter allocations;
    for (int step = 0; step < 20; ++step) {
        unit.Update(0.02f);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // Two steps and twenty direct updates of 0.02 s take 0.44 s off the timer of 1.
    EXPECT_NEAR(unit.GetTimer("Cooldown"), 0.56f, 1e-4);
}

}
}
