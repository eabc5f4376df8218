/*
 * Passes each step on to a view, reached through a unit or held directly, and does nothing when
 * there is no view.
 */
#include "battle/behaviours/components/TickablesUpdater.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/Unit.h"

namespace game {

void TickablesUpdater::Update(float time) {
    // Looked up anew in each step, so a view that was exchanged is followed.
    if (UnitView* view = Unit->Transform->View.Get()) {
        view->UpdateTickables(time);
    }
}

void TickablesViewUpdater::Update(float time) {
    if (View) {
        View->UpdateTickables(time);
    }
}

}
