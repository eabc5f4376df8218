#pragma once

#include "engine/reflect/TypeInfo.h"

#include <span>

namespace engine {

class SceneObject;

}

namespace game {

/// Switches every object of the list on or off, in order, skipping those that are gone.
void SetAllActive(std::span<const Handle<SceneObject>> objects, bool active);

}
