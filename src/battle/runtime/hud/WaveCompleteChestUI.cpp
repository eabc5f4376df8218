/*
 * Describes a marker component, which has no fields of its own.
 */
#include "battle/runtime/hud/WaveCompleteChestUI.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(WaveCompleteChestUI, Component) {}

}
