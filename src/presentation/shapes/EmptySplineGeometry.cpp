/*
 * Fills a shape's geometry with the four corners of its bounds and with triangles that have no
 * area, so that nothing is drawn.
 */
#include "presentation/shapes/EmptySplineGeometry.h"

namespace game::ShapeTools {

int EmptySplineGeometry::GetVertexArrayCount(const SpriteShape& shape) const {
    return 64;
}

void EmptySplineGeometry::MakeCreatorJob(const SpriteShape& shape, ShapeGeometry& geometry) {
    const std::vector<SplinePoint>& points = shape.Spline.Points;
    // The box starts at the first point, since starting at zero would pull the origin into it.
    // Without points it stays at the origin.
    geometry.Bounds = {points.empty() ? Vector3::Zero : points[0].Position, {}};
    for (const SplinePoint& point : points) {
        geometry.Bounds.Encapsulate(point.Position);
    }
    const Vector3 min = geometry.Bounds.Min();
    const Vector3 max = geometry.Bounds.Max();
    geometry.Vertices = {{.Position = min, .Uv = {0.0f, 0.0f}},
                         {.Position = max, .Uv = {1.0f, 1.0f}},
                         {.Position = {min.X, max.Y, 0.0f}, .Uv = {0.0f, 1.0f}},
                         {.Position = {max.X, min.Y, 0.0f}, .Uv = {1.0f, 0.0f}}};
    // The segment takes six of these, two triangles with all their corners at vertex 0.
    geometry.Indices.assign(8, 0);
    geometry.Segments = {{.SpriteIndex = 0, .IndexCount = 6, .VertexCount = 4}};
}

}

namespace game {

DESCRIBE(ShapeTools::EmptySplineGeometry, ShapeGeometryCreator) {}

}
