/*
 * Turns a configured pet kind into a temporary pet item at the configured level and has it join
 * the hero, without touching the player's collection; no kind means nothing happens.
 */
#include "meta/pets/ApplyPetItemConfig.h"

#include "battle/runtime/hero/Hero.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"

namespace game {

DESCRIBE(ApplyPetItemConfig, HeroAction) {
    FIELD(Config);
    FIELD(Level).Optional();
    FIELD(Rank).Optional();
}

void ApplyPetItemConfig::Apply(game::Hero& hero, const UnitActionContext&) {
    if (!Config) {
        return;
    }
    const Ref<PetItem> pet = New<PetItem>(Config, 0);
    pet->Level = Level;
    pet->ApplyToHero(hero);
}

}
