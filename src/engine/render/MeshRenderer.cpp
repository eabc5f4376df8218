/*
 * Draws a mesh in one colour with its material's main texture, once its world bounds pass the view
 * test.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {

DESCRIBE(MeshRenderer, Renderer) {
    FIELD(Mesh).Optional();
    FIELD(Color);
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh, a default box goes through the same transform.
    return ToWorld(Mesh ? Mesh->Bounds : Bounds{});
}

void MeshRenderer::Draw(Painter& painter) {
    if (Mesh && painter.Sees(WorldBounds())) {
        Begin(painter);
        painter.DrawMesh(Mesh->Vertices, Mesh->Indices, CurrentMaterial().MainTexture().Get(), Color);
    }
}

}
