/*
 * Passes the player's selected hero to the profile, which applies it to the battle hero, together
 * with a pet item built only for this battle. Without a current profile the hero is left as it
 * was.
 */
#include "meta/pets/ApplyPetToBattle.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(ApplyPetToBattle, IHeroData) {
    FIELD(Pet).Optional();
}

void ApplyPetToBattle::ApplyToHero(game::Hero& hero, bool applyTraits, bool applyPets) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const Ref<HeroItem> selected = profile->Heroes().Selected();
    // With no pet configured the last argument is a fixed false, so the caller's applyPets has no
    // effect here.
    if (!Pet) {
        profile->ApplyToHero(selected, nullptr, false, hero, applyTraits, false);
        return;
    }
    const Ref<PetItem> pet = New<PetItem>(Pet, 0);
    // If the owned pets are at levels 3 and 7, the tried pet fights at 7; with none owned it
    // fights at 1.
    pet->Level = profile->Pets().MaxLevel();
    profile->ApplyToHero(selected, pet.Get(), false, hero, applyTraits, applyPets);
}

}
