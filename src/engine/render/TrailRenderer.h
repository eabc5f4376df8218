#pragma once

#include "engine/render/RibbonRenderer.h"

#include <vector>

namespace engine {

/// A band along the way that its object has come, starting at the object. It empties when it is disabled.
class TrailRenderer final : public RibbonRenderer {
public:
    float Time = 0.3f;  ///< Seconds that a point stays.
    float MinVertexDistance = 0.1f;
    bool Emitting = true;

    TrailRenderer();

    void Clear();
    int PositionCount() const;
    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void WhenDisabled() override;

private:
    void EachLateFrame() override;
    void Age(float seconds);
    void Follow(Vector3 position);

    std::vector<Vector3> _points;  ///< Newest first.
    std::vector<float> _ages;
};

}
