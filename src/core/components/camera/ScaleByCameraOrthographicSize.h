#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

}

namespace game {

/// Scales an object with a camera's zoom, so that it keeps its size on the screen.
class ScaleByCameraOrthographicSize final : public Component {
public:
    Handle<engine::Transform> Transform;
    Handle<engine::Camera> Camera;  ///< By default, the main one.
    float Size = 0.0f;              ///< The camera's size at which the scale is Scale. At 0 nothing is scaled.
    float Scale = 0.0f;

private:
    void EachFrame() override;
};

}
