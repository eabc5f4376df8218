#include "meta/console/ServerAdmin.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ServerAdmin, Asset) {}

}
