/*
 * Describes meshes to the reflection system, computes their bounds and rejects index lists that do
 * not form whole triangles over existing vertices.
 */
#include "engine/render/Mesh.h"

#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE(MeshVertex) {
    FIELD(Position);
    FIELD(Normal);
    FIELD(Uv);
}

DESCRIBE(Mesh, Asset) {
    FIELD(Vertices);
    FIELD(Indices);
}

void Mesh::RecalculateBounds() {
    // Growing from the first vertex rather than from the origin keeps the box tight around a mesh
    // that lies elsewhere.
    Bounds = {Vertices.empty() ? Vector3::Zero : Vertices[0].Position, {}};
    for (const MeshVertex& vertex : Vertices) {
        Bounds.Encapsulate(vertex.Position);
    }
}

void Mesh::AfterRead() {
    RecalculateBounds();
}

void Mesh::CheckContent() const {
    if (Indices.size() % 3 != 0 || (!Indices.empty() && std::ranges::max(Indices) >= Vertices.size())) {
        Throw("Indices must name three existing vertices for each triangle");
    }
}

}
