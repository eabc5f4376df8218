#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;
class Painter;

/// A band of light that sweeps over the graphic beside it as Factor goes from 0 to 1.
class UIShine final : public Component {
public:
    float Factor = 0;
    float Width = 0.25f;  ///< A share of the way across.
    float Angle = -25;    ///< Degrees of the way that it moves, counter-clockwise from the right.
    engine::Color Color = {1, 1, 1, 0.6f};

    void PaintOver(Graphic& graphic, Painter& painter, float alpha) const;
};

}
