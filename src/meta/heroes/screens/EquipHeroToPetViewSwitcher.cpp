/*
 * Writes one of two configured numbers into the canvas sorting order, by default 10 to bring the
 * hero forward and -10 to send it back.
 */
#include "meta/heroes/screens/EquipHeroToPetViewSwitcher.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"

namespace game {

DESCRIBE(EquipHeroToPetViewSwitcher, Component) {
    FIELD(Canvas);
    FIELD(HeroInFrontSortOrder);
    FIELD(HeroInBackSortOrder);
    METHOD(HeroToFront);
    METHOD(PetToFront);
}

void EquipHeroToPetViewSwitcher::HeroToFront() {
    Canvas->SortingOrder = HeroInFrontSortOrder;
}

void EquipHeroToPetViewSwitcher::PetToFront() {
    Canvas->SortingOrder = HeroInBackSortOrder;
}

}
