#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The dissolve that a maze figure plays when it dies, shared by both families of maze objects: the renderers'
/// materials get a random offset and the figure's place, then dissolve from nothing to whole over the given seconds,
/// one step a frame. Missing renderers are passed over.
namespace MazeDissolve {

Routine Play(std::vector<Handle<engine::SpriteRenderer>> renderers, Vector3 position, float seconds);

}

}
