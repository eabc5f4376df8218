#include "meta/menu/MainScreenDebug.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"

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
    // TODO(campaign): the main chain sets its own level once the campaign is a profile component.
    const int clamped = std::clamp(level, 1, MainChainLevels::LevelCount());
    profile->Prefs().SetInt(PrefsComponent::CampaignLevelKey, clamped);
    Game::OpenMainMenu(nullptr, true);
}

}
