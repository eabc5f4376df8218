#include "presentation/widgets/RaycastTarget.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RaycastTarget, Graphic) {}

}
