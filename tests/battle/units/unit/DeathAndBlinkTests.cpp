/*
 * Kills, blinks and pools units in a running battle, then looks at what is left on their material
 * and in the list of dead units. The helpers read the shader values of the view's first sprite
 * renderer, so the tests judge the picture and not the state of the effect. The deaths are chosen
 * by the DeathFx entry of the enemy's JSON.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/BlinkEffect.h"
#include "battle/units/unit/IUnitDeath.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

using DeathAndBlinkTest = BattleTest;

const Material& LookOf(const Unit& unit) {
    return unit.Transform->View->SpriteRenderers.at(0)->CurrentMaterial();
}

// The alpha of the blink colour serves as the strength of the flash: 0 is none and 1 is full.
float FlashOf(const Unit& unit) {
    return LookOf(unit).GetColor("_BlinkColor").A;
}

TEST_F(DeathAndBlinkTest, AnEmptyDeathOffersTheUnitForReuseOnlyWhenAsked) {
    StartBattle();
    for (const bool reuse : {false, true}) {
        const std::string flag = reuse ? "true" : "false";
        // Each pass makes its own enemy config, so a unit left over from the other flag cannot be
        // mistaken for a reused one.
        const auto kind = MakeEnemy(R"({"DeathFx": {"$type": "EmptyDeath", "CallOnReturnToPool": )" + flag + "}}");
        const Ref<Unit> unit = TheBattle().CreateUnit(*kind, {5, 0});
        Kill(*unit);
        Step();
        EXPECT_TRUE(TheBattle().DeadUnits.empty());
        EXPECT_EQ(TheBattle().CreateUnit(*kind, {-5, 0}) == unit, reuse);
    }
}

TEST_F(DeathAndBlinkTest, TheOldestIdleDeathIsReused) {
    StartBattle();
    const auto killOne = [] {
        Kill(SpawnEnemy({5, 0}));
        Step(2);
        return TheBattle().DeadUnits.back()->View()->GetSceneObject().Name();
    };
    EXPECT_EQ(killOne(), "DeathUnit1");
    // The first death is still playing two steps after its kill, so the second needs another
    // object. After a second both are idle and the first is taken again.
    EXPECT_EQ(killOne(), "DeathUnit2");
    StepSeconds(1);
    EXPECT_EQ(killOne(), "DeathUnit1");
}

TEST_F(DeathAndBlinkTest, ABossDissolvesWhereItFellAndGetsItsViewBack) {
    BattleConfig::EffectsConfig& effects = Battle::Config->Effects;
    effects.BossDeathTime = 2;
    effects.BossDeathBlinkTime = 3;
    effects.BossDeathBlink = Curve::Linear(0, 0, 1, 1);
    StartBattle();
    Unit& boss = SpawnEnemy({5, 1}, R"({"DeathFx": {"$type": "DefaultBossDeath"}})");
    const Transform& view = boss.Transform->View->GetTransform();
    Kill(boss);
    StepSeconds(1);

    // The view can be active under an inactive body only if it has been detached from it, which is
    // why its parent is checked again after the death.
    EXPECT_TRUE(view.GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(boss.Transform->Body->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(view.Position2D().IsNear({5, 1}));
    // One of the two seconds of BossDeathTime has passed, so the dissolve is half done.
    EXPECT_NEAR(LookOf(boss).GetFloat("_DissolveAmount"), 0.5f, 0.02f);
    EXPECT_NEAR(FlashOf(boss), 0.5f, 0.02f);
    EXPECT_FALSE(TheBattle().LastBossDeath);

    StepSeconds(1.1f);
    EXPECT_TRUE(TheBattle().DeadUnits.empty());
    EXPECT_TRUE(view.IsChildOf(boss.Transform->Body->GetTransform()));
    EXPECT_EQ(LookOf(boss).GetFloat("_DissolveAmount"), 0);
    EXPECT_EQ(FlashOf(boss), 0);
}

TEST_F(DeathAndBlinkTest, AnAnimatedDeathCountsAsThatOfABoss) {
    StartBattle();
    Kill(SpawnEnemy({5, 0}, R"({"DeathFx": {"$type": "WithAnimation", "Time": 0.2}})"));
    Step();
    EXPECT_TRUE(TheBattle().LastBossDeath);
    EXPECT_TRUE(StepUntil([] { return TheBattle().DeadUnits.empty(); }));
}

TEST_F(DeathAndBlinkTest, AnAnimatedDeathDoesNotKeepTheColourOfABlink) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0}, R"({"DeathFx": {"$type": "WithAnimation", "Time": 2}})");
    ApplyAction(R"("Blink")", unit);
    // An assertion, because a unit that had not begun to flash would pass the final check for no
    // reason.
    ASSERT_TRUE(StepUntil([&] { return FlashOf(unit) > 0.0f; }));
    Kill(unit);
    StepSeconds(0.5f);
    EXPECT_EQ(FlashOf(unit), 0.0f);
}

TEST_F(DeathAndBlinkTest, ABlinkEasesInHoldsAndEasesOut) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    const auto blink = New<BlinkEffect>(unit, BlinkSettings{Color::Red, 0.2f, 0.2f, 0.2f, Ease::Linear, Ease::Linear});

    blink->Blink(false);
    StepSeconds(0.1f);
    // The tolerance covers one step: 0.02 of the 0.2 seconds of easing is 0.1 of the flash.
    EXPECT_NEAR(FlashOf(unit), 0.5f, 0.11f);
    // A second call during a blink must not restart it. The flash is half gone at 0.5 seconds from
    // the first call; a restart would still be holding it at full strength then.
    blink->Blink(false);
    StepSeconds(0.2f);
    EXPECT_EQ(FlashOf(unit), 1);
    StepSeconds(0.2f);
    EXPECT_NEAR(FlashOf(unit), 0.5f, 0.11f);
    StepSeconds(0.2f);
    EXPECT_EQ(FlashOf(unit), 0);

    blink->Blink(false);
    StepSeconds(0.3f);
    EXPECT_EQ(FlashOf(unit), 1);
    blink->Blink(true);
    // No step runs in between, so the call itself has to clear the colour.
    EXPECT_EQ(FlashOf(unit), 0);
}

TEST_F(DeathAndBlinkTest, AUnitThatIsPooledInTheMiddleOfABlinkLosesTheColour) {
    StartBattle();
    Unit& unit = SpawnEnemy({5, 0});
    Step();
    Hit(unit, 1);
    Step(2);
    EXPECT_EQ(FlashOf(unit), 1);
    TheBattle().DestroyUnit(unit);
    // Read without another step: the colour must be gone as soon as the unit is given back, or its
    // next use would start tinted.
    EXPECT_EQ(FlashOf(unit), 0);
}

}
}
