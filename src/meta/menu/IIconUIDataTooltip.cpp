/*
 * Describes the tooltip base to reflection, with no fields.
 */
#include "meta/menu/IIconUIDataTooltip.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IIconUIDataTooltip, Component) {}

}
