/*
 * Registers the icon with reflection as a plain component without described fields.
 */
#include "meta/menu/players/CheaterIconUI.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(CheaterIconUI, Component) {}

}
