/*
 * Opens the debug menu and moves the player one campaign level on or back. Both moves go through
 * GoToLevel, which does nothing without a profile and otherwise sets the level and reopens the
 * main menu.
 */
#include "meta/menu/MainScreenDebug.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

DESCRIBE(MainScreenDebug, Component) {
    FIELD(DebugMenu);
    METHOD(OpenDebugMenu);
}

DESCRIBE(MainMenuDebugActions, Component) {
    METHOD(NextLevel);
    METHOD(PreviousLevel);
}

void MainScreenDebug::OpenDebugMenu() {
    UI::ShowPopup(DebugMenu);
}

void MainMenuDebugActions::NextLevel() {
    GoToLevel(MainChainLevels::Level() + 1);
}

void MainMenuDebugActions::PreviousLevel() {
    GoToLevel(MainChainLevels::Level() - 1);
}

/// The main menu is made anew on the level.
void MainMenuDebugActions::GoToLevel(int level) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    // A step back from level 1 stays at 1, and a step on from the last level stays there.
    const int clamped = std::clamp(level, 1, MainChainLevels::LevelCount());
    profile->MainChain().CheatSetLevel(clamped);
    Game::OpenMainMenu(nullptr, true);
}

}
