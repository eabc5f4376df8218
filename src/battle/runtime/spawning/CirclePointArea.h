#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class IRandom;
struct MinMax;

namespace CirclePointArea {

/// An offset that is uniform by area over the ring. It draws twice, the radius first.
Vector2 GetRandomPoint(const MinMax& ring, IRandom& random);

}

}
