/*
 * Checks the battle's on-screen controls: pausing and the countdown that follows, the speed
 * button, the wave timer, the feature lists and the revive panel. Cases start a battle with its
 * HUD or show a single panel, act through the widgets' own methods, and compare the visible texts,
 * which the fixture joins with a bar sign. Pause and speed both act on the shared TimeController,
 * so these cases check the clock as well as the widgets.
 */
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/hud/ArenaFeaturesListUI.h"
#include "battle/runtime/hud/BattleCompletedReviveUI.h"
#include "battle/runtime/hud/BattlePauseButton.h"
#include "battle/runtime/hud/BattlePauseUI.h"
#include "battle/runtime/hud/BattleTimerCountdownUI.h"
#include "battle/runtime/hud/BattleTimescaleButton.h"
#include "battle/runtime/hud/BattleUnpauseTimerCountdownUI.h"
#include "battle/runtime/hud/FeatureIconsListUI.h"
#include "battle/runtime/hud/HudTest.h"
#include "core/services/TimeController.h"
#include "engine/storage/Preferences.h"
#include "presentation/widgets/Button.h"

namespace game {
namespace {

using BattleUITest = HudTest;

bool IsPaused() {
    return TimeController::Instance().IsPaused();
}

TEST_F(BattleUITest, ThePauseHoldsUntilTheCountdownSaysGo) {
    StartWithHud();
    BattleUI& ui = *BattleUI::Instance;
    ui.Pause();
    const Handle<BattlePauseUI> screen = ui.BattlePauseUI;
    ui.Pause();
    // A second pause must keep the open screen instead of putting another on top.
    EXPECT_EQ(ui.BattlePauseUI, screen);
    Step();
    const float pausedAt = TheBattle().Time;

    screen->Close();
    std::vector<std::string> shown;
    // The handle turns false when the countdown is gone, which ends the loop. Steps go on during
    // the pause, so the countdown can advance while the battle's time stands still.
    while (ui.UnpauseTimerUI) {
        const std::string text = Texts(*ui.UnpauseTimerUI);
        EXPECT_EQ(IsPaused(), text != "Go!");
        if (shown.empty() || shown.back() != text) {
            // Checked just when a text first appears, since the battle runs again while "Go!"
            // remains on screen.
            EXPECT_EQ(TheBattle().Time, pausedAt);
            shown.push_back(text);
        }
        Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "Go!"}));
    EXPECT_GT(TheBattle().Time, pausedAt);
}

TEST_F(BattleUITest, APauseDuringTheCountdownStartsItAnew) {
    StartWithHud();
    BattleUI& ui = *BattleUI::Instance;
    ui.Pause();
    ui.BattlePauseUI->Close();
    // Gets the countdown under way before the next pause interrupts it.
    Step(70);
    const Handle<BattleUnpauseTimerCountdownUI> first = ui.UnpauseTimerUI;
    ui.Pause();
    // Gives the first countdown time to lift the pause if it were still running.
    Step(300);
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsPaused());

    ui.BattlePauseUI->Close();
    // The new countdown begins at 3 instead of going on from where the first was cut off.
    EXPECT_EQ(Texts(*ui.UnpauseTimerUI), "3");
}

TEST_F(BattleUITest, ALossKeepsThePanelsAndAWinHidesThem) {
    Settings->Drop.MainChainLevel = 2;
    StartWithHud();
    Kill(TheHero());
    ASSERT_TRUE(StepUntil([] { return TheStats().Result == BattleStats::Results::Lose; }));
    EXPECT_TRUE(IsShown(Find<BattlePauseButton>()));

    // The revive takes the battle out of its loss, so that the same battle can then be won.
    TheBattle().Revive();
    TheBattle().Win();
    EXPECT_FALSE(IsShown(Find<BattlePauseButton>()));
}

TEST_F(BattleUITest, TheCheatPanelFollowsItsPreferenceAndAnUnknownAnchorIsTheRoot) {
    // Set before the HUD is built, so that the panel finds it there.
    Preferences::SetInt("ShowBattleCheatPanel", 1);
    StartWithHud();
    EXPECT_TRUE(BattleUI::Instance->IsCheatPanelActive());
    EXPECT_EQ(BattleUI::Instance->GetPivot(BattleUI::Anchors::None).Get(), &Hud->GetTransform());
}

TEST_F(BattleUITest, TheWaveTimerRoundsUp) {
    StartWithHud();
    BattleTimerCountdownUI::SetCountdownTimer(65.2f);
    Step();
    // 65.2 seconds are shown as 66, so the timer doesn't reach zero while time is left.
    EXPECT_EQ(Texts(*BattleTimerCountdownUI::Instance), "01:06");
}

TEST_F(BattleUITest, TheSpeedButtonCyclesAndGivesTheClockBack) {
    StartWithHud(BattleType::Archer);
    const Handle<BattleTimescaleButton> button = Find<BattleTimescaleButton>();
    // The first entry names its type, and the braced ones take theirs from it. The fourth tap
    // shows that the cycle starts over, and leaves the speed at 1.5 for the check after the HUD is
    // destroyed.
    for (const auto& [text, scale] : {std::pair("x1.5", 1.5f), {"x2", 2.0f}, {"x1", 1.0f}, {"x1.5", 1.5f}}) {
        button->OnTap();
        EXPECT_EQ(Texts(*button), text);
        EXPECT_EQ(TimeController::Instance().TimeScale(), scale);
    }
    DestroyImmediate(Hud);
    // The time scale is shared and outlives the HUD, so the button has to restore it when it goes.
    EXPECT_EQ(TimeController::Instance().TimeScale(), 1.0f);
}

TEST_F(BattleUITest, FeatureListsSkipHiddenAndRepeatedOnes) {
    Battle::Config->AllArenaFeatures = Parse<AllArenaFeaturesConfig>(R"({"Backgrounds": ["UI/Tiles/Rare"]})");
    for (const char* json :
         {R"({"Description": "common.yes", "Icon": "Icons/Gold"})",
          R"({"Description": "common.yes", "Icon": "Icons/Burn"})",
          R"({"Description": "common.no", "Icon": "Icons/Gold"})",
          R"({"Description": "common.ok", "Icon": "Icons/Bomb", "HideFeatureInLevelStart": true})"}) {
        Settings->Features->AppliedFeatures.push_back(Parse<ArenaFeatureConfig>(json));
    }
    Settings->Drop.MainChainLevel = 2;
    StartWithHud();
    // This list drops repeated icons: the third feature has the first one's icon, and the fourth
    // is hidden. The two left have the same description.
    EXPECT_EQ(Texts(*Find<FeatureIconsListUI>()), "Yes|Yes");

    const auto list = Show("ArenaFeatures")->GetComponent<ArenaFeaturesListUI>();
    EXPECT_EQ(list->SetTo(*Settings), 2);
    // This list drops repeated descriptions instead, so the second feature goes and the third
    // stays.
    EXPECT_EQ(Texts(*list), "Yes|No");
    EXPECT_EQ(list->SetTo(*New<ArenaConfig>()), 0);
    // With nothing to list, the whole list is hidden.
    EXPECT_FALSE(IsShown(list));
}

TEST_F(BattleUITest, AnAdvertRevivesOnlyOnce) {
    Battle::Config->HeroRevivePrice = {15};
    StartBattle();
    EXPECT_EQ(Texts(*Show("RevivePanel")), "Free|15");
    // Marks the free revive as used; a newly shown panel then offers the paid one alone.
    TheStats().ReviveByAds = true;
    EXPECT_EQ(Texts(*Show("RevivePanel")), "15");
}

}
}
