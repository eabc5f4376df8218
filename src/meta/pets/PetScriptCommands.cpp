// What scenarios ask of the player's pets.
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/script/ScriptCommands.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

/// Copies of a pet by its name, as a reward would give them.
SCRIPT_COMMAND("give-pet", "NAME COPIES") {
    PetsComponent& pets = ScriptedPlayer::Current().Pets();
    const std::string name = arguments.TakeText();
    const int copies = arguments.TakeInteger();
    const Ref<PetConfig> config = pets.Config() ? pets.Config()->Find(name) : nullptr;
    if (!config) {
        Throw("There is no pet " + name);
    }
    pets.Add(config, copies);
    play.RunFrames();
}

SCRIPT_COMMAND("give-bones", "AMOUNT") {
    PlayerProfile& profile = ScriptedPlayer::Current();
    const Ref<PetsConfig>& config = profile.Pets().Config();
    if (!config || !config->Bones) {
        Throw("The pets have no bones configured");
    }
    profile.Resources().AddResource(config->Bones.Get(), arguments.TakeInteger(), "Scenario");
    play.RunFrames();
}

/// The selected pet joins the running battle beside the hero, as the battle's preparation of the hero does.
SCRIPT_COMMAND("spawn-pet", "") {
    const Ref<PetItem> pet = ScriptedPlayer::Current().Pets().Selected();
    const Ref<Battle>& battle = Battle::Active;
    if (!pet || !battle || !battle->Hero) {
        Throw("There is no selected pet or no battle with a hero");
    }
    if (!pet->ApplyToHero(*battle->Hero)) {
        Throw("The pet did not join the battle");
    }
    play.RunFrames();
}

SCRIPT_VALUE("pet-level") {
    const Ref<PetItem> pet = ScriptedPlayer::Current().Pets().Selected();
    return pet ? pet->Level : 0;
}

}
