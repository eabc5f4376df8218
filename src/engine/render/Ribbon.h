#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// Geometry that lines, trails and the edges of sprite shapes share.
namespace Ribbon {

/// From a point of a band one unit wide to its left side, given the ways into and out of the point. Either may be
/// zero at an end. A mitre keeps the width around the bend, up to a limit for sharp ones.
Vector2 SideOffset(Vector2 incoming, Vector2 outgoing, bool mitre = true);

}

}
