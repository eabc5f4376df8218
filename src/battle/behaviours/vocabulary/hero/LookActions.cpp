/*
 * Switches a hero's view to the ghost look and back. Both actions find the view through ViewOf and
 * do nothing when there is none.
 */
#include "battle/behaviours/vocabulary/hero/LookActions.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroView.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

Handle<HeroView> ViewOf(const Hero& hero) {
    // Without a transform there is nothing to read a view from; the null result makes the callers
    // skip their work.
    return hero.Transform ? Cast<HeroView>(hero.Transform->View) : nullptr;
}

}

DESCRIBE(HeroActions::SetGhostView, HeroAction) {}

void HeroActions::SetGhostView::Apply(Hero& hero, const UnitActionContext& context) {
    if (const Handle<HeroView> view = ViewOf(hero)) {
        view->SetGhostView();
    }
}

DESCRIBE(HeroActions::SetOriginalView, HeroAction) {}

void HeroActions::SetOriginalView::Apply(Hero& hero, const UnitActionContext& context) {
    if (const Handle<HeroView> view = ViewOf(hero)) {
        view->SetOriginalView();
    }
}

}
