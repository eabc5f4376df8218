/*
 * Registers the editor markers for units and drops, each with a shorthand for its one field.
 */
#include "battle/runtime/spawning/SpawnMarkers.h"

#include "battle/units/effects/DropItemConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitSpawnPointInEditor, Component) {
    FIELD(Unit);
    type.Shorthand("Unit");
}

DESCRIBE(DropSpawnPointInEditor, Component) {
    FIELD(Drop);
    type.Shorthand("Drop");
}

}
