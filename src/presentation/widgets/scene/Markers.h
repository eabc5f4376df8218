#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks the object that an editor selects in place of its parts. It does nothing.
class SelectionBase final : public Component {};

/// Marks a sprite whose size an editor keeps in step. It does nothing.
class SyncSpriteSize final : public Component {};

}
