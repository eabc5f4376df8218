#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer final : public Renderer {
public:
    Ref<engine::Sprite> Sprite;
    engine::Color Color;
    bool FlipX = false;
    bool FlipY = false;
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    Vector2 Size{1.0f, 1.0f};  ///< In local units; only Sliced and Tiled read it.

    /// What it covers in local space; a flipped side has a negative length. Empty without a sprite.
    Rect LocalRect() const;
    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;
};

}
