/*
 * Draws a point in a ring by choosing a radius and an angle.
 */
#include "battle/runtime/spawning/CirclePointArea.h"

#include "core/math/MathUtils.h"
#include "core/math/MinMax.h"
#include "core/random/IRandom.h"
#include "engine/math/Math.h"

#include <cmath>

namespace game {

Vector2 CirclePointArea::GetRandomPoint(const MinMax& ring, IRandom& random) {
    const float inner = MathUtils::DivideOrZero(ring.Min, ring.Max);
    // The root evens out the area: for a ring from 2 to 4, a draw of 0.25 gives 2 and 1 gives 4.
    const float radius = ring.Max * std::sqrt(random.NextFloat(inner * inner, 1.0f));
    const float angle = 2.0f * Math::Pi * random.NextFloat();
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}
