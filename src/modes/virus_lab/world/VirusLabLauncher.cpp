/*
 * Ties the lab battle's life to the scene's callbacks. Creation makes the battle, start builds its
 * arena, and the frame and fixed-step callbacks pass time on to it. The static
 * VirusLabBattle::Active is the link between them, and each of those later steps checks it.
 */
#include "modes/virus_lab/world/VirusLabLauncher.h"

#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/profile/Game.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/camera/VirusLabCamera.h"
#include "modes/virus_lab/world/camera/VirusLabInput.h"

namespace game {

DESCRIBE(VirusLabLauncher, Component) {
    FIELD(BattleCamera).Optional();
    FIELD(Camera).Optional();
    FIELD(HeroInput).Optional();
    FIELD(Input).Optional();
    FIELD(DoorCamera).Optional();
    FIELD(InputBlocker).Optional();
    FIELD(DrawNavigationGizmo);
}

void VirusLabLauncher::WhenCreated() {
    // Without an initialised game, loading is restarted and no battle is made here, which is why
    // the later callbacks test Active first.
    if (!Game::Inited()) {
        Game::RestartLoading("VirusLab started");
        return;
    }
    VirusLabBattle::Create(*this);
}

void VirusLabLauncher::WhenStarted() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::StartArena();
    }
}

void VirusLabLauncher::EachFrame() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->UpdateLogic(Time::Delta());
    }
}

void VirusLabLauncher::EachFixedStep() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->UpdatePhysics(Time::FixedStep);
    }
}

void VirusLabLauncher::WhenDestroyed() {
    // Called without testing Active, so it also runs when WhenCreated returned early.
    VirusLabBattle::Dispose();
}

}
