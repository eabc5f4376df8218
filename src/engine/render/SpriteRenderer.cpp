/*
 * Draws one sprite as a plain, sliced or tiled rectangle. LocalRect places that rectangle around
 * the pivot, and both the bounds and the drawing use it, so they agree on flips and size. A
 * material that ripples also shears the painter's matrix before the sprite is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

namespace {

/// How far a rippling sprite leans, for each unit above its pivot.
constexpr float RippleLean = 0.08f;

Matrix4 Rippled(const Matrix4& matrix, const MaterialLook& look) {
    Matrix4 shear;
    // The shear works in local space, so the pivot stays still while a point 2 units above it
    // sways by up to 0.16. Adding the world X sets sprites at different places out of step.
    shear.M[4] = RippleLean * std::sin(Time::Now() * look.RippleSpeed + look.Phase + matrix.Translation().X);
    return matrix * shear;
}

}

DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

DESCRIBE(SpriteRenderer, Renderer) {
    FIELD(Sprite).Optional();
    FIELD(Color);
    FIELD(FlipX);
    FIELD(FlipY);
    FIELD(DrawMode);
    FIELD(Size);
    type.Shorthand("Sprite");
}

Rect SpriteRenderer::LocalRect() const {
    if (!Sprite) {
        return {};
    }
    const Vector2 flip{FlipX ? -1.0f : 1.0f, FlipY ? -1.0f : 1.0f};
    const Vector2 size = (DrawMode == SpriteDrawMode::Simple ? Sprite->Size() : Size) * flip;
    // The corner uses the flipped size, which mirrors the sprite about its pivot: width 2 with
    // pivot 0.25 runs from -0.5 to 1.5, and flipped from 0.5 to -1.5.
    const Vector2 corner = -size * Sprite->Pivot();
    return {corner.X, corner.Y, size.X, size.Y};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return ToWorld({Vector3(rect.Center()), Vector3(rect.Size())});
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!Sprite || Color.A <= 0.0f) {
        return;
    }
    Begin(painter);
    if (const MaterialLook& look = CurrentMaterial().Look(); look.RippleSpeed != 0.0f) {
        painter.SetMatrix(Rippled(painter.Matrix(), look));
    }
    constexpr float unitsPerPixel = 1.0f / engine::Sprite::PixelsPerUnit;
    switch (DrawMode) {
    case SpriteDrawMode::Simple:
        painter.DrawTexture(*Sprite, LocalRect(), Color);
        break;
    case SpriteDrawMode::Sliced:
        painter.DrawSliced(*Sprite, LocalRect(), Color, unitsPerPixel);
        break;
    case SpriteDrawMode::Tiled:
        painter.DrawTiled(*Sprite, LocalRect(), Color, unitsPerPixel);
        break;
    }
}

}
