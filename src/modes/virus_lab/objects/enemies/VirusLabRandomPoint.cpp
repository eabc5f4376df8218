/*
 * Finds random points in a ring that lie inside the running arena, by drawing a point and testing
 * it up to a fixed number of times.
 */
#include "modes/virus_lab/objects/enemies/VirusLabRandomPoint.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/CirclePointArea.h"
#include "core/math/MinMax.h"

namespace game::VirusLabRandomPoint {

std::optional<Vector2> TryAround(Vector2 center, const MinMax& ring, IRandom& random) {
    const Ref<Battle>& battle = Battle::Active;
    if (!battle || !battle->Arena) {
        return std::nullopt;
    }
    // The bound on tries keeps a ring that lies mostly or wholly outside the arena from stalling
    // the caller.
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const Vector2 point = center + CirclePointArea::GetRandomPoint(ring, random);
        if (battle->Arena->IsPointInsideArea(point.X, point.Y, 0.0f, true)) {
            return point;
        }
    }
    return std::nullopt;
}

Vector2 Around(Vector2 center, const MinMax& ring, IRandom& random, Vector2 fallback) {
    return TryAround(center, ring, random).value_or(fallback);
}

}
