/*
 * Builds meshes along a polyline: ExtrudePolyline makes a strip with a bottom and a top vertex for
 * each point, and WallBuilder gives an empty mesh.
 */
#include "presentation/shapes/Modifiers.h"

namespace game::ShapeTools::GeometryUtils {

Ref<Mesh> Modifiers::ExtrudePolyline(const PolyLine& line, float height, float inset, bool flipNormals, bool reverse) {
    const Ref<Mesh> mesh = New<Mesh>();
    const size_t count = line.Points.size();
    for (size_t index = 0; index < count; ++index) {
        // Reversing turns the winding of the triangles but not the normals, which follow
        // flipNormals alone.
        const PolyLinePoint& point = line.Points[reverse ? count - 1 - index : index];
        const Vector3 normal(flipNormals ? -point.Tangent : point.Tangent);
        mesh->Vertices.push_back({Vector3(point.Position), normal, {point.Length, 0.0f}});
        mesh->Vertices.push_back({Vector3(point.PointWithInset(inset), height), normal, {point.Length, 1.0f}});
    }
    // Joins each pair of vertices to the next: first = 0 gives the triangles 0, 1, 3 and 3, 2, 0.
    // Adding 3 on the left, not subtracting it from the unsigned size, keeps an empty mesh from
    // wrapping round.
    for (uint32_t first = 0; first + 3 < mesh->Vertices.size(); first += 2) {
        mesh->Indices.insert(mesh->Indices.end(), {first, first + 1, first + 3, first + 3, first + 2, first});
    }
    mesh->RecalculateBounds();
    return mesh;
}

Ref<Mesh> WallBuilder::Build(const PolyLine& line, float height, float thickness) {
    return New<Mesh>();
}

}
