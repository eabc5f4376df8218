#pragma once

#include "engine/ui/PointerEvent.h"

#include <vector>

/// Finds the graphics under a screen point, in the reverse of the order in which they are drawn.
namespace engine::CanvasRaycaster {

/// Replaces the content of `results`.
void FindHits(Vector2 screenPoint, std::vector<RaycastResult>& results);

}
