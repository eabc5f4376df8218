/*
 * Leaves the idle miner on a click: the component is told of the closing first, and then the main
 * menu is opened. A missing component skips only the first step, so the player can still get out.
 */
#include "modes/mining/idle_miner/ui/IdleMinerExitButton.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(IdleMinerExitButton, Component) {
    FIELD(Button);
    METHOD(ExitIdleMiner);
}

void IdleMinerExitButton::WhenCreated() {
    Button->onClick().Add(this, &IdleMinerExitButton::ExitIdleMiner);
}

void IdleMinerExitButton::ExitIdleMiner() {
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        component->OnPopupClosed();
    }
    Game::OpenMainMenu(nullptr, true);
}

}
