/*
 * Registers the fields of the scatter types, and picks a point by adding the offset and a random
 * point drawn from Radius to the position.
 */
#include "battle/runtime/spawning/Scatter.h"

#include "battle/runtime/spawning/CirclePointArea.h"
#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RandomPointInMinMaxRadius, IPositionScatter) {
    FIELD(Radius);
}

DESCRIBE(Scatter, Component) {
    FIELD(Randomize).Optional();
    FIELD(ScatteredPositions);
    type.Shorthand("ScatteredPositions");
}

Vector2 RandomPointInMinMaxRadius::Scatter(Vector2 position, Vector2 offset) {
    SystemRandom random;
    return position + offset + CirclePointArea::GetRandomPoint(Radius, random);
}

}
