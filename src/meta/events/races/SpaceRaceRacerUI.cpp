/*
 * Registers the space race's racer, adding no fields to RaceRacerUI's.
 */
#include "meta/events/races/SpaceRaceRacerUI.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SpaceRaceRacerUI, RaceRacerUI) {}

}
