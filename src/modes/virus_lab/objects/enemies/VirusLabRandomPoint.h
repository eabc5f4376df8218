#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace game {

class IRandom;
struct MinMax;

/// Random places of the lab's arena for spawns and wandering.
namespace VirusLabRandomPoint {

constexpr int Tries = 10;

/// The first of up to ten uniform points of the ring around the centre that lies inside the arena's area; none after
/// ten misses or without a running arena.
std::optional<Vector2> TryAround(Vector2 center, const MinMax& ring, IRandom& random);
/// The same, or the fallback after ten misses.
Vector2 Around(Vector2 center, const MinMax& ring, IRandom& random, Vector2 fallback);

}

}
