/*
 * Checks the health displays: bars for the hero, a single unit, a boss with its escort and a
 * group, and the red screen at low health. Each case binds a bar to its units or config, changes
 * health through hits and heals, and reads the text or the slider. Boss and group bars also count
 * units that are expected but haven't appeared, so their maximum is known from the start. The low
 * health service is checked without a bar, by the ratio it holds.
 */
#include "battle/runtime/hud/BossHealthUI.h"
#include "battle/runtime/hud/HeroHealthUI.h"
#include "battle/runtime/hud/HeroLowHpScreenFx.h"
#include "battle/runtime/hud/HudTest.h"
#include "battle/runtime/hud/MultipleUnitHealthUI.h"
#include "battle/runtime/hud/UnitHealthUI.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/unit/LowHpService.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

using HealthBarsTest = HudTest;

// Gives the current value first and the maximum second, so that one comparison covers both.
std::pair<float, float> Reading(const Handle<Slider>& slider) {
    return {slider->Value(), slider->MaxValue()};
}

TEST_F(HealthBarsTest, FiguresRoundUpAndStopAtZero) {
    StartBattle();
    const auto heroBar = Show("HeroBars")->GetComponent<HeroHealthUI>();
    heroBar->Init(TheHero());
    Hit(TheHero(), 87.8f);
    // 12.2 health is left and is rounded up, so a living hero isn't shown with 0.
    EXPECT_EQ(Texts(*heroBar), "13");

    Unit& enemy = SpawnEnemy({5.0f, 0.0f});
    const auto bar = Show("UnitHealth")->GetComponent<UnitHealthUI>();
    bar->Init(enemy);
    Step();
    // An unhurt unit's bar stays hidden until the first hit.
    EXPECT_FALSE(IsShown(bar->Holder));
    Hit(enemy, 35.0f);
    // The hit of 35 exceeds the unit's 30 health; text and slider stop at 0 instead of showing -5.
    EXPECT_EQ(Texts(*bar), "0");
    EXPECT_EQ(Reading(bar->HealthSlider), std::pair(0.0f, 30.0f));
}

TEST_F(HealthBarsTest, AmongPlayersTheHeroBarShowsOnlyAName) {
    StartWithHud(BattleType::Pvp);
    TheBattle().HeroNames[TheHero()] = "Marla";
    const auto bar = Show("HeroBars")->GetComponent<HeroHealthUI>();
    bar->Init(TheHero());
    EXPECT_EQ(Texts(*bar), "Marla");
    EXPECT_FALSE(IsShown(bar->UltimateContainer));
}

TEST_F(HealthBarsTest, ABarWithoutAUnitSaysSo) {
    Show("UnitHealth");
    // The bar was never given a unit, and running it has to report both errors.
    Step();
    EXPECT_TRUE(TakeError("Unit Health not initialized!"));
    EXPECT_TRUE(TakeError("Unit not found"));
}

TEST_F(HealthBarsTest, ABossBarCountsItsEscortBeforeAndAfterItAppears) {
    StartWithHud();
    const EnemyConfigRef escort("Tests/Battle/Dummy");
    Unit& boss = SpawnEnemy({5.0f, 0.0f}, R"({"Stats": {"Health": 1000}})");
    BattleUI::AddBossHealthUI(boss, {}, {escort, escort, EnemyConfigRef()});
    const Handle<BossHealthUI> bar = BattleUI::Instance->GetHealthUI(0);
    Hit(boss, 300.0f);
    // The boss has 700 of 1000 left, and two escorts yet to come add 30 each to both figures. The
    // empty reference adds nothing.
    EXPECT_EQ(Reading(bar->Slider), std::pair(760.0f, 1060.0f));

    // One unit more than the two expected: the third must not raise the maximum or change the
    // value.
    for (int i = 0; i < 3; ++i) {
        Hit(*TheBattle().CreateUnit(*escort.Get(), {-5.0f, 0.0f}), 100.0f);
        Step(100);
    }
    EXPECT_TRUE(bar->IsAllUnitsAdded());
    // The escorts are dead, so their 60 is gone from the value but stays in the maximum.
    EXPECT_EQ(Reading(bar->Slider), std::pair(700.0f, 1060.0f));

    // Another boss gets a bar of its own beside the first.
    BattleUI::AddBossHealthUI(SpawnEnemy({0.0f, 5.0f}), {}, {});
    EXPECT_EQ(BattleUI::Instance->GetBossHealthUICount(), 2);
}

TEST_F(HealthBarsTest, AGroupBarTakesAsManyOfAKindAsItExpects) {
    StartBattle();
    const Ref<EnemyConfig> kind = MakeEnemy(R"({"Stats": {"Health": 100}})");
    const auto bar = Show("GroupHealth")->GetComponent<MultipleUnitHealthUI>();
    bar->Add(kind);
    // The same figures but another config object, so it counts as a different kind.
    bar->Add(MakeEnemy(R"({"Stats": {"Health": 100}})"));
    bar->Add(Ref<EnemyConfig>());
    EXPECT_EQ(Texts(*bar), "200");
    for (int i = 0; i < 2; ++i) {
        Unit& unit = *TheBattle().CreateUnit(*kind, {5.0f, 0.0f});
        bar->Add(unit);
        Hit(unit, 30.0f);
    }
    // The first unit fills the one place of its kind and brings it to 70; with the other kind's
    // 100 that makes 170. The second unit finds no place, so its hit doesn't show.
    EXPECT_EQ(Texts(*bar), "170");
    EXPECT_EQ(Reading(bar->HealthSlider), std::pair(170.0f, 200.0f));
}

TEST_F(HealthBarsTest, TheLowestRatioOutlastsItsUnitUntilTheNextChange) {
    StartBattle();
    LowHpService& service = *TheBattle().LowHpService;
    Unit& enemy = SpawnEnemy({5.0f, 0.0f});
    service.TrackUnit(enemy);
    Hit(enemy, 15.0f);
    Hit(TheHero(), 20.0f);
    // The enemy is at 15 of 30 and the hero at 80 of 100; the lower ratio counts.
    EXPECT_FLOAT_EQ(service.LowHpPercent, 0.5f);

    TheBattle().DestroyUnit(enemy);
    // Removing the unit doesn't recompute the ratio. The hero's heal does, and gives 90 of 100.
    EXPECT_FLOAT_EQ(service.LowHpPercent, 0.5f);
    TheHero().Health->Heal(10.0f);
    EXPECT_FLOAT_EQ(service.LowHpPercent, 0.9f);
}

TEST_F(HealthBarsTest, TheScreenReddensWithinItsRange) {
    StartWithHud();
    HeroLowHpScreenFx& effect = *Find<HeroLowHpScreenFx>();
    effect.HealthPercent = {0.1f, 0.3f};
    EXPECT_FALSE(IsShown(effect.Fx));
    Hit(TheHero(), 80.0f);
    EXPECT_TRUE(IsShown(effect.Fx));
    // A health of 0.2 lies halfway between 0.1 and 0.3, so the curve is read at 0.5.
    EXPECT_NEAR(effect.Fx->GetColor().A, effect.Alpha.Evaluate(0.5f), 1e-4f);
    TheHero().Health->Heal(50.0f);
    // At 0.7 the health is above the range again, and the effect goes away.
    EXPECT_FALSE(IsShown(effect.Fx));
}

}
}
