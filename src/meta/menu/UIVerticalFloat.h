#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

}

namespace game {

/// Floats an element gently up and down around where the layout put it, on scaled time.
class UIVerticalFloat final : public Component {
public:
    float amplitude = 20.0f;
    float speed = 2.0f;
    /// Never goes below its start.
    bool _alignedToBottom = false;
    Handle<RectTransform> rectTransform;
    Vector2 startPosition;

private:
    void WhenCreated() override;
    void EachFrame() override;

    float _time = 0.0f;
};

}
