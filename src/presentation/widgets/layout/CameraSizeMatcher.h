#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

}

namespace game {

/// Keeps a camera's view equally wide whatever the shape of its own rectangle.
class CameraSizeMatcher final : public Component {
public:
    float MatchedSize = 5.0f;       ///< Half the width of the view, in world units.
    Handle<engine::Camera> Camera;  ///< By default, the main one.

private:
    void WhenStarted() override;
    void WhenRectChanged() override;

    Handle<RectTransform> _rect;
};

}
