/*
 * Follows an ultimate from its collected pieces through the charge bar and the card's reveal to
 * the list in the HUD. Start sets the config, starts the battle and binds a separately spawned bar
 * to the hero. Most tests then add pieces directly and step until the effect is applied or the
 * card has arrived. Both bonuses add one coin, so the coin count tells how many have taken effect.
 */
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/runtime/hud/BattlePauseUI.h"
#include "battle/runtime/hud/BattlePauseUltimateList.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/HudTest.h"
#include "battle/runtime/hud/UltimateInBattleTutorialUI.h"
#include "battle/runtime/hud/UltimateInBattleUI.h"
#include "battle/runtime/hud/UltimateUI.h"
#include "battle/runtime/hud/UltimatesListInBattleUI.h"
#include "core/components/frames/FrameAnimator.h"
#include "engine/scene/Scenes.h"

namespace game {
namespace {

class UltimateUITest : public HudTest {
protected:
    Handle<UltimateUI> Bar;

    void Start(BattleType type = BattleType::Main) {
        // Three pieces fill a charge, so adding 6 gives two ultimates at once. The config is set
        // before the battle starts.
        Battle::Config->Ultimates = Parse<UltimatesConfig>(R"({"ItemsToCollect": [3],
            "RarityBacks": ["UI/Tiles/Rare", "UI/Tiles/Epic", "UI/Tiles/Legendary", "UI/Tiles/Mythic"],
            "CollectBonuses": [
                {"Bonus": {"Icon": "Icons/Gold", "AddAction": {"$type": "HeroActions::AddCoins", "Amount": 1}}},
                {"Bonus": {"Icon": "Icons/Burn", "AddAction": {"$type": "HeroActions::AddCoins", "Amount": 1}}}]})");
        Battle::Config->RollbackLevelUps = Parse<RollbackLevelUpsConfig>(R"({"ItemsToCollect": [10]})");
        StartWithHud(type);
        Bar = Show("HeroBars")->GetComponentInChildren<UltimateUI>();
        Bar->Init(TheHero());
    }

    static BattleUltimate& Ultimate() { return *TheHero().Ultimate; }
    static int Applied() { return TheStats().CoinsCollected(); }
    size_t Listed() const {
        return Find<UltimatesListInBattleUI>()->GetComponentsInChildren<UltimateInBattleUI>().size();
    }
};

TEST_F(UltimateUITest, TheSecondUltimateWaitsForTheFirstToReachTheList) {
    Start();
    Ultimate().AddCollected(6);
    Step();
    EXPECT_EQ(Applied(), 1);
    ASSERT_TRUE(StepUntil([] { return Applied() == 2; }));
    // The second effect is applied while its card is still on the way, so the list stays one
    // behind until the effect flag drops.
    EXPECT_EQ(Listed(), 1u);
    ASSERT_TRUE(StepUntil([] { return !Ultimate().IsUltimateEffectActive; }));
    Step();
    EXPECT_EQ(Listed(), 2u);
    // Counting the children as well shows that no spare object stays under the list.
    EXPECT_EQ(Find<UltimatesListInBattleUI>()->GetTransform().ChildCount(), 2);
}

TEST_F(UltimateUITest, AFullChargeWaitsBetweenWaves) {
    Start();
    TheBattle().WaveCompleted = true;
    Ultimate().AddCollected(3);
    // A completed wave holds the ultimate back but not the bar, which stays full. The effect comes
    // on the first step after the wave flag is cleared.
    StepSeconds(2.0f);
    EXPECT_EQ(Applied(), 0);
    EXPECT_NEAR(Bar->ProgressSlider->Value(), 1.0f, 0.01f);
    TheBattle().WaveCompleted = false;
    Step();
    EXPECT_EQ(Applied(), 1);
}

TEST_F(UltimateUITest, ACardReachesTheListEvenIfItsHeroIsHiddenMeanwhile) {
    Start();
    Ultimate().AddCollected(3);
    Step(5);
    // The bar goes inactive while the effect is still running, so the flag has to drop without the
    // bar being shown.
    Bar->SetActive(false);
    EXPECT_TRUE(StepUntil([] { return !Ultimate().IsUltimateEffectActive; }));
}

TEST_F(UltimateUITest, ARarityWithoutABackgroundStillTakesEffect) {
    Start();
    Ultimate().Config->RarityBacks.clear();
    Ultimate().AddCollected(6);
    EXPECT_TRUE(StepUntil([] { return Applied() == 2; }));
}

TEST_F(UltimateUITest, TheChainHasNoBar) {
    Start(BattleType::Chain);
    Ultimate().AddCollected(3);
    Step(2);
    // Start has already called Init through Bar, so an empty handle here means the bar was removed
    // during that call or since.
    EXPECT_FALSE(Bar);
    EXPECT_EQ(Applied(), 0);
}

TEST_F(UltimateUITest, TheTutorialHoldsTheSecondStageBack) {
    Start();
    Ultimate().ShowNextCollectedTutorial = true;
    Ultimate().AddCollected(3);
    Step(2);
    const auto tutorial = Scenes::FindComponent<UltimateInBattleTutorialUI>();
    // This first Close comes too early and has no lasting effect: 300 steps later the tutorial
    // still exists, and the card has finished the first stage of its reveal.
    tutorial->Close();
    Step(300);
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(Bar->GetComponentInChildren<UltimateInBattleUI>()->RevealFirstWasCompleted);

    tutorial->Close();
    EXPECT_TRUE(StepUntil([&] { return Listed() == 1; }));
    EXPECT_FALSE(Ultimate().ShowNextCollectedTutorial);
}

TEST_F(UltimateUITest, RarityChoosesTheEffects) {
    Start();
    UltimateBonus& bonus = *Ultimate().Config->CollectBonuses[0].Bonus;
    const auto card = Show("UltimateCard")->GetComponent<UltimateInBattleUI>();
    for (const auto& [rarity, state, rays, flame] : {std::tuple(UltimateRarity::Mythic, "MythicReveal", true, true),
                                                     {UltimateRarity::Legendary, "LegendaryReveal", true, false},
                                                     {UltimateRarity::Epic, "EpicReveal", false, false}}) {
        // The same card is set again for each rarity, so rays or a flame left over from the rarity
        // before would show up here.
        bonus.Rarity = rarity;
        card->SetTo(Ultimate(), bonus, false);
        EXPECT_EQ(card->RevealAnimation->StartState, state);
        EXPECT_EQ(card->RotationAnimation->IsActiveSelf(), rays);
        EXPECT_EQ(card->Flame->IsActiveSelf(), flame);
    }
    bonus.Rarity = static_cast<UltimateRarity>(4);
    EXPECT_ANY_THROW(card->SetTo(Ultimate(), bonus, false));
}

TEST_F(UltimateUITest, ThePauseScreenListsThemOrHidesItsPanel) {
    Start();
    EXPECT_FALSE(IsShown(Show("Pause")->GetComponent<BattlePauseUltimateList>()->Panel));
    // The same bonus twice gives two cards: duplicates are not merged.
    Ultimate().CollectedUltimates.assign(2, Ultimate().Config->CollectBonuses[0].Bonus);
    EXPECT_EQ(Show("Pause")->GetComponentsInChildren<UltimateInBattleUI>().size(), 2u);
}

}
}
