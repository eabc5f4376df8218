/*
 * Decides, once in the screen's life, how the menu's background battle opens after the last
 * battle. WhenStarted and later refreshes lead to TryCreateBattle, which chooses between a plain
 * start, a walk to the next marker and a change of segment. Each way unlocks the popups in the
 * end; the two effects do so through AfterEffect, which also gives the input back.
 */
#include "meta/menu/MainScreen.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/menu/BattleLauncherMainMenu.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(MainScreen, RefreshableUI) {
    FIELD(BattleLauncherMainMenu);
    FIELD(InputBlock);
}

void MainScreen::Refresh() {
    // Refreshes before WhenStarted are ignored, so the battle is not built before the popups are
    // registered.
    if (IsMainScreenStarted) {
        TryCreateBattle();
    }
}

void MainScreen::TryCreateBattle() {
    if (IsBattleCreated || UI::PopupsCount() >= 1) {
        return;
    }
    // Set before the work, so that a refresh arriving during it does not build a second battle.
    IsBattleCreated = true;
    const int level = MainChainLevels::Level();
    const MainMenuBattleConfig::Segment segment = BattleLauncherMainMenu::Config().GetSegmentFor(level);
    const Ref<BattleResult>& result = Game::LastBattleResult();
    const Ref<ReceivedRewards> rewards = result ? result->RewardsToShow : nullptr;
    const bool hasRewards = rewards && !rewards->GetList().empty();
    const bool wonMainBattle =
        result && result->Type == BattleType::Main && result->Results == BattleStats::Results::Win;
    // The win opened a new stretch: with five levels each, winning level 5 leads to level 6, the
    // first of 6 to 10. Without rewards such a win falls through to the plain start.
    if (wonMainBattle && hasRewards && level == segment.FirstLevel) {
        StartSegmentChange(level, rewards);
        return;
    }
    if (wonMainBattle && level != segment.FirstLevel) {
        StartLevelChange(level, segment, rewards, hasRewards);
        return;
    }
    StartPlain(level, segment, rewards);
}

void MainScreen::StartPlain(int level, const MainMenuBattleConfig::Segment& segment,
                            const Ref<ReceivedRewards>& rewards) {
    BattleLauncherMainMenu->CreateBattle(level, segment, 1);
    BattleLauncherMainMenu->InitializeHeroShouts();
    UI::UnlockShowPopups();
    UI::ShowRewards(rewards.Get());
}

/// The hero walks on to the marker of the new level; the rewards show on the way, and the screen is held meanwhile.
void MainScreen::StartLevelChange(int level, const MainMenuBattleConfig::Segment& segment,
                                  const Ref<ReceivedRewards>& rewards, bool hasRewards) {
    BattleLauncherMainMenu->CreateBattle(level, segment, 1);
    if (hasRewards) {
        InputBlock->SetActive(true);
    } else {
        // With nothing to collect, popups may show during the walk; AfterEffect unlocks them once
        // more at its end.
        UI::UnlockShowPopups();
    }
    // A handle is captured because the screen may be destroyed while the hero walks, and the
    // callback then does nothing.
    BattleLauncherMainMenu->PlayLevelChangeEffect(rewards, [screen = Handle<MainScreen>(this)] {
        if (screen) {
            screen->AfterEffect();
        }
    });
}

/// The finished segment shows first, with its last level as the current one; the new one is built after its chest.
void MainScreen::StartSegmentChange(int level, const Ref<ReceivedRewards>& rewards) {
    // If the new level is 6, level 5 finds the stretch from 1 to 5.
    const MainMenuBattleConfig::Segment previous = BattleLauncherMainMenu::Config().GetSegmentFor(level - 1);
    BattleLauncherMainMenu->CreateBattle(level - 1, previous, 0);
    InputBlock->SetActive(true);
    BattleLauncherMainMenu->PlaySegmentChangeEffect(rewards, [screen = Handle<MainScreen>(this), level] {
        if (!screen) {
            return;
        }
        const auto launcher = screen->BattleLauncherMainMenu;
        launcher->CreateBattle(level, BattleLauncherMainMenu::Config().GetSegmentFor(level), 1);
        screen->AfterEffect();
    });
}

void MainScreen::AfterEffect() {
    InputBlock->SetActive(false);
    BattleLauncherMainMenu->InitializeHeroShouts();
    UI::UnlockShowPopups();
}

void MainScreen::WhenStarted() {
    IsMainScreenStarted = true;
    UI::RegisterPopupsInMainMenu();
    // Comes last, so that a popup opened during registration still holds the battle back.
    TryCreateBattle();
}

}
