/*
 * Lets content write a ranged target finder in a short form, which ContentShorthands::Expand turns
 * into full settings.
 */
#include "battle/units/weapons/IWeaponFindTarget.h"

#include "battle/behaviours/vocabulary/ContentShorthands.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IWeaponFindTargetCreatorRanged) {
    type.Shorthand([](const Json& value) { return ContentShorthands::Expand(value, ""); });
}

}
