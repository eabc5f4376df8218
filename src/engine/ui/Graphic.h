#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"

namespace engine {

class Camera;
class Material;
class Painter;

/// Something that a canvas draws in its object's rectangle and that pointers can hit. This base draws nothing.
class Graphic : public Component {
public:
    Insets HitPadding;  ///< Shrinks the area that pointers hit; negative values grow it.

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    /// Multiplies the colour: a control shows its pressed and disabled states by it.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// 0..1.
    float Grayscale() const { return _grayscale; }
    void SetGrayscale(float amount) { _grayscale = amount; }
    /// Empty: plain.
    const Ref<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material);

    /// Whether pointers hit it.
    bool CatchesPointer() const { return _catchesPointer; }
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }
    /// Whether the point lies on it, whatever its opacity. Masks and groups are not its concern.
    virtual bool HitTest(Vector2 screenPoint, Handle<Camera> camera) const;

    /// The rectangle of its object; a point at the origin under a plain transform.
    Rect LocalRect() const;
    /// True to be drawn only where the enclosing stencil masks do not cover.
    virtual bool InvertsMask() const { return false; }
    /// Draws in local space. `tint` holds Tint() and the alpha of the groups above, but not GetColor().
    virtual void Paint(Painter& painter, Color tint) {}

private:
    DESCRIBED;

    Color _color;
    Color _tint;
    float _grayscale = 0;
    Ref<Material> _material;
    bool _catchesPointer = true;
};

/// An invisible area that catches pointers.
class HitArea final : public Graphic {};

}
