#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

}

namespace game {

/// Keeps the canvas on its object bound to the main camera, from scene to scene.
class SetMainCameraToCanvas final : public Component {
public:
    void SetCamera();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    Handle<Canvas> _canvas;
};

}
