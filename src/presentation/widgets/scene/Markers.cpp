/*
 * Describes two components without fields or behaviour of their own.
 */
#include "presentation/widgets/scene/Markers.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SelectionBase, Component) {}
DESCRIBE(SyncSpriteSize, Component) {}

}
