/*
 * Passes the mesh to the derived effect only while the component is active, and makes the vertices
 * of its copies.
 */
#include "presentation/widgets/layout/Shadow.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Shadow, Component) {
    FIELD(EffectColor);
    FIELD(EffectDistance);
    FIELD(UseGraphicAlpha);
}

void Shadow::ModifyMesh(std::vector<TextVertex>& triangles) {
    if (IsActiveAndEnabled()) {
        ModifyVertices(triangles);
    }
}

TextVertex Shadow::Shifted(TextVertex vertex, Vector2 offset) const {
    vertex.Position.X += offset.X;
    vertex.Position.Y += offset.Y;
    // The alphas multiply: 0.5 on a vertex of 0.5 gives 0.25.
    vertex.Color = EffectColor.WithAlpha(EffectColor.A * (UseGraphicAlpha ? vertex.Color.A : 1.0f));
    return vertex;
}

}
