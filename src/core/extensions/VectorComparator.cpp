/*
 * Sorts points by angle around the centre: the half plane decides first, then the turn between
 * both directions, then the distance, farther points leading.
 */
#include "core/extensions/VectorComparator.h"

namespace game {

bool VectorComparator::Less(Vector2 a, Vector2 b) const {
    const Vector2 toA = a - _center;
    const Vector2 toB = b - _center;
    if (toA.X >= 0 && toB.X < 0) {
        return true;
    }
    if (toA.X < 0 && toB.X >= 0) {
        return false;
    }
    if (toA.X == 0 && toB.X == 0) {
        return toA.Y >= 0 || toB.Y >= 0 ? a.Y > b.Y : b.Y > a.Y;
    }
    const float turn = Vector2::Cross(toA, toB);
    if (turn != 0) {
        // From up (0, 1) to right (1, 0) the product is -1, so up comes first.
        return turn < 0;
    }
    return toA.SqrMagnitude() > toB.SqrMagnitude();
}

int VectorComparator::Compare(Vector2 a, Vector2 b) const {
    if (a.IsNear(b)) {
        return 0;
    }
    return Less(a, b) ? -1 : 1;
}

}
