/*
 * Checks how zones notice units: one visiting enemy is teleported into and out of a trigger at
 * (10, 0), and the handlers or actions attached to it write marks into a string. Comparing that
 * string shows how often and in what order the calls came. A unit carries two colliders, so the
 * tests tell triggers that report colliders from the one that acts once per unit. The last two
 * tests need no zone: they cover a condition that filters colliders and the world measurements of
 * a capsule.
 */
#include "battle/behaviours/vocabulary/OnTriggerEnterExitUnitCondition.h"
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/Scripted.h"
#include "battle/units/unit/BoxUnitsTrigger.h"
#include "battle/units/unit/CirlceUnitsTrigger.h"
#include "battle/units/unit/CollidersGeometryCache.h"
#include "battle/units/unit/UnitActionTrigger.h"
#include "engine/physics/Colliders.h"

namespace game {
namespace {

// Writes one mark per call, so a visitor with two colliders leaves "++" on entering and "--" on
// leaving.
class Doorman final : public MonoUnitsTrigger::IHandler {
public:
    std::string Trace;

    void TriggerEnter(Unit& unit) override { Trace += '+'; }
    void TriggerExit(Unit* unit) override { Trace += '-'; }
};

class UnitTriggerTest : public BattleTest {
protected:
    static constexpr Vector2 Inside = {10, 0};
    static constexpr Vector2 Outside = {-10, 0};

    std::string Trace;
    Handle<Unit> Visitor;

    UnitTriggerTest() {
        // The battle has to run before the visitor can be spawned. The visitor starts 20 units
        // away from the zone's centre.
        StartBattle();
        Visitor = SpawnEnemy(Outside);
    }

