/*
 * Turns the directions at a point into an offset across the band, lengthened by a mitre at bends.
 */
#include "engine/render/Ribbon.h"

#include <algorithm>

namespace engine {

Vector2 Ribbon::SideOffset(Vector2 incoming, Vector2 outgoing, bool mitre) {
    constexpr float sharpestCosine = 0.5f;
    const Vector2 before = incoming.Normalized();
    const Vector2 after = outgoing.Normalized();
    const Vector2 reference = before == Vector2::Zero ? after : before;
    const Vector2 middle = (before + after).Normalized();
    if (middle == Vector2::Zero) {
        // The ways cancel out in a full reversal, which leaves no middle direction.
        return reference.Perpendicular() * 0.5f;
    }
    // A right angle gives 0.5 / 0.707 = 0.707.
    const float cosine = mitre ? std::max(Vector2::Dot(middle, reference), sharpestCosine) : 1.0f;
    return middle.Perpendicular() * (0.5f / cosine);
}

}
