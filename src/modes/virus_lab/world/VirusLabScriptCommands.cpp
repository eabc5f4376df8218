// What scenarios ask of the lab itself: whether its world runs, the event's coins and hero level, and the state a
// tester sets up (coins, cash, the two shops at their end).
#include "battle/runtime/hero/Hero.h"
#include "engine/object/Error.h"
#include "engine/script/Playthrough.h"
#include "engine/script/ScriptCommands.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {
namespace {

VirusLabComponent& ScriptedLab() {
    if (!IGetCurrentPlayer::Profile()) {
        Throw("There is no player yet");
    }
    return IGetCurrentPlayer::Profile()->VirusLab();
}

}

SCRIPT_VALUE("viruslab-running") {
    return static_cast<bool>(VirusLabBattle::Active && VirusLabBattle::Active->Hero);
}

SCRIPT_VALUE("viruslab-attack-blocked") {
    return static_cast<bool>(VirusLabBattle::Active && VirusLabBattle::Active->Hero &&
                             VirusLabBattle::Active->Hero->AttackLocker.IsLocked());
}

SCRIPT_VALUE("viruslab-cutscene-idle") {
    return static_cast<bool>(VirusLabBattle::Active && VirusLabBattle::Active->Cutscenes->IsIdle());
}

SCRIPT_VALUE("viruslab-weapon-range") {
    return VirusLabBattle::Active ? VirusLabBattle::Active->WeaponTargets->Radius() : 0.0f;
}

SCRIPT_VALUE("viruslab-has-target") {
    return static_cast<bool>(VirusLabBattle::Active && VirusLabBattle::Active->WeaponTargets->HasTarget());
}

SCRIPT_VALUE("viruslab-active") {
    return ScriptedLab().IsActive();
}

SCRIPT_VALUE("viruslab-coins") {
    return ScriptedLab().Coins();
}

SCRIPT_VALUE("viruslab-hero-level") {
    return ScriptedLab().HeroLevel();
}

SCRIPT_VALUE("viruslab-landscape") {
    return ScriptedLab().GetLandscapeToLoad();
}

SCRIPT_COMMAND("viruslab-open", "") {
    Game::StartVirusLab();
    play.RunFrames();
}

SCRIPT_COMMAND("viruslab-add-coins", "AMOUNT") {
    ScriptedLab().AddCoins(arguments.TakeInteger());
    play.RunFrames();
}

SCRIPT_COMMAND("viruslab-add-cash", "AMOUNT") {
    ScriptedLab().AddCash(arguments.TakeInteger());
    play.RunFrames();
}

}