    // The argument is pasted into a JSON object right after a comma, so it must hold at least one
    // name and value pair, without outer braces.
    static Handle<SceneObject> SpawnZone(const std::string& components) {
        return Spawn(R"({"Layer": "EnemyTrigger", "Position": [10, 0], )" + components + "}");
    }
    void Visit(Vector2 position) {
        Visitor->Transform->Teleport(position);
        // Gives the physics a few steps to report the overlap before the test looks at the result.
        Step(3);
    }
};

TEST_F(UnitTriggerTest, ListsEachColliderInsideAndHandsThemToANewHandler) {
    const auto zone = SpawnZone(R"("BoxCollider": {"IsTrigger": true}, "BoxUnitsTrigger": {})");
    const auto trigger = zone->GetComponent<BoxUnitsTrigger>();
    const auto first = New<Doorman>();
    const auto second = New<Doorman>();
    // Centred on x = 10, a width of 6 reaches to 13, so the visitor at 12.5 is inside.
    trigger->SetSize({6, 2});
    trigger->SetTriggerHandler(first);

    Visit({12.5f, 0});
    EXPECT_EQ(trigger->Targets.size(), 2u);
    // Changing the handler closes the account with the old one, which gets an exit for both
    // colliders, and the new one is told of both as entries.
    trigger->SetTriggerHandler(second);
    EXPECT_EQ(first->Trace, "++--");

    // Destroying a unit inside the zone counts as leaving it.
    TheBattle().DestroyUnit(*Visitor);
    EXPECT_EQ(second->Trace, "++--");
    EXPECT_TRUE(trigger->Targets.empty());
}

TEST_F(UnitTriggerTest, ADisabledTriggerIgnoresEntriesButReportsExits) {
    const auto zone = SpawnZone(R"("CircleCollider": {"IsTrigger": true}, "CirlceUnitsTrigger": {"Enabled": false})");
    const auto trigger = zone->GetComponent<CirlceUnitsTrigger>();
    const auto doorman = New<Doorman>();
    trigger->SetTriggerHandler(doorman);
    Visit(Inside);
    Visit(Outside);
    EXPECT_EQ(doorman->Trace, "--");

    // Returning to the pool does two things seen below: the trigger is enabled again, so it lists
    // both colliders, and the handler is gone, so its trace stays as it was.
    trigger->ReturnToPool();
    Visit(Inside);
    EXPECT_EQ(trigger->Targets.size(), 2u);
    EXPECT_EQ(doorman->Trace, "--");
}

TEST_F(UnitTriggerTest, ATouchActsOnceUntilTheUnitHasLeft) {
    const auto trigger = SpawnZone(R"("CircleCollider": {"IsTrigger": true})")->AddComponent<UnitActionTrigger>();
    trigger->Unit = TheHero();
    trigger->Action = Scripted::Note(Trace, "hit ");
    trigger->OnUnitTriggerEnter = [this](Unit&) { Trace += "told "; };
    trigger->SelfAction = Scripted::Note(Trace, "self ");

    for (int touch = 0; touch < 2; ++touch) {
        // Two colliders enter, but the trace holds one set of marks, in the order action,
        // callback, own action. The visitor must go out again before the next touch counts.
        Visit(Inside);
        Visit(Outside);
        EXPECT_EQ(std::exchange(Trace, {}), "hit told self ");
    }
    // This condition is asked about the trigger's owner, here the hero, who is no enemy. Its
    // refusal holds back the callback and both actions.
    trigger->SelfCondition = New<Scripted::Condition>([](Unit& owner) { return owner.IsEnemy; });
    Visit(Inside);
    EXPECT_EQ(Trace, "");
}

TEST_F(UnitTriggerTest, AUnitThatATouchDestroysIsNotRememberedAsTouching) {
    const auto trigger = SpawnZone(R"("CircleCollider": {"IsTrigger": true})")->AddComponent<UnitActionTrigger>();
    trigger->Unit = TheHero();
    // The unit disappears in the middle of its own entry, so the trigger must not add it to the
    // touching units afterwards.
    trigger->OnUnitTriggerEnter = [](Unit& unit) { TheBattle().DestroyUnit(unit); };
    Visit(Inside);
    EXPECT_TRUE(TheBattle().Enemies.empty());
    EXPECT_TRUE(trigger->TouchingUnits.empty());
}

TEST_F(UnitTriggerTest, AUnitConditionFiltersColliders) {
    const auto filter = Parse<OnTriggerEnterExitUnitCondition>("{}");
    Collider& hero = *TheHero().Transform->GetCollider();
    EXPECT_TRUE(filter->IsMet(hero));
    // Without an inner condition it is enough that the collider belongs to a unit, which this
    // plain body does not.
    EXPECT_FALSE(filter->IsMet(*Spawn(R"({"PhysicsBody": {}, "BoxCollider": {}})")->GetComponent<Collider>()));

    filter->Condition = New<Scripted::Condition>([](Unit& unit) { return unit.IsEnemy; });
    EXPECT_FALSE(filter->IsMet(hero));
    EXPECT_TRUE(filter->IsMet(*Visitor->Transform->GetCollider()));
}

TEST_F(UnitTriggerTest, ACapsuleIsMeasuredInTheWorldWhateverWayItFaces) {
    const auto body = Spawn(R"({"Scale": [-2, 1, 1], "CapsuleCollider": {"Size": [0.5, 3], "Offset": [1, 0]}})");
    const auto capsule = body->GetComponent<CapsuleCollider>();
    CollidersGeometryCache geometry;
    geometry.UpdateHitTrigger(capsule.Get(), body->GetTransform());
    // The scale of -2 counts by its size. The width is 0.5 * 2 = 1, so the radius is 0.5. The
    // offset is 1 * 2 = 2, and the end centres lie 1.5 - 0.5 = 1 above and below it.
    EXPECT_EQ(geometry.HitRadius, 0.5f);
    EXPECT_EQ(geometry.HitOffsetA, Vector2(2, -1));
    EXPECT_EQ(geometry.HitOffsetB, Vector2(2, 1));

    capsule->SetDirection(CapsuleDirection::Horizontal);
    geometry.UpdateHitTrigger(capsule.Get(), body->GetTransform());
    // Lying down, the radius is half the height of 3. The width of 1 is less than the diameter, so
    // no straight part remains and both ends coincide.
    EXPECT_EQ(geometry.HitRadius, 1.5f);
    EXPECT_EQ(geometry.HitOffsetA, geometry.HitOffsetB);
}

}
}
