#pragma once

#include "core/math/MinMax.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// Picks a point near a place.
class IPositionScatter : public virtual Object {
public:
    virtual Vector2 Scatter(Vector2 position, Vector2 offset) = 0;
};

/// A random point of a ring around the place.
class RandomPointInMinMaxRadius final : public IPositionScatter {
public:
    MinMax Radius;

    Vector2 Scatter(Vector2 position, Vector2 offset) override;
};

/// Beside a spawn trigger: makes it fire once for each of several offsets.
class Scatter final : public Component {
public:
    Ref<IPositionScatter> Randomize;  ///< Optional.
    std::vector<Vector2> ScatteredPositions;

    const std::vector<Vector2>& GetPoints() const { return ScatteredPositions; }
};

}
