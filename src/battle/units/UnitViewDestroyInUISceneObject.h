#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a part of a unit's view that menus remove.
class UnitViewDestroyInUISceneObject final : public Component {};

}
