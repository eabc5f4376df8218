/*
 * Passes a fresh list of the configured hero's wears to the view in one call; without a HeroView
 * or a configured hero nothing changes.
 */
#include "meta/heroes/ChangeView.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroView.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/HeroConfig.h"

namespace game {

DESCRIBE(ChangeView, HeroAction) {
    FIELD(Hero);
}

void ChangeView::Apply(game::Hero& hero, const UnitActionContext&) {
    const Handle<HeroView> view = hero.Transform ? Cast<HeroView>(hero.Transform->View) : nullptr;
    if (!view || !Hero) {
        return;
    }
    view->Apply({Hero->Wears.begin(), Hero->Wears.end()});
}

}
