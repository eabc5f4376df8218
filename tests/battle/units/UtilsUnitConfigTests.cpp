/*
 * Places units from a config in a running battle, lets them die or be touched, and reads from a
 * counting action what ran. The fixture starts the battle before the test body, so a test sets
 * actions on the config first and then calls Place. Reuse and touches take simulated time, so the
 * tests step the battle before they check them.
 */
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/UnitOverrides.h"
#include "battle/runtime/spawning/SpawnContext.h"
#include "battle/units/UnitConfigRef.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UtilsUnitConfig.h"
#include "engine/physics/Colliders.h"

namespace game {
namespace {

class Counter final : public IUnitAction {
public:
    int Count = 0;
    Handle<Unit> Owner;

    void Apply(Unit&, const UnitActionContext& context) override {
        ++Count;
        Owner = context.Owner;
    }
};

class UtilsUnitConfigTest : public BattleTest {
protected:
    Ref<UtilsUnitConfig> Trap = Assets::Require<UtilsUnitConfig>("Tests/Weapons/Trap");

    UtilsUnitConfigTest() { StartBattle(); }

    Ref<Unit> Place(Vector2 position, const Ref<SpawnContext>& context = {}) {
        return TheBattle().CreateUnit(*Trap, position, context);
    }
};

TEST_F(UtilsUnitConfigTest, AUnitIsReusedOnlyAfterItsDeathAndWithinItsBattle) {
    const auto deaths = New<Counter>();
    Trap->OnDeathAction = deaths;
    const Ref<Unit> first = Place({5, 0});
    Kill(*first);
    EXPECT_EQ(deaths->Owner, first);
    // A dead unit is not handed out at once. After the half second below it is, with its health
    // back at 40.
    EXPECT_NE(Place({7, 0}), first);

    StepSeconds(0.5f);
    EXPECT_EQ(Place({9, 0}), first);
    EXPECT_EQ(first->Health->Health, 40);
    EXPECT_EQ(first->Transform->Position, (Vector2{9, 0}));
    Kill(*first);
    EXPECT_EQ(deaths->Count, 2);

    StepSeconds(0.5f);
    StartBattle();
    // The unit has been dead long enough for reuse, so getting another one shows that a new battle
    // does not draw on the old one's units.
    EXPECT_NE(Place({9, 0}), first);
}

TEST_F(UtilsUnitConfigTest, AnEnemyThatStaysInTouchIsActedOnOnce) {
    const auto touches = New<Counter>();
    Trap->EnemyTouchAction = touches;
    const Ref<Unit> trap = Place({5, 0});
    const auto touch = trap->Transform->Body->GetTransform().Find("EnemyTouch");
    EXPECT_FLOAT_EQ(touch->GetComponent<CircleCollider>()->Radius(), 0.45f);

    // The touch circle ends at x = 5.45, so the enemy's own body has to bridge the remaining 0.47.
    SpawnEnemy({5.92f, 0});
    Step(10);
    EXPECT_EQ(touches->Count, 1);
    EXPECT_EQ(touches->Owner, trap);
}

TEST_F(UtilsUnitConfigTest, OverridesCountOnlyWhenSwitchedOnAndChooseThePool) {
    const Ref<Unit> plain = Place({5, 0});
    TheBattle().DestroyUnit(*plain);
    StepSeconds(0.5f);

    const auto context = New<SpawnContext>();
    const auto overrides = context->UtilOverrides = New<UtilOverridesConfig>();
    const auto touches = New<Counter>();
    overrides->HealthOverride = true;
    overrides->Health = 7;
    overrides->HeroTouchActionOverride = true;
    overrides->HeroTouchAction = touches;
    // This shares the counter but has no switch turned on here, so a run of it would make the
    // count 2.
    overrides->InitAction = touches;
    const Ref<Unit> changed = Place({0.92f, 0}, context);
    Step(2);
    // The plain unit had its half second to become reusable, so only the overrides keep it from
    // being handed out here.
    EXPECT_NE(changed, plain);
    EXPECT_EQ(changed->Health->Health, 7);
    EXPECT_EQ(touches->Count, 1);
}

TEST_F(UtilsUnitConfigTest, AReferenceGivesOnlyItsOwnKind) {
    EXPECT_FALSE(UtilsUnitConfigRef("Tests/Battle/Dummy").Get());
    UnitConfigRef reference("Tests/Battle/Dummy");
    EXPECT_EQ(reference.EnemyClass(), EnemyClass::Basic);
    // The enemy class was already asked for above, so reading a new path must replace that answer
    // too.
    Assets::Read(reference, Json("Tests/Weapons/Trap"));
    EXPECT_EQ(reference.Get(), Trap);
    EXPECT_EQ(reference.EnemyClass(), EnemyClass::NotAnEnemy);
}

}
}
