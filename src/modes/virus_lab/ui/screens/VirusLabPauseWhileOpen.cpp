/*
 * Pauses the game clock and locks the lab's cutscenes from enabling to disabling, with the
 * component itself as holder of both; the clock is paused even when no lab battle is active.
 */
#include "modes/virus_lab/ui/screens/VirusLabPauseWhileOpen.h"

#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabPauseWhileOpen, Component) {}

void VirusLabPauseWhileOpen::WhenEnabled() {
    Game::Time().Pause(Handle<Object>(this));
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->CutsceneLocker.Lock(this);
    }
}

void VirusLabPauseWhileOpen::WhenDisabled() {
    Game::Time().Unpause(Handle<Object>(this));
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->CutsceneLocker.Unlock(this);
    }
}

}
