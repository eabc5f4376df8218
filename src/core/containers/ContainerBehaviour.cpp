/*
 * Describes ContainerBehaviour to reflection as a Component, with no fields listed.
 */
#include "core/containers/ContainerBehaviour.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ContainerBehaviour, Component) {}

}
