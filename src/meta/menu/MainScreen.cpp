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
    if (IsMainScreenStarted) {
        TryCreateBattle();
    }
}

void MainScreen::TryCreateBattle() {
    if (IsBattleCreated || UI::PopupsCount() >= 1) {
        return;
    }
    IsBattleCreated = true;
    const int level = MainChainLevels::Level();
    // TODO(feature): a won main battle walks the hero on, or flies the chest of its segment, once the game keeps the
    // last battle's result.
    StartPlain(level);
}

void MainScreen::StartPlain(int level) {
    BattleLauncherMainMenu->CreateBattle(level, BattleLauncherMainMenu::Config().GetSegmentFor(level), 1);
    BattleLauncherMainMenu->InitializeHeroShouts();
    UI::UnlockShowPopups();
    const Ref<BattleResult>& result = Game::LastBattleResult();
    if (result && result->RewardsToShow) {
        UI::ShowRewards(result->RewardsToShow.Get());
    }
}

/// The hero walks on to the marker of the new level.
void MainScreen::StartLevelChange(int level) {
    BattleLauncherMainMenu->CreateBattle(level, BattleLauncherMainMenu::Config().GetSegmentFor(level), 1);
    UI::UnlockShowPopups();
    BattleLauncherMainMenu->PlayLevelChangeEffect([screen = Handle<MainScreen>(this)] {
        if (screen) {
            screen->AfterEffect();
        }
    });
}

/// The finished segment shows first, with its last level as the current one; the new one is built after its chest.
void MainScreen::StartSegmentChange(int level) {
    const MainMenuBattleConfig::Segment previous = BattleLauncherMainMenu::Config().GetSegmentFor(level - 1);
    BattleLauncherMainMenu->CreateBattle(level - 1, previous, 0);
    InputBlock->SetActive(true);
    BattleLauncherMainMenu->PlaySegmentChangeEffect([screen = Handle<MainScreen>(this), level] {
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
    TryCreateBattle();
}

}
