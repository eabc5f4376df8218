/*
 * Paints a band of light over a graphic, cut to the graphic's shape by painting that into a mask
 * first. Nothing is drawn at a Factor of 0 or 1, so a resting band needs no mask.
 */
#include "engine/ui/UIShine.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <cmath>

namespace engine {

DESCRIBE(UIShine, Component) {
    FIELD(Factor);
    FIELD(Width);
    FIELD(Angle);
    FIELD(Color);
}

void UIShine::PaintOver(Graphic& graphic, Painter& painter, float alpha) const {
    if (Factor <= 0 || Factor >= 1) {
        return;
    }
    const Rect rect = graphic.LocalRect();
    const Vector2 way = Vector2::FromHeading(Angle);
    const float length = std::abs(way.X) * rect.Width + std::abs(way.Y) * rect.Height;
    // The added Width lets the band start and end just outside: with a length of 100 and a Width
    // of 0.25 the middle travels from -62.5 to 62.5, with 12.5 of light on either side.
    const Vector2 middle = rect.Center() + way * ((Factor - 0.5f) * length * (1 + Width));
    // The diagonal to both sides is long enough to cross the rectangle at any angle.
    const Vector2 reach = way.Perpendicular() * rect.Size().Magnitude();
    const engine::Color bright = Color.WithAlpha(Color.A * alpha);
    const engine::Color faint = Color.WithAlpha(0);

    painter.BeginMask();
    graphic.Paint(painter, engine::Color::White);
    painter.EndMask();
    painter.SetMaterial(nullptr);
    // Two halves share the bright middle line and fade out towards their outer edges.
    for (const float side : {-0.5f, 0.5f}) {
        const Vector2 edge = middle + way * (side * Width * length);
        const std::array half = {
            Vertex{Vector3(middle - reach), {}, bright},
            Vertex{Vector3(middle + reach), {}, bright},
            Vertex{Vector3(edge + reach), {}, faint},
            Vertex{Vector3(edge - reach), {}, faint},
        };
        painter.DrawQuads(half, Atlas::White());
    }
    painter.PopMask();
}

}
