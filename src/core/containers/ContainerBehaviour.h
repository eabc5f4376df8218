#pragma once

#include "core/containers/Container.h"
#include "engine/scene/Component.h"

namespace game {

/// A Container that sits on a scene object.
class ContainerBehaviour : public Component, public Container {};

}
