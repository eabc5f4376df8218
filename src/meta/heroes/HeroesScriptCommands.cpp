// What scenarios ask of the player's heroes, evolve and hero power.
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/script/ScriptCommands.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"

namespace game {
namespace {

Ref<HeroConfig> HeroNamed(const std::string& name) {
    const Ref<HeroesConfig>& heroes = ScriptedPlayer::Current().Heroes().Config();
    if (heroes) {
        for (const Ref<HeroConfig>& hero : heroes->Heroes) {
            if (hero && hero->Id() == name) {
                return hero;
            }
        }
    }
    Throw("There is no hero " + name);
}

}

/// The hero's power as the screens show it.
SCRIPT_VALUE("hero-power") {
    return ScriptedPlayer::Current().Equip().Stats()->Power;
}

SCRIPT_VALUE("evolve-level") {
    return ScriptedPlayer::Current().Evolve().UpgradedLevel();
}

/// Gives the hero copies, as a reward would.
SCRIPT_COMMAND("hero-copies", "HERO AMOUNT") {
    const Ref<HeroConfig> hero = HeroNamed(arguments.TakeText());
    ScriptedPlayer::Current().Heroes().Add(hero, arguments.TakeInteger());
    play.RunFrames();
}

/// Unlocks or ranks the hero with its copies, as its upgrade button does.
SCRIPT_COMMAND("hero-upgrade", "HERO") {
    if (!ScriptedPlayer::Current().Heroes().TryUpgradeLevel(HeroNamed(arguments.TakeText()))) {
        Throw("The hero cannot be upgraded");
    }
    play.RunFrames();
}

SCRIPT_COMMAND("hero-select", "HERO") {
    if (!ScriptedPlayer::Current().Heroes().Select(HeroNamed(arguments.TakeText()))) {
        Throw("The hero cannot be selected");
    }
    play.RunFrames();
}

/// Buys evolve upgrades with the player's gold.
SCRIPT_COMMAND("evolve-upgrade", "COUNT") {
    EvolveComponent& evolve = ScriptedPlayer::Current().Evolve();
    for (int64_t count = arguments.TakeInteger(); count > 0; --count) {
        if (!evolve.UpgradeLevel(evolve.GetUpgradePrice())) {
            Throw("Not enough gold for an evolve upgrade");
        }
    }
    play.RunFrames();
}

}
