#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

}

namespace game {

/// Bobs a badge's picture up and down around its anchor, on the battle's steps.
class NotificationMove final : public Component {
public:
    float Radius = 6.0f;
    float Time = 1.2f;  ///< Seconds a cycle.
    Handle<RectTransform> ThisRt;
    float CurrentTime = 0.0f;

private:
    void WhenCreated() override;
    void EachFixedStep() override;
};

}
