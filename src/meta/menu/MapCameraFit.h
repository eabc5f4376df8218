#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

}

namespace game {

/// On the rectangle of the interface that shows the map: keeps the map's part of the world as large as fits in it,
/// centred there, whatever the shape of the screen.
class MapCameraFit final : public Component {
public:
    Vector2 WorldCenter;
    Vector2 WorldSize = {16.0f, 20.0f};
    Handle<engine::Camera> Camera;  ///< By default, the main one.

    void Fit();

private:
    void WhenStarted() override;
    void EachLateFrame() override;
};

}
