#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

/// Cuts an outline that does not cross itself, wound either way, into triangles: three corners each.
std::vector<Vector2> TriangulateOutline(std::vector<Vector2> outline);

}
