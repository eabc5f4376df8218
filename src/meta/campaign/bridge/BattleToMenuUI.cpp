/*
 * Gives the battle scene's overlay its three ways out, exposed by name through the METHOD entries.
 */
#include "meta/campaign/bridge/BattleToMenuUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"

namespace game {

DESCRIBE(BattleToMenuUI, Component) {
    METHOD(StartBattle);
    METHOD(ToMainMenu);
    METHOD(Exit);
}

/// With the settings the launcher holds.
void BattleToMenuUI::StartBattle() {
    Game::StartBattle(true);
}

void BattleToMenuUI::ToMainMenu() {
    Game::OpenMainMenu(nullptr, true);
}

void BattleToMenuUI::Exit() {
    // Without a battle config there is no result screen to show, but the overlay still removes
    // itself below.
    if (Battle::Config) {
        UI::ShowPopup(Battle::Config->UI.BattleCompletedUI);
    }
    Destroy(Handle<SceneObject>(&GetSceneObject()));
}

}
