#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

/// A drawable with a material and a size: a sprite, a line, a mesh, particles.
class Renderer : public Drawable {
public:
    /// "Material" in content. Empty: the default material. Changing its properties changes all who share it.
    Ref<Material> SharedMaterial;

    /// A copy for this renderer alone, made on first use; it replaces SharedMaterial. It costs no draw call.
    Material& OwnMaterial();
    const Material& CurrentMaterial() const;

    /// The upright box around it in the world.
    virtual Bounds WorldBounds() const = 0;
    /// Whether it is enabled and its bounds lie in the view of any camera, as things stand. Needs no drawn frame.
    bool IsVisible() const;

protected:
    /// Gives the painter this renderer's material and placement.
    void Begin(Painter& painter) const;
    /// The upright box in the world around a local one.
    Bounds ToWorld(const Bounds& local) const;

private:
    Handle<Material> _ownMaterial;
};

}
