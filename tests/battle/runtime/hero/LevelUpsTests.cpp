/*
 * Checks two ways of growing during a battle: skills bought with experience, and level-ups earned
 * by collecting energy, along with the bar and tokens that show the latter. The fixture sets the
 * energy thresholds before any battle starts, and each case then starts its own, so that it can
 * first choose a mode or a meta handler. Purchases and energy are checked by their remaining
 * amounts; the token case listens to the level-up events and records their order as text.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/CountingAction.h"
#include "battle/runtime/hero/ArcherBattleLevelUps.h"
#include "battle/runtime/hero/ArcherBattleSkillConfig.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/runtime/hero/RollbackLevelUpInBattleUI.h"
#include "battle/runtime/hero/RollbackLevelUpsUI.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {

struct MetaWithSkill final : IMetaHandler {
    Ref<ArcherBattleSkillConfig> Skill;

    Ref<ArcherBattleSkillConfig> GetArcherExperienceBattleSkill() override { return Skill; }
};

class LevelUpsTest : public BattleTest {
protected:
    LevelUpsTest() {
        // The first level-up costs 10 and the second 20. The last figure also serves for those
        // after it.
        Battle::Config->RollbackLevelUps = Parse<RollbackLevelUpsConfig>(R"({"ItemsToCollect": [10, 20]})");
    }

    // Builds the bar under a canvas and returns a handle, which turns false if the bar destroys
    // itself.
    static Handle<RollbackLevelUpsUI> ShowBar() {
        return Spawn(R"({"Rect": "Fill", "Canvas": {}, "Children": [{"Template": "Battle/RollbackLevelUps"}]})")
            ->GetComponentInChildren<RollbackLevelUpsUI>();
    }
};

TEST_F(LevelUpsTest, ASkillGrowsDearerUpToItsHighestLevel) {
    ArcherBattleLevelUps& levelUps = *StartBattle().ArcherLevelUps;
    const auto skill = Parse<ArcherBattleSkillConfig>(
        R"({"CurrentValue": 1, "BonusValue": 4, "UpgradePrice": {"A": 10, "B": 5, "C": 20}, "MaxLevel": 3})");
    const auto init = New<CountingAction>();
    const auto upgraded = New<CountingAction>();
    skill->InitAction = init;
    skill->UpgradedAction = upgraded;
    // One short of the first price, so nothing is bought and the skill's value stays 0.
    levelUps.Experience = 19;
    levelUps.UpgradeSkill(*skill);
    EXPECT_EQ(levelUps.GetSkillValue(*skill), 0);

    levelUps.Experience = 1000;
    // The price is A * n * n + B * n + C for the current level n: 20, then 10 + 5 + 20 = 35, then
    // 40 + 10 + 20 = 70. The fourth call is at the highest level and costs nothing.
    for (const float left : {980, 945, 875, 875}) {
        levelUps.UpgradeSkill(*skill);
        EXPECT_EQ(levelUps.Experience, left);
    }
    EXPECT_EQ(init->Count, 1);
    // The init action runs at the first purchase alone, the upgraded action at each of the three,
    // the first included.
    EXPECT_EQ(upgraded->Count, 3);
    EXPECT_EQ(levelUps.GetSkillValue(*skill), 4);
}

TEST_F(LevelUpsTest, TheExperienceSkillMultipliesAndANegativePricePaysNothing) {
    const auto meta = New<MetaWithSkill>();
    meta->Skill = Parse<ArcherBattleSkillConfig>(R"({"CurrentValue": 1.5, "UpgradePrice": {"C": -5}})");
    Battle::Config->Meta = meta;
    ArcherBattleLevelUps& levelUps = *StartBattle().ArcherLevelUps;
    levelUps.UpgradeSkill(*meta->Skill);
    levelUps.AddExperience(10, true);
    levelUps.AddExperience(10, false);
    EXPECT_EQ(levelUps.GetSkillLevel(*meta->Skill), 1);
    // Only the first gain is multiplied: 10 * 1.5 + 10 = 25. Had the price of -5 been paid out as
    // a gift, the total would be 30.
    EXPECT_EQ(levelUps.Experience, 25);
}

TEST_F(LevelUpsTest, EnergyEarnsOneLevelUpAtATimeAndTheSurplusStays) {
    BattleRollbackChainLevelUps& levelUps = *StartBattle().RollbackChainLevelUps;
    levelUps.AddCollected(25);
    // Of the 25, 10 pay for the first level-up; the other 15 are three quarters of the next 20.
    EXPECT_EQ(levelUps.CollectedProgress(), 0.75f);
    levelUps.AddCollected(50);
    EXPECT_EQ(levelUps.CollectedLevelUpsCount, 2);
    // 15 + 50 - 20 = 45. That would pay for more level-ups, but one call earns one at most, and
    // the progress is capped at 1.
    EXPECT_EQ(levelUps.CollectedCount, 45);
    EXPECT_EQ(levelUps.CollectedProgress(), 1);
    EXPECT_EQ(TheStats().RollbackChainEnergyCollected, 75);
}

TEST_F(LevelUpsTest, TokensAreRevealedAndFlyHomeOneAfterAnother) {
    Settings->BattleType = BattleType::Chain;
    BattleRollbackChainLevelUps& levelUps = *StartBattle().RollbackChainLevelUps;
    const Handle<RollbackLevelUpsUI> bar = ShowBar();
    std::string story;
    levelUps.OnLevelUpRevealStarted.Add([&] { story += "start "; });
    levelUps.OnLevelUpRevealed.Add([&](RollbackLevelUpInBattleUI& token) {
        story += "shown ";
        token.MoveToListEffect.FlyTarget->SetPosition({40, 500, 0});
        token.MoveToList();
    });
    levelUps.OnLevelUpGetToList.Add([&](RollbackLevelUpInBattleUI& token) {
        story += "home ";
        EXPECT_LT(Vector2::Distance(token.GetTransform().Position2D(), {40, 500}), 0.1f);
        // Reports that the token's effect is over; the story shows the second reveal starting
        // after this.
        levelUps.EffectFullyCompleted();
    });
    levelUps.AddCollected(10);
    levelUps.AddCollected(25);
    StepSeconds(4);
    EXPECT_EQ(story, "start shown home start shown home ");
    // The second gain of 25 pays 20 and leaves 5 of the next 20.
    EXPECT_NEAR(bar->ProgressSlider->Value(), 0.25f, 0.01f);
}

TEST_F(LevelUpsTest, OtherModesHaveNoBar) {
    const Handle<RollbackLevelUpsUI> bar = ShowBar();
    StartBattle();
    Step(2);
    EXPECT_FALSE(bar);
}

}

}
