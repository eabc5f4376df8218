// What scenarios ask of the lab itself: whether its world runs, the event's coins and hero level, and the state a
// tester sets up (coins, cash, cash carried in the bag, the two shops at their end).
#include "battle/runtime/hero/Hero.h"
#include "engine/object/Error.h"
#include "engine/script/Playthrough.h"
#include "engine/script/ScriptCommands.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>

namespace game {
namespace {

VirusLabComponent& ScriptedLab() {
    return ScriptedPlayer::Current().VirusLab();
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

SCRIPT_COMMAND("viruslab-carry-cash", "AMOUNT WEIGHT") {
    if (!VirusLabBattle::Active || !VirusLabBattle::Active->Inventory) {
        Throw("The lab's world is not running");
    }
    const std::int32_t amount = arguments.TakeInteger();
    const std::int32_t weight = arguments.TakeInteger();
    // As a pickup leaves it: the saved bag, then the bag's own change event for its views.
    VirusLabInventory& inventory = *VirusLabBattle::Active->Inventory;
    ScriptedLab().SetInventory(inventory.Cash() + amount, std::min(inventory.Weight() + weight, inventory.Capacity()));
    inventory.OnChanged.Raise();
    play.RunFrames();
}

}
