// What scenarios ask of the lab's hero: the cash it carries and the lab's balance, whether it walks a tapped path,
// a tap on a world point as a finger gives it, and the input mode.
#include "battle/behaviours/components/Navigation.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Colliders.h"
#include "engine/script/Playthrough.h"
#include "engine/script/ScriptCommands.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/state/VirusLabInputMode.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {
namespace {

constexpr int ScriptFingerId = 8;

VirusLabComponent& CurrentLab() {
    if (!IGetCurrentPlayer::Profile()) {
        Throw("There is no player yet");
    }
    return VirusLabBattle::VirusLab();
}

VirusLabBattle& LiveLab() {
    if (!VirusLabBattle::Active) {
        Throw("The virus-lab scene is not open");
    }
    return *VirusLabBattle::Active;
}

}

SCRIPT_VALUE("viruslab-carried-cash") {
    return CurrentLab().InventoryCash();
}

SCRIPT_VALUE("viruslab-hero-health") {
    const VirusLabBattle& lab = LiveLab();
    return lab.Hero && lab.Hero->Health ? lab.Hero->Health->Health : 0.0f;
}

SCRIPT_VALUE("viruslab-cash") {
    return CurrentLab().Cash();
}

SCRIPT_VALUE("viruslab-hero-walking") {
    return VirusLabBattle::Active && VirusLabBattle::Active->HeroPath && VirusLabBattle::Active->HeroPath->HasPath();
}

/// How many enemies are after the hero now.
SCRIPT_VALUE("viruslab-aggro") {
    return LiveLab().AggroEnemies;
}

/// Whether any of the hero's weapons has a target.
SCRIPT_VALUE("viruslab-weapons-aiming") {
    const VirusLabBattle& lab = LiveLab();
    return lab.WeaponTargets && lab.WeaponTargets->HasTarget();
}

/// How many of the hero's weapons aim through the shared targeting.
SCRIPT_VALUE("viruslab-shared-weapons") {
    const VirusLabBattle& lab = LiveLab();
    return lab.WeaponTargets ? static_cast<int>(lab.WeaponTargets->Finders.size()) : 0;
}

/// How many enemies stand within the shared targeting's reach.
SCRIPT_VALUE("viruslab-enemies-in-reach") {
    const VirusLabBattle& lab = LiveLab();
    return lab.WeaponTargets ? static_cast<int>(lab.WeaponTargets->Targets.size()) : 0;
}

SCRIPT_VALUE("viruslab-reach") {
    const VirusLabBattle& lab = LiveLab();
    return lab.WeaponTargets && lab.WeaponTargets->Collider ? lab.WeaponTargets->Collider->Radius() : 0.0f;
}

SCRIPT_VALUE("viruslab-cutscene") {
    const VirusLabBattle& lab = LiveLab();
    return lab.Cutscenes && lab.Cutscenes->IsPlaying();
}

/// Presses and lifts a finger where the world point shows on the screen.
SCRIPT_COMMAND("viruslab-tap-world", "X Y") {
    const float x = arguments.TakeNumber();
    const float y = arguments.TakeNumber();
    LiveLab();
    const Handle<engine::Camera> camera = engine::Camera::Main();
    if (!camera) {
        Throw("There is no camera");
    }
    const Vector2 screen = camera->WorldToScreenPoint({x, y, 0.0f}).XY();
    engine::InputFeed::FingerDown(ScriptFingerId, screen);
    play.RunFrames();
    engine::InputFeed::FingerUp(ScriptFingerId, screen);
    play.RunFrames(2);
}

/// Switches the configuration's input mode while the scene runs, as a designer does: Battle or Scrolling.
SCRIPT_COMMAND("viruslab-input-mode", "MODE") {
    const std::string mode = arguments.TakeWord().Text;
    const Ref<VirusLabConfig>& config = VirusLabBattle::Config();
    if (mode == "Battle") {
        config->InputMode = VirusLabInputMode::Battle;
    } else if (mode == "Scrolling") {
        config->InputMode = VirusLabInputMode::Scrolling;
    } else {
        Throw("The input mode is Battle or Scrolling");
    }
    LiveLab().ApplyInputMode();
    play.RunFrames();
}

}
