/*
 * Builds a hero item from the preset and passes it to the current player's profile to equip the
 * battle hero.
 */
#include "meta/heroes/ApplyHeroToBattle.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(ApplyHeroToBattle, IHeroData) {
    FIELD(Hero);
    FIELD(Rank);
    FIELD(FavoriteWeapon);
}

void ApplyHeroToBattle::ApplyToHero(game::Hero& hero, bool applyTraits, bool applyPets) {
    // The profile supplies the pet and does the equipping, so without a current player, or without
    // a preset, the hero stays as it came.
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !Hero) {
        return;
    }
    const Ref<HeroItem> item = HeroItem::Make(Hero);
    item->Rank = Rank;
    const Ref<PetItem> pet = profile->Pets().Selected();
    profile->ApplyToHero(item, pet.Get(), FavoriteWeapon, hero, applyTraits, applyPets);
}

}
