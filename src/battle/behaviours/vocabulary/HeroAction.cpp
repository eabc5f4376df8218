/*
 * Casts the unit to a hero before handing it to the overload that the concrete actions implement.
 */
#include "battle/behaviours/vocabulary/HeroAction.h"

#include "battle/runtime/hero/Hero.h"
#include "engine/object/Log.h"

namespace game {

void HeroAction::Apply(Unit& unit, const UnitActionContext& context) {
    if (Hero* hero = Cast<Hero>(&unit)) {
        Apply(*hero, context);
    } else {
        Log::Error("Action " + TypeInfo::Of(*this).Name() + " can apply only to hero");
    }
}

}
