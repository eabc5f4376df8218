#include "meta/console/IConsoleScreenHandler.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IConsoleScreenHandler, Component) {}

}
