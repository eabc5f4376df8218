#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

namespace game::SceneObjectExtensions {

/// Destroys the parent's child of that name at once, and gives a new, empty one at the parent's origin.
Handle<SceneObject> AddOrCreateNew(SceneItem& parent, const std::string& name);

}
