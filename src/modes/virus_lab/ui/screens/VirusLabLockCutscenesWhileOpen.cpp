/*
 * Holds the lab's cutscene lock while the component is enabled, giving itself as the holder to
 * both Lock and Unlock, and does nothing without an active battle.
 */
#include "modes/virus_lab/ui/screens/VirusLabLockCutscenesWhileOpen.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabLockCutscenesWhileOpen, Component) {}

void VirusLabLockCutscenesWhileOpen::WhenEnabled() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->CutsceneLocker.Lock(this);
    }
}

void VirusLabLockCutscenesWhileOpen::WhenDisabled() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->CutsceneLocker.Unlock(this);
    }
}

}
