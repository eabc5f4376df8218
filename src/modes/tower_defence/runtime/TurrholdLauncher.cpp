/*
 * Passes the scene's lifecycle callbacks on to TurrholdBattle. Creation is skipped when the game
 * is not initialised, so the start and update callbacks check TurrholdBattle::Active before they
 * use it.
 */
#include "modes/tower_defence/runtime/TurrholdLauncher.h"

#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/profile/Game.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"

namespace game {

DESCRIBE(TurrholdLauncher, Component) {
    FIELD(BattleCamera).Optional();
    FIELD(HeroInput).Optional();
}

void TurrholdLauncher::WhenCreated() {
    // The scene needs a loaded game; without one, loading is restarted and no runtime is made.
    if (!Game::Inited()) {
        Game::RestartLoading("Turrhold started");
        return;
    }
    TurrholdBattle::Create(*this);
}

void TurrholdLauncher::WhenStarted() {
    if (TurrholdBattle::Active) {
        TurrholdBattle::StartArena();
    }
}

void TurrholdLauncher::EachFrame() {
    if (TurrholdBattle::Active) {
        TurrholdBattle::Active->UpdateLogic(Time::Delta());
    }
}

void TurrholdLauncher::EachFixedStep() {
    if (TurrholdBattle::Active) {
        TurrholdBattle::Active->UpdatePhysics(Time::FixedStep);
    }
}

void TurrholdLauncher::WhenDestroyed() {
    TurrholdBattle::Dispose();
}

}
