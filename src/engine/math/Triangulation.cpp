/*
 * Cuts a simple outline into triangles by ear clipping. The points are first put into
 * counter-clockwise order; then one corner at a time is picked, emitted as a triangle if it turns
 * left, and erased, until fewer than three points remain. Every candidate corner is tested against
 * the whole outline, so the cost can grow with the cube of the point count.
 */
#include "engine/math/Triangulation.h"

#include <algorithm>

namespace engine {

namespace {

/// A corner of an outline with its two neighbours.
struct Corner {
    Vector2 Before;
    Vector2 Tip;
    Vector2 After;

    Corner(const std::vector<Vector2>& outline, size_t index)
        : Before(outline[(index + outline.size() - 1) % outline.size()]),
          Tip(outline[index]),
          After(outline[(index + 1) % outline.size()]) {}

    /// Positive for a turn to the left.
    float Turn() const { return Vector2::Cross(Tip - Before, After - Tip); }

    // Inside or on the border of a counter-clockwise corner. Points equal to one of its three are
    // left out, because FindEar passes the whole outline, these three included.
    bool Covers(Vector2 point) const {
        return point != Before && point != Tip && point != After &&
               Vector2::Cross(Tip - Before, point - Before) >= 0.0f &&
               Vector2::Cross(After - Tip, point - Tip) >= 0.0f &&
               Vector2::Cross(Before - After, point - After) >= 0.0f;
    }
};

// The sum is twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2,
// which is counter-clockwise.
bool IsClockwise(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    for (size_t index = 0; index < outline.size(); ++index) {
        area += Vector2::Cross(outline[index], outline[(index + 1) % outline.size()]);
    }
    return area < 0.0f;
}

/// A corner that can be cut off without cutting anything else; the first when the outline crosses itself.
size_t FindEar(const std::vector<Vector2>& outline) {
    for (size_t index = 0; index < outline.size(); ++index) {
        const Corner corner(outline, index);
        const auto isCovered = [&](Vector2 point) { return corner.Covers(point); };
        // A corner without a turn has no area, so it is taken at once and later erased without a
        // triangle.
        if (corner.Turn() == 0.0f || (corner.Turn() > 0.0f && std::ranges::none_of(outline, isCovered))) {
            return index;
        }
    }
    return 0;
}

}

std::vector<Vector2> TriangulateOutline(std::vector<Vector2> outline) {
    if (IsClockwise(outline)) {
        std::ranges::reverse(outline);
    }
    std::vector<Vector2> corners;
    while (outline.size() >= 3) {
        const size_t index = FindEar(outline);
        if (const Corner ear(outline, index); ear.Turn() > 0.0f) {
            corners.insert(corners.end(), {ear.Before, ear.Tip, ear.After});
        }
        // One point goes in every pass, whether or not it gave a triangle, so the loop ends.
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(index));
    }
    return corners;
}

}
