#pragma once

#include "engine/math/Rect.h"
#include "engine/reflect/Asset.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A corner of a mesh. The picture repeats beyond uv 0..1.
struct MeshVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
};

/// Triangles in local space. They are drawn in order, and from both sides.
class Mesh final : public Asset {
public:
    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;  ///< Three a triangle.
    engine::Bounds Bounds;

    /// Needed after the vertices changed.
    void RecalculateBounds();
    void AfterRead();
    void CheckContent() const;
};

}
