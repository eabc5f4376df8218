/*
 * Checks how the battle's screen elements follow the units they belong to. Marks are counted
 * before and after two actions on an enemy, and a boss bar is read after a hit. Both tests call
 * StartWithHud first, since they then read the shared instances of the screen elements.
 */
#include "battle/runtime/hud/BossHealthUI.h"
#include "battle/runtime/hud/HudTest.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"

namespace game {

namespace {

using HudActionsTest = HudTest;

TEST_F(HudActionsTest, AMarkGoesWithItsUnitUnlessItIsToStay) {
    const char* lasting = R"({"$type": "UnitActions::AddMarkForUnit", "DoNotRemoveMarkAfterDeath": true})";
    const struct {
        const char* First;
        const char* Then;
        size_t MarksAdded;
    } cases[] = {
        {R"("AddMarkForUnit")", R"("Empty")", 1}, {R"("AddMarkForUnit")", R"("RemoveMarkForUnit")", 0},
        {R"("AddMarkForUnit")", R"("Kill")", 0},  {R"("AddMarkForUnit")", R"("DestroyUnit")", 0},
        {R"("Kill")", R"("AddMarkForUnit")", 0},  {lasting, R"("Kill")", 1},
    };
    StartWithHud();
    for (const auto& [first, then, marksAdded] : cases) {
        // Earlier rows can leave marks behind, so each row counts from what is already there.
        const size_t before = MarksOnScreenUI::Instance->Marks.size();
        Unit& enemy = SpawnEnemy({15, 0});
        ApplyAction(first, enemy);
        ApplyAction(then, enemy);
        StepSeconds(1.5f);
        EXPECT_EQ(MarksOnScreenUI::Instance->Marks.size(), before + marksAdded) << first << then;
    }
}

TEST_F(HudActionsTest, ABossBarCountsTheExtraEnemies) {
    StartWithHud();
    Unit& boss = SpawnEnemy({5, 0}, R"({"Stats": {"Health": 1000}})");
    // The bar sums the boss's 1000 and the extra enemy's 30, so a hit of 300 leaves 700 + 30.
    ApplyAction(R"({"$type": "UnitActions::CreateBossHealthUI", "ExtraEnemies": ["Tests/Battle/Dummy"]})", boss);
    Hit(boss, 300);
    const Handle<Slider> slider = BattleUI::Instance->GetHealthUI(0)->Slider;
    EXPECT_EQ(slider->Value(), 730);
    EXPECT_EQ(slider->MaxValue(), 1030);
}

}

}
