#pragma once

#include "engine/ui/Label.h"

namespace game {

/// The base of effects that draw shifted, recoloured copies of the label beside them.
class Shadow : public Component, public IMeshEffect {
public:
    Color EffectColor = Color::Black.WithAlpha(0.5f);
    Vector2 EffectDistance = {1.0f, -1.0f};
    bool UseGraphicAlpha = true;  ///< The copies fade with the label.

    void ModifyMesh(std::vector<TextVertex>& triangles) override;
    /// Three vertices a triangle, drawn in order.
    virtual void ModifyVertices(std::vector<TextVertex>& vertices) = 0;

protected:
    /// A vertex of a copy.
    TextVertex Shifted(TextVertex vertex, Vector2 offset) const;
};

}
