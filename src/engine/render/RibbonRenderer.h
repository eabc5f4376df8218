#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <span>

namespace engine {

enum class LineTextureMode {
    Stretch,  ///< Once over the whole length.
    Tile,     ///< Repeated, keeping its proportions at the start width.
};

/// What lines and trails share: a band along points, whose width and colour change from its start to its end.
class RibbonRenderer : public Renderer {
public:
    /// Runs from left to right along the band. The material's main texture goes first; with neither, a plain band.
    Ref<engine::Sprite> Sprite;
    LineTextureMode TextureMode = LineTextureMode::Stretch;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    float WidthMultiplier = 1.0f;
    Curve WidthCurve;  ///< A further factor over the length, when it has keys.
    Color StartColor;
    Color EndColor;
    Gradient Colors;  ///< A further factor over the length.

protected:
    /// The points are in the space of the painter's matrix.
    void DrawRibbon(Painter& painter, std::span<const Vector3> points, bool closed) const;
    /// The box around the points and the band's width.
    Bounds BoundsAround(std::span<const Vector3> points) const;

private:
    float WidthAt(float t) const;
    float Widest() const;
};

}
