/*
 * Script commands that add equipment and resources to the current player, and a value that reads
 * the hero's power. Both commands resolve a name to its config first, and an unknown name throws
 * before anything is given.
 */
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/object/Error.h"
#include "engine/script/ScriptCommands.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

namespace {

// The name must equal the config's Id exactly, including case; empty entries in the list are
// skipped.
Ref<EquipmentItemConfig> FindItem(const std::string& name) {
    for (const Ref<EquipmentItemConfig>& config : IGetCurrentPlayer::Profile()->Equip().Config()->AllItems()) {
        if (config && config->Id() == name) {
            return config;
        }
    }
    throw Error("No equipment item " + name);
}

MetaResourceConfig& FindResource(const std::string& name) {
    for (const Ref<MetaResourceConfig>& resource : IGetCurrentPlayer::Profile()->Resources().Config()->GetResources()) {
        if (resource && resource->Id() == name) {
            return *resource;
        }
    }
    throw Error("No resource " + name);
}

}

/// Gives the player a whole item, or a copy of one already held.
SCRIPT_COMMAND("give-equipment", "NAME") {
    IGetCurrentPlayer::Profile()->Equip().AddFullEquipment(FindItem(arguments.TakeText()));
    play.RunFrames();
}

/// Adds an amount of a wallet resource by its asset name: "ItemCopy", "GoldenKey".
SCRIPT_COMMAND("give-resource", "NAME AMOUNT") {
    // The name is taken in its own statement, before the amount. Inside one call C++ would not fix
    // the order in which the two arguments are read.
    MetaResourceConfig& resource = FindResource(arguments.TakeText());
    IGetCurrentPlayer::Profile()->Resources().AddResource(&resource, arguments.TakeInteger(), "Script");
    play.RunFrames();
}

// Reads the power from the equipment's stats and changes nothing, so it runs no frames.
SCRIPT_VALUE("hero-power") {
    return IGetCurrentPlayer::Profile()->Equip().Stats()->Power;
}

}
