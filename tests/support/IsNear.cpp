/*
 * Compares the straight-line distance, not each coordinate, with the tolerance; a distance equal
 * to it still passes.
 */
#include "support/IsNear.h"

namespace engine {

testing::AssertionResult IsNear(Vector2 actual, Vector2 expected, float tolerance) {
    return testing::AssertionResult(Vector2::Distance(actual, expected) <= tolerance)
           << "it is at " << actual.X << ", " << actual.Y << " and should be at " << expected.X << ", " << expected.Y;
}

}
