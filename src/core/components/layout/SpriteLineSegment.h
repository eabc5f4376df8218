#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider;
class SpriteRenderer;

}

namespace game {

/// Stretches a sliced or tiled sprite, and its collider, between two points. The sprite's up runs along the segment.
class SpriteLineSegment final : public Component {
public:
    Handle<SpriteRenderer> Sprite;
    float Width = 0.0f;
    Handle<BoxCollider> Collider;  ///< Optional.

    /// Both are points in the world.
    void SetPosition(Vector2 start, Vector2 end);
};

}
