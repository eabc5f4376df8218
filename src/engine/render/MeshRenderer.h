#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows a mesh, painted with its material's main texture or plainly.
class MeshRenderer final : public Renderer {
public:
    Ref<engine::Mesh> Mesh;
    engine::Color Color;

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;
};

}
