#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// Orders points clockwise around a centre, starting straight up.
class VectorComparator {
public:
    explicit VectorComparator(Vector2 center) : _center(center) {}

    bool Less(Vector2 a, Vector2 b) const;
    /// 0 for points that all but coincide, otherwise -1 or 1.
    int Compare(Vector2 a, Vector2 b) const;
    /// For the standard sorts.
    bool operator()(Vector2 a, Vector2 b) const { return Compare(a, b) < 0; }

private:
    Vector2 _center;
};

}
