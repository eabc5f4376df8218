#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

}

namespace game {

/// Blends a canvas between fitting the width and fitting the height, by the shape that the screen has when it is
/// enabled.
class AdaptiveCanvasScaler final : public Component {
public:
    struct Values {
        float AspectRatio = 0.0f;         ///< The screen's height divided by its width.
        float MatchWidthOrHeight = 0.0f;  ///< 0 fits the width, 1 the height.
    };

    Handle<Canvas> CanvasScaler;  ///< By default, the canvas on its own object.
    std::vector<Values> Aspects;  ///< At least one, the tallest first.

    void Refresh();
    void CheckContent() const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    float MatchFor(float aspect) const;
};

}
