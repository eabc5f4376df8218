/*
 * Checks how a unit creates, initialises, updates and replaces its components. Two small creators
 * serve as probes: one makes a component that records the state of its unit during Init, the other
 * makes nothing at all. They show that initialisation waits for the whole set, and that a
 * behaviour which yields no component does not displace the running one.
 */
#include "battle/behaviours/components/ChangeUnitBehaviourByEnemiesCount.h"
#include "battle/behaviours/components/TickablesUpdater.h"
#include "battle/behaviours/components/UnitActionWithDelay.h"
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/Scripted.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "core/interfaces/IInitializable.h"

namespace game {
namespace {

using UnitComponentTest = BattleTest;

/// Notes how many components its unit had when it was initialised.
class Latecomer final : public Scripted::Ticker, public IInitializable {
public:
    class Creator final : public IUnitComponentCreator {
    public:
        Ref<IUpdatable> Create(Unit& unit) override { return New<Latecomer>(unit); }
    };

    size_t ComponentsAtInit = 0;

    explicit Latecomer(Unit& unit) : _unit(unit) {}
    void Init() override { ComponentsAtInit = _unit->Updatables.size(); }

private:
    Handle<Unit> _unit;
};

class MakesNothing final : public IUnitComponentCreator {
public:
    // An empty result is allowed, and the callers have to cope with it.
    Ref<IUpdatable> Create(Unit& unit) override { return {}; }
};

TEST_F(UnitComponentTest, ComponentsAreInitialisedOnceAllOfThemExist) {
    const auto unit = New<Unit>(New<UnitTransform>());
    unit->CreateComponents({New<Latecomer::Creator>(), New<MakesNothing>(), New<UnitActionWithDelay>()});
    // The Latecomer was created first and still counts three: itself, the delayed action and the
    // TickablesUpdater at the end. The empty result is not stored.
    EXPECT_EQ(unit->GetComponent<Latecomer>()->ComponentsAtInit, 3u);
    EXPECT_TRUE(Is<TickablesUpdater>(unit->Updatables.back()));
}

TEST_F(UnitComponentTest, TimersRunOnBelowZero) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    unit.SetTimer("Cooldown", 5);
    // Setting a timer again replaces the remaining time, so after 2 s it reads 1 - 2 = -1. A timer
    // that was not set reads 0.
    unit.SetTimer("Cooldown", 1);
    StepSeconds(2);
    EXPECT_NEAR(unit.GetTimer("Cooldown"), -1, 1e-3);
    EXPECT_EQ(unit.GetTimer("Other"), 0);
}

TEST_F(UnitComponentTest, ADelayedActionRepeatsUntilItsComponentIsRemoved) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    std::string trace;
    const auto creator = Parse<UnitActionWithDelay>(R"({"Delay": 0.05})");
    creator->Action = Scripted::Note(trace, "x");
    unit.Add(creator->Create(unit));

    // Two notes in 0.08 s with a delay of 0.05 s mean that the first one does not wait. The four
    // steps after the removal must add none.
    Step(4);
    unit.RemoveUpdatableByType(*creator->GetComponentType());
    Step(4);
    EXPECT_EQ(trace, "xx");
}

TEST_F(UnitComponentTest, TheLastEnemiesOfAWaveChangeTheirBehaviour) {
    const auto asset = Parse<ChangeUnitBehaviourByEnemiesCount>(
        R"({"EnemiesCount": 3.9, "Behaviour": {"$type": "UnitActionWithDelay"}})");
    const auto rule = asset->Create();
    // Asked before a battle exists, the rule has to answer without a wave to count.
    EXPECT_FALSE(rule->NeedReplace());

    ArenaWave& wave = *StartBattle().Arena->CurrentWave;
    Unit& unit = SpawnEnemy({5, 0});
    const auto current = New<Scripted::Ticker>();
    unit.Add(current);
    // Each refusal has its own cause: 4 is above the limit of 3.9, then the wave forbids the
    // change, then the new behaviour makes no component.
    wave.RemainedEnemies = 4;
    EXPECT_FALSE(rule->Replace(unit, *current));

    wave.RemainedEnemies = 3;
    wave.Config->DisableAlternativeEnemiesBehaviour = true;
    EXPECT_FALSE(rule->Replace(unit, *current));

    wave.Config->DisableAlternativeEnemiesBehaviour = false;
    rule->Behaviour = New<MakesNothing>();
    EXPECT_FALSE(rule->Replace(unit, *current));

    rule->Behaviour = New<Latecomer::Creator>();
    EXPECT_TRUE(rule->Replace(unit, *current));
    EXPECT_GT(unit.GetComponent<Latecomer>()->ComponentsAtInit, 0u);
    Step();
    // The replaced component must not be updated any more, or two behaviours would steer the unit.
    EXPECT_EQ(current->Updates, 0);
}

}
}
